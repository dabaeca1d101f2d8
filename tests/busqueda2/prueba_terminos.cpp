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

// What a term box keeps after a change, and where its caret ends, for both kinds of box.
TEST_F(Terminos, FiltroDeLasCajas) {
  struct Caso {
    char tipo;
    std::string texto;
    int cursor;
    std::string guardado;
    int cursorNuevo;
  };
  const Caso casos[] = {
      {'E', "shalom", 6, "SHALOM", 6},
      {'E', "\xE1\xE4\xFC\xF1", 4, "AAU\xD1", 4},              // á ä ü ñ
      {'E', "\xC2\xC0\xCB\xCA\xC8\xCF\xCE\xCC\xD6\xD4\xD2\xDB\xD9", 0, "AAEEEIIIOOOUU", 0},
      {'E', "AB0", 3, "AB", 2},                                 // 0 dropped where it was typed
      {'E', "A\xE7" "B", 2, "AB", 1},                         // ç dropped, caret stays after A
      {'E', "A,B", 2, "AB", 1},
      {'E', "A B 123456789", 13, "A B 123456789", 13},
      {'E', "x0y0z", 0, "XYZ", 0},
      {'E', "a0b", 5, "AB", 5},                                 // no character ends at the caret
      {'H', "\xE1\xE0", 1, "\xE1\xE0", 1},
      {'H', "\xE1" "5\xE0", 1, "\xE1\xE0", 1},                // a digit typed after bet goes
      {'H', "5\xE1\xE0", 0, "\xE1\xE0", 0},
      {'H', "\xE1 \xE0" "A", 4, "\xE1 \xE0", 3},                  // Latin letters are not Hebrew letters
      {'H', "\xEA\xED\xEF\xF3\xF5\xFA", 6, "\xEA\xED\xEF\xF3\xF5\xFA", 6},  // final forms and tav
      {'E', "", 0, "", 0},
  };
  for (const Caso& c : casos) {
    int nCursor = c.cursor;
    EXPECT_EQ(gsFiltrarCaracteres(c.texto, c.tipo, nCursor), c.guardado) << c.texto;
    EXPECT_EQ(nCursor, c.cursorNuevo) << c.texto;
  }
}

// A Latin key types the Hebrew letter at its place of the alphabet: a and A alef, l final kaf,
// ñ and Ñ tav; anything else stays as it is.
TEST_F(Terminos, TeclasLatinasEnHebreo) {
  const struct {
    unsigned char tecla, letra;
  } casos[] = {{'a', 0xE0}, {'A', 0xE0}, {'b', 0xE1}, {'K', 0xEB}, {'l', 0xEA}, {'L', 0xEA}, {'M', 0xEC},
               {'z', 0xF9}, {0xF1, 0xFA}, {0xD1, 0xFA}, {'5', '5'}, {' ', ' '}, {',', ','}, {0xE9, 0xE9}};
  for (const auto& c : casos) EXPECT_EQ(gcTeclaEnHebreo(c.tecla), c.letra) << int(c.tecla);
}

}  // namespace
