// The 31 x 41 letter window around a match, read from the letter text as a circular text.
#include <gtest/gtest.h>

#include <random>

#include "EstadoLimpio.h"
#include "datos_prueba.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/ficheros.h"
#include "resultados/basResultados.h"

namespace {

constexpr int64_t N = 30011;

class Pano : public EstadoLimpio {
 protected:
  void SetUp() override {
    std::mt19937 azar(5);
    std::uniform_int_distribution<int> letra(0xE0, 0xFA);
    for (int64_t i = 0; i < N; ++i) sTexto.push_back(static_cast<char>(letra(azar)));
    abrir();
  }
  void abrir() {
    datos.escribirFichero("PENTA.H", std::vector<uint8_t>(sTexto.begin(), sTexto.end()));
    nTexto = gnAbrirFichero((datos.biblia() / "PENTA.H").string());
  }
  // Letter q of the circular text: position 0 is letter N.
  char letra(int64_t q) const { return sTexto[static_cast<size_t>(((q - 1) % N + N) % N)]; }
  // The 41 letters from position q.
  std::string fila(int64_t q) const {
    std::string s;
    for (int64_t j = 0; j < 41; ++j) s += letra(q + j);
    return s;
  }
  std::string pano(double dPosicion, double dSalto, size_t nLetras, int16_t nBusqueda = 1, int16_t nIndice = 1) {
    gsBusquedaHebAltSE1.assign(nLetras, '\xE0');
    if (nBusqueda == 1)
      gaCoincidencias1[static_cast<size_t>(nIndice)] = {dPosicion, dSalto};
    else
      gaCoincidencias3[static_cast<size_t>(nIndice)] = {dPosicion, dSalto, "", 0};
    return gsCalcularPanoCentrado(nBusqueda, nTexto, static_cast<double>(N), nIndice, nInicio, nSalto);
  }

