// The placement of the second search, with the vector loops of every kind (the program's own
// where this processor has them, their SIMDe copy otherwise), against the plain placement: one
// word both ways, lists and themes, on windows of every length, reused from one window to the
// next as the search reuses them. The windows stand between guard letters, so that nothing read
// outside them goes unseen.
#include <gtest/gtest.h>

#include <random>

#include "NucleosPrueba.h"
#include "busqueda/colocacion_palabras.h"
#include "colocacion_literal.h"
#include "letras_prueba.h"

namespace {

using namespace letras;

struct Caso {
  int resultado, pos, salto;
  bool operator==(const Caso& o) const { return resultado == o.resultado && pos == o.pos && salto == o.salto; }
};
std::ostream& operator<<(std::ostream& os, const Caso& c) {
  return os << "{" << c.resultado << ", " << c.pos << ", " << c.salto << "}";
}

std::string invertida(const std::string& s) { return {s.rbegin(), s.rend()}; }

const FuncionParar cnSinParar = [](uint32_t) { return false; };

class PanoPreparadoAleatorio : public ::testing::TestWithParam<NucleoPrueba> {
 protected:
  std::mt19937 azar{20240612};
  // Letters of the windows and words: few of them, so that words are often found, with the
  // final forms, a byte 0 and a byte that is no Hebrew letter.
  const std::string alfabeto = {alef, bet, gimel, mem, memFinal, nun, nunFinal, '\0', 'x'};

