// What the command-line tools share to read their arguments.
#pragma once

#include <cerrno>
#include <cstdlib>

// True when s is a whole decimal integer that a long holds (its value in lValor): digits, a
// minus sign before them at most, nothing else before or after them (no space, no plus sign).
inline bool bEntero(const char* s, long& lValor) {
  const char* pCifras = *s == '-' ? s + 1 : s;
  if (*pCifras < '0' || *pCifras > '9') return false;
  char* fin = nullptr;
  errno = 0;
  lValor = std::strtol(s, &fin, 10);
  return errno != ERANGE && *fin == '\0';
}