  DatosPrueba datos;
  std::string sTexto;
  int16_t nTexto = 0;
  int16_t nInicio = -1;
  int16_t nSalto = -1;
};

TEST_F(Pano, TerminoEnElCentro) {
  struct Caso {
    double salto;
    size_t letras;
    int64_t primeraFila;  // text position where row 1 starts
    int64_t paso;         // from one row's start to the next
    int16_t inicio;
    int16_t saltoCeldas;
    int primeraCelda[2];  // row, column of the term's first letter
    int ultimaCelda[2];
  };
  const Caso casos[] = {
      {1, 3, 366, 41, 635, 1, {16, 20}, {16, 22}},
      {20, 3, 385, 41, 616, 20, {16, 1}, {16, 41}},
      {41, 3, 406, 41, 595, 41, {15, 21}, {17, 21}},
      {1000, 25, -2020, 1000, 144, 41, {4, 21}, {28, 21}},
      {3, 4, 1000 - 15 - 615, 41, 616 + 15, 3, {16, 16}, {16, 25}},  // span 10: the spare letter after
      {50, 4, 1000 - 20 - 13 * 50, 50, 13 * 41 + 21, 41, {14, 21}, {17, 21}},  // 13 rows above
  };
  for (const auto& c : casos) {
    const std::string s = pano(1000, c.salto, c.letras);
    ASSERT_EQ(s.size(), 1271u) << c.salto;
    EXPECT_EQ(nInicio, c.inicio) << c.salto;
    EXPECT_EQ(nSalto, c.saltoCeldas) << c.salto;
    EXPECT_EQ(nInicio, 41 * (c.primeraCelda[0] - 1) + c.primeraCelda[1]) << c.salto;
    EXPECT_EQ(nInicio + nSalto * static_cast<int>(c.letras - 1), 41 * (c.ultimaCelda[0] - 1) + c.ultimaCelda[1])
        << c.salto;
    for (int64_t r = 0; r < 31; ++r)
      ASSERT_EQ(s.substr(static_cast<size_t>(41 * r), 41), fila(c.primeraFila + r * c.paso)) << c.salto << " fila " << r;
    // The term's cells hold the match's letters, lowest position first.
    for (size_t j = 0; j < c.letras; ++j)
      EXPECT_EQ(s[static_cast<size_t>(nInicio - 1) + j * static_cast<size_t>(nSalto)],
                letra(1000 + static_cast<int64_t>(j * c.salto)));
  }
}

TEST_F(Pano, ElTextoEsCircular) {
  const std::string sFinal = sTexto.substr(N - 11);  // letters N - 10 to N
  struct Caso {
    double posicion;
    double salto;
    size_t fila;  // from 0
    std::string esperado;
  };
  const Caso casos[] = {
      // Near the start: the window begins with letter N - 629, its upper rows from the end.
      {5, 1, 0, sTexto.substr(N - 630, 41)},
      // Its middle row starts at position -14: letters N - 14 to N, then 1 to 26.
      {5, 1, 15, sTexto.substr(N - 15) + sTexto.substr(0, 26)},
      // Row 1 starts at position 0: letter N, then letters 1 to 40.
      {20 + 14 * 41, 41, 0, sTexto.substr(N - 1) + sTexto.substr(0, 40)},
      // Row 31 starts at letter N - 10: letters N - 10 to N, then 1 to 30.
      {N - 606, 1, 30, sFinal + sTexto.substr(0, 30)},
      // Far rows past the end start again at letter 1.
      {N - 100, 1000, 30, sTexto.substr(static_cast<size_t>(N - 100 - 20 + 16 * 1000 - N - 1), 41)},
  };
  for (const auto& c : casos) {
    const std::string s = pano(c.posicion, c.salto, 3);
    ASSERT_EQ(s.size(), 1271u);
    EXPECT_EQ(s.substr(41 * c.fila, 41), c.esperado) << c.posicion << " " << c.salto;
  }
}

TEST_F(Pano, ResultadoDeLaSegundaBusqueda) {
  // A second-search result is drawn around the first match it was found near.
  const std::string s1 = pano(2000, 7, 5, 1, 9);
  gaCoincidencias1[9] = {5000, 2};
  EXPECT_EQ(pano(2000, 7, 5, 3, 9), s1);
}

TEST_F(Pano, FicheroCerradoDuranteUnaCesion) {
  // A drawing run from a yield closes every file: nothing more is read, and the window is
  // the empty one that every caller accepts.
  gFijarCederSiempre(true);
  int n = 0;
  gFijarBomba([&] {
    if (++n == 5) gCerrarTodosLosFicheros();
  });
  EXPECT_EQ(pano(1000, 1, 3), "");
  EXPECT_EQ(nInicio, 0);
  EXPECT_EQ(nSalto, 0);
  EXPECT_TRUE(cuadros.vistos.empty());
}

TEST_F(Pano, FallosDanLaVentanaVacia) {
  // A file closed before the call: the read fails, Cancel gives the empty window.
  gCerrarTodosLosFicheros();
  EXPECT_EQ(pano(1000, 1, 3), "");
  EXPECT_EQ(nInicio, 0);
  EXPECT_EQ(nSalto, 0);
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 52 (Nombre o número de archivo incorrecto).");

  // An index outside the lists: Retry asks again, Cancel gives the empty window.
  abrir();
  cuadros.vistos.clear();
  cuadros.responder(cnRespuestaReintentar);
  EXPECT_EQ(gsCalcularPanoCentrado(1, nTexto, static_cast<double>(N), 10002, nInicio, nSalto), "");
  ASSERT_EQ(cuadros.vistos.size(), 2u);
  EXPECT_EQ(cuadros.vistos[1].texto, "Se ha producido un error 9 (El subíndice está fuera del intervalo).");
}

TEST_F(Pano, TextoMasCortoQueLaVentana) {
  // Left open by the rules: a text shorter than the window's reach simply repeats.
  sTexto = heb("abgdhvz");
  abrir();
  gsBusquedaHebAltSE1 = heb("bgd");
  gaCoincidencias1[1] = {2, 1};
  const std::string s = gsCalcularPanoCentrado(1, nTexto, 7, 1, nInicio, nSalto);
  ASSERT_EQ(s.size(), 1271u);
  const int64_t lInicio = 2 - 19 - 615;
  for (int64_t k = 0; k < 1271; ++k)
    ASSERT_EQ(s[static_cast<size_t>(k)], sTexto[static_cast<size_t>(((lInicio + k - 1) % 7 + 7) % 7)]) << k;
  EXPECT_EQ(s.substr(static_cast<size_t>(nInicio - 1), 3), heb("bgd"));
}

}  // namespace
