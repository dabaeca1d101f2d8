// The Spanish verses as stored: cleaned of Strong's tokens, in Windows-1252.
#include <gtest/gtest.h>

#include "datos/texto_espanol.h"

namespace {

TEST(TextoEspanol, LimpiezaDelVersiculo) {
  const std::pair<const char*, const char*> aCasos[] = {
      {"en que hay vida <H2416>, toda hierba", "en que hay vida, toda hierba"},
      {"Pozo del Viviente que me ve <H2416> <H7203>. He aquí", "Pozo del Viviente que me ve. He aqu\xED"},
      {"No moriréis <H4191>;", "No morir\xE9is;"},
      {"y no se avergonzaban.  ", "y no se avergonzaban."},
      {"y llamó su nombre Enós <H0583>   ", "y llam\xF3 su nombre En\xF3s"},
      {"", ""},
  };
  for (const auto& [sFuente, sEsperado] : aCasos) {
    EXPECT_EQ(gsLimpiarVersiculo(QString::fromUtf8(sFuente)), sEsperado) << sFuente;
  }
}

TEST(TextoEspanol, Windows1252) {
  const std::pair<const char*, const char*> aCasos[] = {
      {"¿Conque Dios?", "\xBF" "Conque Dios?"},
      {"ÁÉÍÓÚ áéíóú ñÑ ü â", "\xC1\xC9\xCD\xD3\xDA \xE1\xE9\xED\xF3\xFA \xF1\xD1 \xFC \xE2"},
      {"“Sí” —dijo… €", "\x93S\xED\x94 \x97" "dijo\x85 \x80"},
      {"Šœ‘’", "\x8A\x9C\x91\x92"},
      {"āăčő", "aaco"},           // outside the code page: the base letter
      {"ש→\u0081", "???"},         // no base letter there: "?", and C1 controls are no text
  };
  for (const auto& [sFuente, sEsperado] : aCasos) {
    EXPECT_EQ(gsAWindows1252(QString::fromUtf8(sFuente)), sEsperado) << sFuente;
  }
}

}  // namespace