  std::string texto(size_t n, size_t nLetras) {
    std::uniform_int_distribution<size_t> letra(0, nLetras - 1);
    std::string s(n, ' ');
    for (char& c : s) c = alfabeto[letra(azar)];
    return s;
  }
  // Mostly full windows; short ones, long ones, nearly uniform ones.
  std::string ventana(int nVentana) {
    const size_t nLargo = nVentana % 9 == 0 ? azar() % 70 : nVentana % 11 == 0 ? 1271 + azar() % 3000 : 1271;
    if (nVentana % 13 == 0) return std::string(nLargo, alef) + std::string(nLargo ? 1 : 0, bet);
    return texto(nLargo, nVentana % 5 == 0 ? 3 : nVentana % 7 == 0 ? 5 : alfabeto.size());
  }
  // Words of 1 to 14 letters, some of 30 and some longer than the window.
  std::string palabra(size_t nLargoVentana) {
    const size_t n = azar() % 17 == 0 ? 30 : azar() % 23 == 0 ? nLargoVentana + 1 + azar() % 3 : 1 + azar() % 14;
    return texto(n, azar() % 4 == 0 ? 3 : alfabeto.size());
  }
};

TEST_P(PanoPreparadoAleatorio, IgualQueLaColocacionLiteral) {
  GetParam().anunciar();
  PanoPreparado pano(GetParam().anclas());
  int nCuenta[3] = {};
  int nLargas = 0;
  for (int nVentana = 0; nVentana < 200; ++nVentana) {
    const std::string sPano = ventana(nVentana);
    // Between guards of alef, the letter the windows and words hold most: a cell read
    // outside the window is one more alef in it.
    const TextoConGuardas conGuardas(sPano.data(), sPano.size(), static_cast<uint8_t>(alef));
    pano.preparar(conGuardas.vista());
    std::array<std::string, 11> lista;
    for (int k = 0; k < 30; ++k) {
      const std::string w = palabra(sPano.size());
      SCOPED_TRACE("ventana " + std::to_string(nVentana) + " (" + std::to_string(sPano.size()) + " letras), palabra " +
                   std::to_string(k) + " de " + std::to_string(w.size()) + " letras");
      for (const bool bInvertida : {false, true}) {
        Caso esperado{};
        esperado.resultado = literal::colocar(sPano, bInvertida ? invertida(w) : w, esperado.pos, esperado.salto);
        Caso hallado{0, 0, 0};
        hallado.resultado = pano.colocar(w, bInvertida, hallado.pos, hallado.salto);
        if (hallado.resultado != 1) hallado.pos = hallado.salto = 0;
        ASSERT_EQ(hallado, esperado) << (bInvertida ? "leída al revés" : "");
        ++nCuenta[esperado.resultado + 1];
        nLargas += esperado.resultado == 1 && w.size() >= 6;
      }
      // Both ways, as lists and themes place a word: exactly, or only whether it is placed.
      int nPos = 0, nSalto = 0;
      int nEsperado = literal::colocar(sPano, w, nPos, nSalto);
      if (nEsperado == -1) nEsperado = literal::colocar(sPano, invertida(w), nPos, nSalto);
      for (const bool bExacto : {true, false}) {
        int nPosHallada = 0, nSaltoHallado = 0;
        const int nHallado = pano.colocarEnAlgunSentido(w, bExacto, nPosHallada, nSaltoHallado);
        if (bExacto || nEsperado == 1) {
          ASSERT_EQ(nHallado, nEsperado) << (bExacto ? "exacta" : "");
        } else {
          ASSERT_NE(nHallado, 1);
        }
        if (nEsperado == 1) {
          ASSERT_EQ((Caso{1, nPosHallada, nSaltoHallado}), (Caso{1, nPos, nSalto}));
        }
      }
      lista[static_cast<size_t>(k % 10 + 1)] = w;
    }

    std::string sEsperadas, sEntradas;
    const int nPalabras = 1 + static_cast<int>(azar() % 10);
    const int r = literal::colocarLista(sPano, lista, nPalabras, sEsperadas);
    ASSERT_EQ(gnColocarLista(pano, lista, static_cast<int16_t>(nPalabras), sEntradas, cnSinParar), r);
    ASSERT_EQ(sEntradas, sEsperadas);

    PalabrasTema tema;
    std::array<std::string, 29> espanol, alterada;
    for (size_t w = 1; w <= 28; ++w) {
      espanol[w] = tema[w][1] = azar() % 5 == 0 ? " " : "PALABRA";
      alterada[w] = tema[w][3] = texto(3 + azar() % 11, alfabeto.size());
    }
    const int nEsperadas = literal::colocarTema(sPano, espanol, alterada, sEsperadas);
    ASSERT_EQ(gnColocarTema(pano, tema, sEntradas, cnSinParar), nEsperadas);
    ASSERT_EQ(sEntradas, sEsperadas);
  }
  // Every outcome, and long words placed, met often enough to mean something.
  EXPECT_GT(nCuenta[0], 500);  // -1
  EXPECT_GT(nCuenta[1], 500);  // 0
  EXPECT_GT(nCuenta[2], 500);  // 1
  EXPECT_GT(nLargas, 100);
}

INSTANTIATE_TEST_SUITE_P(Nucleos, PanoPreparadoAleatorio, ::testing::ValuesIn(gNucleosPrueba()),
                         NombreNucleoPrueba());

// A stop asked between two words: the loops end and list nothing.
TEST(PanoPreparado, ParadaEntrePalabras) {
  std::string sPano = panoVacio();
  poner(sPano, 100, {alef, bet});
  poner(sPano, 200, {gimel, dalet});
  PanoPreparado pano;
  pano.preparar(sPano);
  std::array<std::string, 11> lista;
  lista[1] = {alef, bet};
  lista[2] = {gimel, dalet};
  PalabrasTema tema;
  for (size_t w = 1; w <= 2; ++w) {
    tema[w][1] = "PALABRA";
    tema[w][3] = lista[w];
  }
  for (int nPararEn = 1; nPararEn <= 3; ++nPararEn) {
    int nVeces = 0;
    const FuncionParar fParar = [&](uint32_t) { return ++nVeces >= nPararEn; };
    std::string sEntradas = "x";
    gnColocarLista(pano, lista, 2, sEntradas, fParar);
    EXPECT_EQ(sEntradas, "") << nPararEn;
    nVeces = 0;
    sEntradas = "x";
    gnColocarTema(pano, tema, sEntradas, fParar);
    EXPECT_EQ(sEntradas, "") << nPararEn;
  }
  std::string sEntradas;
  EXPECT_EQ(gnColocarLista(pano, lista, 2, sEntradas, cnSinParar), 1);
  EXPECT_EQ(sEntradas, "-0100.01-0101.01-0200.02-0201.02");
}

}  // namespace
