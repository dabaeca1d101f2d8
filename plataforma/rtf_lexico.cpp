/*
 * Splits a byte range into rich-text tokens, one per call of siguiente, which moves the cursor p
 * toward fin and hands control words to leerPalabra. A caller meeting \binN calls saltarBytes
 * next, so that the raw data is never tokenised.
 */
#include "rtf_lexico.h"

#include <limits>

namespace {

bool esLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool esDigito(char c) { return c >= '0' && c <= '9'; }

int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Past the end it returns the default token, tipo Fin. A backslash followed by anything but a
// letter or an apostrophe gives a Simbolo holding that character.
TokenRtf LexicoRtf::siguiente() {
  TokenRtf t;
  if (p >= fin) return t;
  const char c = *p++;
  if (c == '{') {
    t.tipo = TokenRtf::AbreGrupo;
  } else if (c == '}') {
    t.tipo = TokenRtf::CierraGrupo;
  } else if (c != '\\') {
    t.tipo = TokenRtf::Texto;
    t.nByte = static_cast<uint8_t>(c);
  } else if (p >= fin) {
    t.tipo = TokenRtf::Fin;  // a lone backslash at the very end
  } else if (esLetra(*p)) {
    leerPalabra(t);
  } else if (*p == '\'') {
    // \'hh: a byte in the document's code page. A malformed escape yields nothing.
    ++p;
    int alto = p < fin ? valorHex(*p) : -1;
    int bajo = p + 1 < fin ? valorHex(p[1]) : -1;
    if (alto >= 0 && bajo >= 0) {
      p += 2;
      t.tipo = TokenRtf::Hexadecimal;
      t.nByte = static_cast<uint8_t>(alto * 16 + bajo);
    } else {
      // Only a valid first digit is consumed, so a bad second character is read again as the next
      // token.
      if (alto >= 0) ++p;
      t.tipo = TokenRtf::Simbolo;
      t.nByte = 0;
    }
  } else {
    t.tipo = TokenRtf::Simbolo;
    t.nByte = static_cast<uint8_t>(*p++);
  }
  return t;
}

void LexicoRtf::leerPalabra(TokenRtf& t) {
  t.tipo = TokenRtf::Palabra;
  while (p < fin && esLetra(*p)) {
    if (t.nLargo < TokenRtf::cnLargoNombre)
      t.nombre[t.nLargo++] = *p;
    else
      t.bNombreLargo = true;
    ++p;
  }
  bool bNegativo = false;
  // The minus counts only when a digit follows, so in "\fs-x" the '-' stays behind as text.
  if (p < fin && *p == '-' && p + 1 < fin && esDigito(p[1])) {
    bNegativo = true;
    ++p;
  }
  if (p < fin && esDigito(*p)) {
    t.bParametro = true;
    int64_t n = 0;
    // The cap is 2147483648, so "-2147483648" reaches the 32-bit minimum exactly. Digits stop
    // adding once n reaches the cap, so n cannot overflow, and "\fs99999999999" ends as
    // 2147483647.
    constexpr int64_t cnTope = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    while (p < fin && esDigito(*p)) {
      if (n < cnTope) n = n * 10 + (*p - '0');
      ++p;
    }
    if (n > cnTope) n = cnTope;
    if (bNegativo) n = -n;
    if (n > std::numeric_limits<int32_t>::max()) n = std::numeric_limits<int32_t>::max();
    t.nParametro = static_cast<int32_t>(n);
  }
  // A space ends the control word and belongs to it.
  if (p < fin && *p == ' ') ++p;
}

void LexicoRtf::saltarBytes(int64_t n) {
  if (n <= 0) return;
  // n is compared with the bytes left, so no pointer past fin is ever formed.
  p = n >= fin - p ? fin : p + n;
}
