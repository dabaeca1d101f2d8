#include "plataforma/windows1252.h"

namespace {

// Windows-1252 bytes 0x80..0x9F and the characters they stand for; 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D are unused.
constexpr char16_t caZonaWindows[32] = {
    u'\u20AC', 0,         u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', 0,         u'\u017D', 0,
    0,         u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', 0,         u'\u017E', u'\u0178'};

// The byte of a character in Windows-1252, or 0 when the code page lacks it.
unsigned char CodigoWindows(char16_t c) {
  if (c != 0 && (c < 0x80 || (c >= 0xA0 && c <= 0xFF))) return static_cast<unsigned char>(c);
  for (int i = 0; i < 32; ++i) {
    if (caZonaWindows[i] != 0 && caZonaWindows[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return 0;
}

}  // namespace

std::string gsAWindows1252(const QString& sTexto) {
  std::string sBytes;
  sBytes.reserve(sTexto.size());
  for (const QChar c : sTexto) {
    unsigned char cByte = CodigoWindows(c.unicode());
    if (cByte == 0) {
      const QString sDescompuesto = c.decomposition();
      if (!sDescompuesto.isEmpty()) cByte = CodigoWindows(sDescompuesto[0].unicode());
    }
    sBytes += static_cast<char>(cByte != 0 ? cByte : '?');
  }
  return sBytes;
}

QString gsDesdeWindows1252(const std::string& sBytes) {
  QString sTexto;
  sTexto.reserve(static_cast<qsizetype>(sBytes.size()));
  for (const char c : sBytes) {
    const auto cByte = static_cast<unsigned char>(c);
    const char16_t cZona = cByte >= 0x80 && cByte < 0xA0 ? caZonaWindows[cByte - 0x80] : 0;
    sTexto += QChar(cZona != 0 ? cZona : char16_t{cByte});
  }
  return sTexto;
}
