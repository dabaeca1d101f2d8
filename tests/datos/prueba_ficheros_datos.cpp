// The data files built in memory: book lines and position files.
#include <gtest/gtest.h>

#include <stdexcept>

#include "datos/ficheros_datos.h"

namespace {

// Each position becomes four bytes, low byte first; 257, for example, gives 01 01 00 00.
std::string Registros(std::initializer_list<int32_t> posiciones) {
  std::string sBytes;
  for (const int32_t n : posiciones) {
    for (int i = 0; i < 4; ++i) sBytes += static_cast<char>((n >> (8 * i)) & 0xFF);
  }
  return sBytes;
}

TEST(FicherosDatos, LineasDeLosLibros) {
  // Hebrew in display order: the last word first, each word reversed.
  EXPECT_EQ(gsLineaHebrea({1, 1, "\xE1\xF8\xE0 \xE0\xFA"}), "01 \xFA\xE0 \xE0\xF8\xE1");
  EXPECT_EQ(gsLineaHebrea({50, 26, "\xE0"}), "50 \xE0");
  EXPECT_EQ(gsLineaEspanola({12, 3, "Y dijo"}), "12 3 Y dijo");
  EXPECT_EQ(gsLineaEspanola({4, 16, ""}), "04 16");
  // Chapter 0 and chapter 100 are both rejected with runtime_error.
  EXPECT_THROW(gsLineaEspanola({0, 1, "x"}), std::runtime_error);
  EXPECT_THROW(gsLineaHebrea({100, 1, "\xE0"}), std::runtime_error);

  const Libro libro{{1, 1, "A"}, {1, 2, ""}, {2, 1, "B"}};
  // Every line ends with CR LF, the last one included.
  EXPECT_EQ(gsFicheroLibro(libro, gsLineaEspanola), "01 1 A\r\n01 2\r\n02 1 B\r\n");
}

TEST(FicherosDatos, PosicionesDeCadaCodigo) {
  // Positions count from 1, so E1 appears at 1, 3 and 6.
  const std::string sLetras = "\xE1\xE0\xE1\xFA\xEA\xE1";
  const auto aFicheros = gaFicherosPosiciones(sLetras);
  EXPECT_EQ(aFicheros[0xE0 - cnPrimerCodigo], Registros({2}));
  EXPECT_EQ(aFicheros[0xE1 - cnPrimerCodigo], Registros({1, 3, 6}));
  EXPECT_EQ(aFicheros[0xEA - cnPrimerCodigo], Registros({5}));  // a final form has its own file
  EXPECT_EQ(aFicheros[0xEB - cnPrimerCodigo], "");
  EXPECT_EQ(aFicheros[0xFA - cnPrimerCodigo], Registros({4}));
  // Record 257 starts at byte 4 × 256 and needs two bytes, so the higher bytes are checked too.
  EXPECT_EQ(gaFicherosPosiciones(std::string(300, '\xE0'))[0].substr(4 * 256, 4), Registros({257}));
  // A space is not a letter code, so the whole text is refused.
  EXPECT_THROW(gaFicherosPosiciones("\xE0 \xE1"), std::runtime_error);
}

}  // namespace
