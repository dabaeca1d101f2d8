#include "datos/texto_rtf.h"

#include <cstdint>
#include <cstdio>

namespace {

// The ASCII letter a character is built on (ṭ -> t), or "?" when it has none.
char Sustituto(QChar c) {
  const QString sDescompuesto = c.decomposition();
  if (!sDescompuesto.isEmpty() && sDescompuesto[0].unicode() < 0x80 && sDescompuesto[0].isLetter()) {
    return static_cast<char>(sDescompuesto[0].unicode());
  }
  return '?';
}

}  // namespace

std::string gsTextoRtf(const QString& sTexto) {
  std::string sRtf;
  sRtf.reserve(sTexto.size());
  char sEscape[16];
  for (const QChar c : sTexto) {
    const char16_t nCodigo = c.unicode();
    if (nCodigo == u'\\' || nCodigo == u'{' || nCodigo == u'}') {
      sRtf += '\\';
      sRtf += static_cast<char>(nCodigo);
    } else if (nCodigo >= 0x20 && nCodigo < 0x7F) {
      sRtf += static_cast<char>(nCodigo);
    } else if (nCodigo >= 0xA0 && nCodigo <= 0xFF) {
      // Windows-1252 and Latin-1 agree from 0xA0 on.
      std::snprintf(sEscape, sizeof sEscape, "\\'%02x", static_cast<unsigned>(nCodigo));
      sRtf += sEscape;
    } else {
      std::snprintf(sEscape, sizeof sEscape, "\\u%d", static_cast<int>(static_cast<int16_t>(nCodigo)));
      sRtf += sEscape;
      sRtf += Sustituto(c);
    }
  }
  return sRtf;
}
