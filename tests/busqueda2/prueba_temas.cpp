// The theme table as the main window's load leaves it.
#include <gtest/gtest.h>

#include <set>

#include "EstadoLimpio.h"
#include "busqueda/basBusquedas.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"

namespace {

// The constructor refills the theme table after the base fixture's setup, so every test starts
// from the table the filling leaves.
class Temas : public EstadoLimpio {
 protected:
  Temas() { gRellenarTemas(); }

  // Counts a theme's words as the run of non-empty Spanish forms from index 1, capped at 28; for
  // theme 6, index 16 is empty, so it returns 15.
  static int palabrasDe(size_t t) {
    int n = 0;
    while (n < 28 && !gsTemas[t][1][static_cast<size_t>(n + 1)][1].empty()) ++n;
    return n;
  }
};

TEST_F(Temas, NombresYNumeroDePalabras) {
  const char* nombres[] = {"Catástrofes", "Conspiraciones", "Destino", "Economía",        "Familia",
                           "Política",    "Religión",       "Salud",   "Vida sentimental"};
  // These nine counts add up to the 195 checked after the loop.
  const int cuentas[] = {28, 16, 23, 23, 18, 15, 25, 20, 27};
  int nTotal = 0;
  for (size_t t = 1; t <= 9; ++t) {
    EXPECT_STREQ(csNombresTemas[t], nombres[t - 1]);
    EXPECT_EQ(palabrasDe(t), cuentas[t - 1]) << t;
    nTotal += palabrasDe(t);
  }
  EXPECT_EQ(nTotal, 195);
}

TEST_F(Temas, PalabrasEnSuLugar) {
  struct Caso {
    size_t tema, palabra;
    std::string espanol;
  };
  // The last two cases check the slot just past a theme's last word: theme 6 has 15 words and
  // theme 2 has 16.
  const Caso casos[] = {
      {1, 1, "ACCIDENTE"}, {1, 15, "DA\xD1" "ADO"}, {1, 21, "A SALVO"},     {1, 28, "MUERTE"},
      {2, 16, "MAGNICIDIO"}, {3, 5, "SIN META"},   {3, 23, "BIENESTAR"},   {4, 17, "MALA SUERTE"},
      {5, 13, "COMPA\xD1" "IA"}, {6, 15, "ASTUCIA"}, {7, 20, "CONTRA DIOS"}, {8, 20, "COMPLICACION"},
      {9, 20, "CARI\xD1" "O"}, {9, 27, "SEXUALIDAD"}, {6, 16, ""},          {2, 17, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(gsTemas[c.tema][1][c.palabra][1], c.espanol) << c.tema << " " << c.palabra;
}

TEST_F(Temas, PalabrasComunesYSinRepetir) {
  for (size_t t = 1; t <= 9; ++t) {
    std::set<std::string> vistas;
    for (size_t w = 1; w <= 28; ++w)
      if (!gsTemas[t][1][w][1].empty()) {
        // insert() reports false for a repeat, so any duplicate within one theme fails with its
        // theme and slot.
        EXPECT_TRUE(vistas.insert(gsTemas[t][1][w][1]).second) << t << " " << w;
      }
    // Each theme holds each of these three shared words exactly once.
    for (const char* comun : {"APLAZAR", "POSTERGAR", "DEMORAR"}) EXPECT_EQ(vistas.count(comun), 1u) << t;
  }
}

TEST_F(Temas, FormaHebrea) {
  // Spaces are removed before the transliteration: an ordinary nun inside "SIN META".
  EXPECT_EQ(gsTemas[3][1][5][2], "\xE0\xFA\xE0\xEE\xF0\xE9\xF1");
  // "ALTO FIN" ends, in reading order, with a final nun: the first character as held.
  EXPECT_EQ(gsTemas[3][1][4][2].front(), '\xEF');
  EXPECT_EQ(gsTemas[9][1][20][2], "\xE5\xE9\xF0\xE9\xF8\xE0\xF6");
  for (size_t t = 1; t <= 9; ++t)
    for (size_t w = 1; w <= 28; ++w) {
      const auto& formas = gsTemas[t][1][w];
      if (formas[1].empty()) continue;
      // Form 2 is always derived from form 1 with its spaces removed, and its size stays between 6
      // and 13 bytes.
      EXPECT_EQ(formas[2], gsDeEspanolAHebreo(gsQuitarEspacios(formas[1])));
      EXPECT_GE(formas[2].size(), 6u) << formas[1];
      EXPECT_LE(formas[2].size(), 13u) << formas[1];
    }
}

TEST_F(Temas, IndicesSinUsoYTerceraFormaVacios) {
  for (size_t t = 0; t <= 9; ++t)
    for (size_t g = 0; g <= 1; ++g)
      for (size_t w = 0; w <= 28; ++w) {
        const auto& formas = gsTemas[t][g][w];
        EXPECT_EQ(formas[0], "");
        EXPECT_EQ(formas[3], "") << t << " " << g << " " << w;
        // Only themes 1 to 9, group 1, slots 1 up to the theme's count may hold text; forms 0 and
        // 3 stay empty everywhere.
        const bool bUsado = t >= 1 && g == 1 && w >= 1 && static_cast<int>(w) <= palabrasDe(t);
        if (!bUsado) {
          EXPECT_EQ(formas[1] + formas[2], "") << t << " " << g << " " << w;
        }
      }
  EXPECT_EQ(gnGrupoTema, 0);
}

// Theme 4 has 23 words, so slot 27 is unused; refilling must clear it and form 3.
TEST_F(Temas, RellenarDeNuevoBorraLaTerceraForma) {
  gsTemas[4][1][2][3] = "\xE0\xE1";
  gsTemas[4][1][27][1] = "SOBRANTE";
  gRellenarTemas();
  EXPECT_EQ(gsTemas[4][1][2][3], "");
  EXPECT_EQ(gsTemas[4][1][27][1], "");
}

}  // namespace
