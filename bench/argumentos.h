// What the command-line tools share to read their arguments.
#pragma once

#include <cstdlib>

// True when s is a whole decimal integer (its value in lValor), nothing before or after it.
inline bool bEntero(const char* s, long& lValor) {
  char* fin = nullptr;
  lValor = std::strtol(s, &fin, 10);
  return *s != '\0' && *fin == '\0';
}
