#include "rtf_paginas.h"

#include <QStringDecoder>
#include <array>
#include <map>
#include <string>

#include "plataforma/windows1252.h"

namespace {

using Mitad = std::array<char16_t, 128>;  // the characters of the bytes 0x80..0xFF

// Windows-1252 as the rest of the program reads it; its unused bytes are no characters here.
const Mitad& pagina1252() {
  static const Mitad m = [] {
    Mitad r{};
    for (int b = 0x80; b <= 0xFF; ++b) {
      const char16_t c = gsDesdeWindows1252(std::string(1, static_cast<char>(b))).at(0).unicode();
      r[b - 0x80] = c >= 0x80 && c < 0xA0 ? char16_t(0xFFFD) : c;
    }
    return r;
  }();
  return m;
}

// Hebrew: points and punctuation from 0xC0, the letters alef to tav at 0xE0..0xFA.
constexpr Mitad cPagina1255 = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0xFFFD, 0x2039, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0xFFFD, 0x203A, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x20AA, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00D7, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00F7, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x05B0,
    0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7, 0x05B8, 0x05B9, 0x05BA, 0x05BB, 0x05BC, 0x05BD,
    0x05BE, 0x05BF, 0x05C0, 0x05C1, 0x05C2, 0x05C3, 0x05F0, 0x05F1, 0x05F2, 0x05F3, 0x05F4, 0xFFFD, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7,
    0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF, 0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4,
    0x05E5, 0x05E6, 0x05E7, 0x05E8, 0x05E9, 0x05EA, 0xFFFD, 0xFFFD, 0x200E, 0x200F, 0xFFFD,
};

// The other single-byte pages a rich-text writer names; only these are asked of Qt, so a
// file full of made-up page numbers never grows the cache.
bool esPaginaConocida(int nPagina) {
  return nPagina == 874 || (nPagina >= 1250 && nPagina <= 1258) || nPagina == 10000;
}

const Mitad* mitadDeQt(int nPagina) {
  static std::map<int, Mitad> cache;
  const auto it = cache.find(nPagina);
  if (it != cache.end()) return &it->second;
  const QByteArray nombre = nPagina == 10000 ? QByteArray("macintosh") : "windows-" + QByteArray::number(nPagina);
  QStringDecoder decodificador(nombre.constData());
  if (!decodificador.isValid()) return nullptr;
  Mitad m{};
  for (int b = 0x80; b <= 0xFF; ++b) {
    const char c = static_cast<char>(b);
    const QString s = decodificador.decode(QByteArrayView(&c, 1));
    m[b - 0x80] = s.size() == 1 ? s.at(0).unicode() : 0xFFFD;
    decodificador.resetState();
  }
  return &cache.emplace(nPagina, m).first->second;
}

}  // namespace

int gnPaginaDeJuegoCaracteres(int nJuego) {
  switch (nJuego) {
    case 77: return 10000;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;  // ANSI, default, symbol and the double-byte sets
  }
}

char16_t gcCaracterDePagina(int nPagina, uint8_t nByte) {
  if (nByte < 0x80) return nByte;
  const Mitad* m = &pagina1252();
  if (nPagina == 1255) {
    m = &cPagina1255;
  } else if (nPagina != 1252 && esPaginaConocida(nPagina)) {
    if (const Mitad* q = mitadDeQt(nPagina)) m = q;
  }
  return (*m)[nByte - 0x80];
}
