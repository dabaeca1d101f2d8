// The second-search word lists and their limits.
#include <gtest/gtest.h>

#include "EstadoLimpio.h"
#include "busqueda/basBusquedas.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"

namespace {

class ListasPalabras : public EstadoLimpio {
 protected:
  // The three forms of a Latin text, as the step-3 "&Aceptar" passes them.
  static int16_t rellenar(const std::string& sLatino, const std::string& sFecha = "") {
    const std::string sHebreo = gsDeEspanolAHebreo(sLatino);
    return gnRellenarPalabras(sLatino, sHebreo, gsAlterarPalabra(sHebreo, gnTipoBusqueda), sFecha);
  }

  static bool listasVacias() {
    for (size_t k = 0; k <= 10; ++k)
      if (!gsPalabrasEsp3[k].empty() || !gsPalabrasHeb3[k].empty() || !gsPalabrasHebAlt3[k].empty()) return false;
    return true;
  }

  static std::string repetir(const std::string& sPalabra, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += (k ? " " : "") + sPalabra;
    return s;
  }
};

TEST_F(ListasPalabras, CuentasYLimites) {
  struct Caso {
    const char* nombre;
    std::string latino, fecha;
    int16_t esperado;
  };
  const Caso casos[] = {
      {"dos palabras entre espacios", "  BAL   DOR  ", "", 2},
      {"diez palabras", repetir("BAL", 10), "", 10},
      {"once palabras", repetir("BAL", 11), "", 11},
      {"diez palabras y un ano", repetir("BAL", 10), "5763", 11},
      {"nueve palabras y un ano", repetir("BAL", 9), "5763", 10},
      {"una letra", "B", "", -1},
      {"texto vacio", "", "", -1},
      {"solo espacios", "   ", "", -1},
      {"dos letras", "BA", "", 1},
      {"treinta letras en varias palabras", repetir("BALBAL", 5), "", 5},
      {"treinta y una letras", repetir("BALBAL", 5) + "B", "", -2},
      {"un ano solo", "", "5763", -1},
      {"once palabras de una letra", repetir("B", 11), "", 11},
      {"SH es una letra", "SH", "", -1},
      {"X y Ñ son dos letras cada una", "X", "", 1},
  };
  for (const auto& c : casos) {
    gsPalabrasEsp3[10] = "resto";
    EXPECT_EQ(rellenar(c.latino, c.fecha), c.esperado) << c.nombre;
    if (c.esperado < 1 || c.esperado > 10) {
      EXPECT_TRUE(listasVacias()) << c.nombre;
    }
  }
}

TEST_F(ListasPalabras, PalabrasEnSusListas) {
  ASSERT_EQ(rellenar(" BAL  DOR GIM "), 3);
  // Latin words in reading order; the Hebrew lists split the display-order text, so Hebrew
  // word k is Latin word n - k + 1.
  EXPECT_EQ(gsPalabrasEsp3[1], "BAL");
  EXPECT_EQ(gsPalabrasEsp3[3], "GIM");
  EXPECT_EQ(gsPalabrasHeb3[1], gsDeEspanolAHebreo("GIM"));
  EXPECT_EQ(gsPalabrasHeb3[3], gsDeEspanolAHebreo("BAL"));
  EXPECT_EQ(gsPalabrasHebAlt3[2], gsDeEspanolAHebreo("DOR"));
  // Entries left over from a longer earlier list are emptied.
  ASSERT_EQ(rellenar("BAL DOR GIM TAV SIM"), 5);
  ASSERT_EQ(rellenar("BAL"), 1);
  for (size_t k = 2; k <= 10; ++k) EXPECT_EQ(gsPalabrasEsp3[k] + gsPalabrasHeb3[k] + gsPalabrasHebAlt3[k], "") << k;
}

TEST_F(ListasPalabras, MosheAaronConAno) {
  ASSERT_EQ(rellenar("MOSHE AARON", "5763"), 3);
  EXPECT_EQ(gsPalabrasEsp3[1], "<Fecha: 5763>");
  EXPECT_EQ(gsPalabrasEsp3[2], "MOSHE");
  EXPECT_EQ(gsPalabrasEsp3[3], "AARON");
  EXPECT_EQ(gsPalabrasHeb3[1], gsDeEspanolAHebreo("AARON"));
  EXPECT_EQ(gsPalabrasHeb3[2], gsDeEspanolAHebreo("MOSHE"));
  EXPECT_EQ(gsPalabrasHeb3[3], "\xE2\xF1\xF9\xFA\xE4");
  EXPECT_EQ(gsPalabrasHebAlt3[3], "\xE2\xF1\xF9\xFA\xE4");
  EXPECT_EQ(gsPalabrasEsp3[4] + gsPalabrasHeb3[4] + gsPalabrasHebAlt3[4], "");
}

TEST_F(ListasPalabras, AnoAlteradoPorElTipoDeBusqueda) {
  gnTipoBusqueda = 1;
  ASSERT_EQ(rellenar("BAL", "5763"), 2);
  EXPECT_EQ(gsPalabrasHeb3[2], "\xE2\xF1\xF9\xFA\xE4");
  EXPECT_EQ(gsPalabrasHebAlt3[2], gsAlterarPalabra("\xE2\xF1\xF9\xFA\xE4", 1));
  EXPECT_EQ(gsPalabrasHebAlt3[1], gsAlterarPalabra(gsDeEspanolAHebreo("BAL"), 1));
}

TEST_F(ListasPalabras, LaCuentaEsLaDelTextoAlterado) {
  // Three forms with different numbers of words: the last split decides.
  EXPECT_EQ(gnRellenarPalabras("A B C", "\xE0 \xE1", "\xE0\xE1", ""), 1);
  EXPECT_EQ(gsPalabrasEsp3[3], "C");
  // A Latin text of eleven words fails before the others are split.
  EXPECT_EQ(gnRellenarPalabras(repetir("A", 11), "\xE0\xE1", "\xE0\xE1", ""), 11);
  EXPECT_TRUE(listasVacias());
}

}  // namespace
