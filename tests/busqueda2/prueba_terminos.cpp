// What the "&Aceptar" buttons of steps 1 and 3 make of the typed text.
#include <gtest/gtest.h>

#include "EstadoLimpio.h"
#include "busqueda/terminos.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"

namespace {

class Terminos : public EstadoLimpio {};

const std::string csIntroduzca = "Introduzca los términos de búsqueda.";

TEST_F(Terminos, PrimerTerminoEnLetrasLatinas) {
  EXPECT_EQ(gsTraducirTerminos1("L", "  shalom "), "");
  EXPECT_EQ(gsBusquedaEsp1, "SHALOM");
  EXPECT_EQ(gsBusquedaHeb1, "\xED\xE5\xEC\xE0\xF9");
  EXPECT_EQ(gsBusquedaHebAltSE1, "\xEE\xE5\xEC\xE0\xF9");

  // Spaces are kept in the terms and left out of the letters searched.
  gnTipoBusqueda = 1;
  EXPECT_EQ(gsTraducirTerminos1("L", "ab c"), "");
  EXPECT_EQ(gsBusquedaEsp1, "AB C");
  EXPECT_EQ(gsBusquedaEspSE1, "ABC");
  EXPECT_EQ(gsBusquedaHebAlt1, gsAlterarPalabra(gsBusquedaHeb1, 1));
  EXPECT_EQ(gsBusquedaHebAltSE1, gsQuitarEspacios(gsBusquedaHebAlt1));
}

TEST_F(Terminos, PrimerTerminoEnLetrasHebreas) {
  gnTipoBusqueda = 1;
  EXPECT_EQ(gsTraducirTerminos1("J", " \xED\xE5\xEC\xE0\xF9 "), "");
  EXPECT_EQ(gsBusquedaHeb1, "\xED\xE5\xEC\xE0\xF9");
  // The Latin form is that of the Hebrew as typed, not of its altered form.
  EXPECT_EQ(gsBusquedaEsp1, "SHALVM");
  EXPECT_EQ(gsBusquedaHebAltSE1, "\xE9\xF4\xEB\xFA\xE1");
}

TEST_F(Terminos, LimitesDelPrimerTermino) {
  const std::string csLargo =
      "La longitud de los términos de búsqueda en Hebreo no puede exceder de 25 caracteres (exceptuando espacios).";
  const std::string csCorto =
      "Los términos de búsqueda en Hebreo han de tener, al menos, 3 caracteres (exceptuando espacios).";
  struct Caso {
    std::string modo, texto, aviso;
  };
  const Caso casos[] = {
      {"L", std::string(25, 'B'), ""},
      {"L", std::string(26, 'B'), csLargo},
      {"L", "BBBBB BBBBB BBBBB BBBBB BBBBB", ""},  // spaces are not letters
      {"L", "XXXXXXXXXXXXX", csLargo},           // X gives two letters
      {"L", "SHSHSH", ""},                        // SH gives one
      {"L", "SHSH", csCorto},
      {"L", "BA", csCorto},
      {"L", "", csIntroduzca},
      {"L", "    ", csIntroduzca},
      {"L", "000", csIntroduzca},  // nothing gives a letter
      {"J", "\xE0\xE1", csCorto},
      {"J", "\xE0\xE1\xE2", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(gsTraducirTerminos1(c.modo, c.texto), c.aviso) << c.texto;
}

TEST_F(Terminos, TextoDelPaso3) {
  struct Caso {
    std::string texto, fecha, aviso;
    int16_t palabras;
  };
  const Caso casos[] = {
      {"moshe aaron", "5763", "", 3},
      {"", "5763", csIntroduzca, 0},
      {"B B B B B B B B B B", "5763",
       "Si elige una fecha, el número de términos de búsqueda no puede exceder de 9.", 0},
      {"B B B B B B B B B B B", "", "El número de términos de búsqueda no puede exceder de 10.", 0},
      {"B", "", "El número total de letras no puede ser inferior a 2.", 0},
      {std::string(31, 'B'), "", "El número total de letras no puede exceder de 30.", 0},
      {std::string(30, 'B'), "", "", 1},
  };
  for (const auto& c : casos) {
    gnPalabras3 = 7;
    EXPECT_EQ(gsTraducirTerminos3("L", c.texto, c.fecha), c.aviso) << c.texto;
    EXPECT_EQ(gnPalabras3, c.palabras) << c.texto;
  }
  EXPECT_EQ(gsTraducirTerminos3("L", "moshe aaron", ""), "");
  EXPECT_EQ(gsBusquedaEsp3, "MOSHE AARON");
  EXPECT_EQ(gsBusquedaHeb3, gsDeEspanolAHebreo("MOSHE AARON"));
}

TEST_F(Terminos, TextoDelPaso3EnLetrasHebreas) {
  gnTipoBusqueda = 2;
  EXPECT_EQ(gsTraducirTerminos3("J", " \xED\xE5\xEC\xE0\xF9 \xE0\xE1 ", ""), "");
  EXPECT_EQ(gsBusquedaEsp3, "BA SHALVM");
  EXPECT_EQ(gsBusquedaHebAlt3, gsAlterarPalabra("\xED\xE5\xEC\xE0\xF9 \xE0\xE1", 2));
  EXPECT_EQ(gnPalabras3, 2);
  EXPECT_EQ(gsPalabrasHebAlt3[2], gsAlterarPalabra("\xE0\xE1", 2));
}

TEST_F(Terminos, Mayusculas) {
  EXPECT_EQ(gsMayusculas("a\xF1" "b\xE1z1 "), "A\xD1" "B\xC1Z1 ");
}

}  // namespace
