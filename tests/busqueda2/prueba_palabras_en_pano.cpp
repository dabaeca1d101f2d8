// Placing words inside a letter window: one word, a word list, a theme.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "EstadoLimpio.h"
#include "busqueda/basBusquedas.h"
#include "colocacion_literal.h"
#include "hebreo/basVariables.h"
#include "letras_prueba.h"
#include "plataforma/ceder.h"

namespace {

using namespace letras;

class PalabrasEnPano : public EstadoLimpio {};

struct Colocacion {
  int16_t resultado;
  int16_t pos;
  int16_t salto;
  bool operator==(const Colocacion& o) const { return resultado == o.resultado && pos == o.pos && salto == o.salto; }
};
std::ostream& operator<<(std::ostream& os, const Colocacion& c) {
  return os << "{" << c.resultado << ", " << c.pos << ", " << c.salto << "}";
}

Colocacion colocar(const std::string& sPano, const std::string& sPalabra) {
  int16_t nPos = 99, nSalto = 99;
  const int16_t r = gnBuscarUnaPalabraEnPano(sPano, sPalabra, nPos, nSalto);
  return {r, nPos, nSalto};
}

std::array<std::string, 11> lista(std::initializer_list<std::string> palabras) {
  std::array<std::string, 11> a;
  size_t i = 1;
  for (const auto& p : palabras) a[i++] = p;
  return a;
}

TEST_F(PalabrasEnPano, LetrasQueNoEstanEnOrdenDanCero) {
  std::string sPano = panoVacio();
  poner(sPano, 50, {bet});
  poner(sPano, 100, {alef});
  // Only the reversed word would fit; it is not tried for a single word.
  EXPECT_EQ(colocar(sPano, {alef, bet}), (Colocacion{0, 0, 0}));
  EXPECT_EQ(colocar(sPano, {alef, gimel}), (Colocacion{0, 0, 0}));
  EXPECT_EQ(colocar("", {alef}), (Colocacion{0, 0, 0}));
  // A doubled letter passes the presence test on one cell, but has no placement.
  EXPECT_EQ(colocar(sPano, {alef, alef}), (Colocacion{-1, 0, 0}));
}

TEST_F(PalabrasEnPano, PalabraDeUnaLetraEnSuPrimeraCelda) {
  std::string sPano = panoVacio();
  poner(sPano, 700, {gimel});
  poner(sPano, 300, {gimel});
  EXPECT_EQ(colocar(sPano, {gimel}), (Colocacion{1, 300, 0}));

  std::string sEntradas;
  EXPECT_EQ(gnBuscarPalabrasEnPano(sPano, lista({{gimel}}), 1, sEntradas), 1);
  EXPECT_EQ(sEntradas, "-0300.01");
}

TEST_F(PalabrasEnPano, SoloLaPrimeraSegundaCeldaCompletaDeCadaPrimeraCelda) {
  std::string sPano = panoVacio();
  // From cell 39 (column 38) the first bet is one row down and one column right (step 42):
  // rejected near the right edge. The later bet straight below (step 82) would pass, but the
  // first full match ends the search for that first cell.
  poner(sPano, 39, {alef});
  poner(sPano, 81, {bet});
  poner(sPano, 121, {bet});
  EXPECT_EQ(colocar(sPano, {alef, bet}), (Colocacion{-1, 0, 0}));
  // The next first cell is tried.
  poner(sPano, 200, {alef, bet});
  EXPECT_EQ(colocar(sPano, {alef, bet}), (Colocacion{1, 200, 1}));
}

TEST_F(PalabrasEnPano, SegundasCeldasHastaLaPrimeraQueCompletaLaPalabra) {
  std::string sPano = panoVacio();
  poner(sPano, 100, {alef, bet});     // bet at 101, but no gimel at 102
  poner(sPano, 105, {bet});           // step 5: gimel at 110
  poner(sPano, 110, {gimel});
  poner(sPano, 112, {bet});           // step 12 would also fit: gimel at 124
  poner(sPano, 124, {gimel});
  EXPECT_EQ(colocar(sPano, {alef, bet, gimel}), (Colocacion{1, 100, 5}));
}

TEST_F(PalabrasEnPano, ColocacionFueraDeLaVentanaNoCuenta) {
  std::string sPano = panoVacio();
  // The third letter would fall past cell 1271.
  poner(sPano, 1200, {alef});
  poner(sPano, 1250, {bet});
  poner(sPano, 1260, {gimel});
  EXPECT_EQ(colocar(sPano, {alef, bet, gimel}), (Colocacion{-1, 0, 0}));
}

TEST_F(PalabrasEnPano, FormasFinalesPlegadasEnAmbosLados) {
  std::string sPano = panoVacio();
  poner(sPano, 500, {mem, nunFinal, kaf});
  EXPECT_EQ(colocar(sPano, {memFinal, nun, kafFinal}), (Colocacion{1, 500, 1}));
  EXPECT_EQ(colocar(sPano, {mem, nun, kaf}), (Colocacion{1, 500, 1}));
}

// The straight-line rule, each of its branches, at the places where the window's edges matter.
TEST_F(PalabrasEnPano, ReglaDeLineaRecta) {
  struct Caso {
    const char* nombre;
    int fila, columna, salto, letras;
    bool aceptada;
  };
  const Caso casos[] = {
      {"una fila, columnas 0 y 40 (salto 40)", 3, 0, 40, 2, true},
      {"una fila, salto 1", 3, 10, 1, 3, true},
      {"salto 1 sobre el borde derecho (39, 40, 0)", 3, 39, 1, 3, false},
      {"vertical, salto 41", 3, 7, 41, 3, true},
      {"vertical, salto 82", 3, 7, 82, 3, true},
      {"salto 42 desde la columna 37", 3, 37, 42, 3, true},
      {"salto 42 desde la columna 38 (40 y 0)", 3, 38, 42, 3, false},
      {"salto 42 desde la columna 39 (la tercera en la columna 0)", 3, 39, 42, 3, false},
      {"salto 42 de dos letras desde la columna 39", 3, 39, 42, 2, true},
      {"salto 42 de dos letras desde la columna 38, aunque cabria", 3, 38, 42, 2, false},
      {"salto 40 desde la columna 5 (5, 4, 3)", 3, 5, 40, 3, true},
      {"salto 40 desde la columna 1 (1, 0, 40)", 3, 1, 40, 3, false},
      {"salto 40 de cuatro letras desde la columna 2 (2, 1, 0, 40)", 3, 2, 40, 4, false},
      {"salto 43 hacia la derecha dentro de la ventana", 3, 2, 43, 4, true},
      {"salto 39 hacia la izquierda dentro de la ventana", 3, 35, 39, 5, true},
  };
  const std::string sPalabra = {alef, bet, gimel, dalet, he};
  for (const auto& c : casos) {
    std::string sPano = panoVacio();
    const int p1 = celda(c.fila, c.columna);
    const std::string w = sPalabra.substr(0, static_cast<size_t>(c.letras));
    poner(sPano, p1, w, c.salto);
    const Colocacion esperada = c.aceptada ? Colocacion{1, static_cast<int16_t>(p1), static_cast<int16_t>(c.salto)}
                                           : Colocacion{-1, 0, 0};
    EXPECT_EQ(colocar(sPano, w), esperada) << c.nombre;
  }
}

TEST_F(PalabrasEnPano, ListaConFormatoDeEntradas) {
  std::string sPano = panoVacio();
  poner(sPano, 617, {alef, bet});
  poner(sPano, 1000, {gimel, dalet, he}, 41);
  std::string sEntradas = "basura";
  EXPECT_EQ(gnBuscarPalabrasEnPano(sPano, lista({{alef, bet}, {gimel, dalet, he}}), 2, sEntradas), 1);
  EXPECT_EQ(sEntradas, "-0617.01-0618.01-1000.02-1041.02-1082.02");
}

TEST_F(PalabrasEnPano, ListaReintentaLaPalabraInvertidaSoloTrasMenosUno) {
  std::string sPano = panoVacio();
  // Forwards the letters occur in order (alef 15, bet 100, gimel 200) but never equally spaced;
  // read backwards they stand at 5, 10, 15.
  poner(sPano, 5, {gimel});
  poner(sPano, 10, {bet});
  poner(sPano, 15, {alef});
  poner(sPano, 100, {bet});
  poner(sPano, 200, {gimel});
  poner(sPano, 1, {dalet});
  const std::string w = {alef, bet, gimel};
  EXPECT_EQ(colocar(sPano, w).resultado, -1);
  std::string sEntradas;
  EXPECT_EQ(gnBuscarPalabrasEnPano(sPano, lista({{dalet}, w}), 2, sEntradas), 1);
  // Cells ascending, with the word's own number.
  EXPECT_EQ(sEntradas, "-0001.01-0005.02-0010.02-0015.02");

  // Letters only in reverse order: 0, no retry, and the list fails.
  std::string sSoloInvertida = panoVacio();
  poner(sSoloInvertida, 50, {bet});
  poner(sSoloInvertida, 100, {alef});
  EXPECT_EQ(gnBuscarPalabrasEnPano(sSoloInvertida, lista({{alef, bet}}), 1, sEntradas), 0);
  EXPECT_EQ(sEntradas, "");
}

TEST_F(PalabrasEnPano, ListaFallaSiFaltaUnaPalabra) {
  std::string sPano = panoVacio();
  poner(sPano, 100, {alef, bet});
  poner(sPano, 200, {gimel, dalet});
  poner(sPano, 300, {zayin, yod});
  std::string sEntradas;
  // The third word's letters are missing: the first two were placed, nothing is listed.
  EXPECT_EQ(gnBuscarPalabrasEnPano(sPano, lista({{alef, bet}, {gimel, dalet}, {lamed, shin}, {zayin, yod}}), 4,
                                   sEntradas),
            0);
  EXPECT_EQ(sEntradas, "");
  // Letters in order both ways but never equally spaced: -1, also read backwards.
  poner(sPano, 150, {alef});
  EXPECT_EQ(gnBuscarPalabrasEnPano(sPano, lista({{alef, bet}, {alef, bet, alef}}), 2, sEntradas), -1);
  EXPECT_EQ(sEntradas, "");
  // No word at all.
  EXPECT_EQ(gnBuscarPalabrasEnPano(sPano, lista({{alef, bet}}), 0, sEntradas), -1);
}

TEST_F(PalabrasEnPano, VentanaVaciaNoContieneNada) {
  std::string sEntradas = "x";
  EXPECT_EQ(gnBuscarPalabrasEnPano("", lista({{alef, bet}}), 1, sEntradas), 0);
  EXPECT_EQ(sEntradas, "");
  gsTemas[1][1][1][1] = "UNA";
  gsTemas[1][1][1][3] = {alef, bet};
  EXPECT_EQ(gnBuscarPalabrasEnPanoTem("", 1, 1, sEntradas), 0);
}

// A theme of its own: words 2 to 7 can be placed, word 4 has no Spanish form.
class TemaDePrueba : public PalabrasEnPano {
 protected:
  TemaDePrueba() {
    const std::string palabras[] = {{lamed, shin},     {alef, bet},  {gimel, dalet}, {he, vav},
                                    {zayin, yod},      {kaf, mem},   {nun, samekh},  {tav, shin, lamed}};
    for (size_t w = 1; w <= 8; ++w) {
      gsTemas[2][1][w][1] = "PALABRA";
      gsTemas[2][1][w][3] = palabras[w - 1];
    }
    gsTemas[2][1][4][1] = "  ";
    poner(pano, 100, {alef, bet});
    poner(pano, 200, {gimel, dalet});
    poner(pano, 300, {he, vav});
    poner(pano, 400, {zayin, yod}, 41);
    poner(pano, 500, {kaf, mem});
    poner(pano, 600, {nun, samekh});
  }
  std::string pano = panoVacio();
};

TEST_F(TemaDePrueba, SoloLasCuatroPrimerasPalabrasColocables) {
  std::string sEntradas;
  EXPECT_EQ(gnBuscarPalabrasEnPanoTem(pano, 2, 1, sEntradas), 4);
  // Word 1 cannot be placed and takes no order; word 4 is skipped; words 2, 3, 5, 6 are found.
  EXPECT_EQ(sEntradas,
            "-0100.02.01-0101.02.01-0200.03.02-0201.03.02-0400.05.03-0441.05.03-0500.06.04-0501.06.04");
}

TEST_F(TemaDePrueba, UnaSolaPalabraBasta) {
  std::string sPano = panoVacio();
  poner(sPano, 617, {tav, shin, lamed});
  std::string sEntradas;
  EXPECT_EQ(gnBuscarPalabrasEnPanoTem(sPano, 2, 1, sEntradas), 1);
  EXPECT_EQ(sEntradas, "-0617.08.01-0618.08.01-0619.08.01");
  EXPECT_EQ(gnBuscarPalabrasEnPanoTem(panoVacio(), 2, 1, sEntradas), 0);
  EXPECT_EQ(sEntradas, "");
}

TEST_F(TemaDePrueba, FalloNotificadoYCancelado) {
  std::string sEntradas = "x";
  EXPECT_EQ(gnBuscarPalabrasEnPanoTem(pano, 10, 1, sEntradas), 0);
  EXPECT_EQ(sEntradas, "");
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 9 (El subíndice está fuera del intervalo).");

  std::array<std::string, 11> diez;
  diez.fill({alef, bet});
  EXPECT_EQ(gnBuscarPalabrasEnPano(pano, diez, 11, sEntradas), -1);
  EXPECT_EQ(cuadros.vistos.size(), 2u);
}

// The abort flag, set at any yield of an operation, leaves nothing listed.
TEST_F(TemaDePrueba, AbortoDuranteLaBusqueda) {
  gFijarCederSiempre(true);
  int nBombeos = 0;
  int nAbortarEn = 0;
  gFijarBomba([&] {
    if (++nBombeos == nAbortarEn) gbAbortar = true;
  });
  const std::function<void(std::string&)> operaciones[] = {
      [&](std::string& s) { gnBuscarPalabrasEnPanoTem(pano, 2, 1, s); },
      [&](std::string& s) { gnBuscarPalabrasEnPano(pano, lista({{alef, bet}, {gimel, dalet}, {he, vav}}), 3, s); },
  };
  for (const auto& operacion : operaciones) {
    std::string sEntradas;
    nBombeos = nAbortarEn = 0;
    gbAbortar = false;
    operacion(sEntradas);
    ASSERT_NE(sEntradas, "");
    const int nTotal = nBombeos;
    for (nAbortarEn = 1; nAbortarEn <= nTotal; ++nAbortarEn) {
      nBombeos = 0;
      gbAbortar = false;
      operacion(sEntradas);
      EXPECT_EQ(sEntradas, "") << "aborto en el bombeo " << nAbortarEn << " de " << nTotal;
    }
  }
}

// The engine against the plain reference, on random windows over a few letters (final forms
// included) so that every outcome and every branch of the rules is met many times.
TEST_F(PalabrasEnPano, IgualQueLaReferenciaEnVentanasAleatorias) {
  std::mt19937 azar(20240611);
  const std::string alfabeto = {alef, bet, gimel, mem, memFinal, nun, nunFinal};
  auto texto = [&](size_t n, size_t nLetras) {
    std::uniform_int_distribution<size_t> letra(0, nLetras - 1);
    std::string s(n, ' ');
    for (char& c : s) c = alfabeto[letra(azar)];
    return s;
  };
  int nCuenta[3] = {};
  for (int nVentana = 0; nVentana < 250; ++nVentana) {
    // Mostly full windows; some short ones, some that lack letters, some nearly uniform.
    const size_t nLargo = nVentana % 10 == 0 ? azar() % 200 : 1271;
    std::string sPano = texto(nLargo, nVentana % 7 == 0 ? 3 : alfabeto.size());
    if (nVentana % 13 == 0) sPano = std::string(nLargo, alef) + std::string(nLargo ? 1 : 0, bet);

    std::array<std::string, 11> palabras;
    for (int k = 0; k < 40; ++k) {
      const std::string w = texto(1 + azar() % 7, alfabeto.size());
      int nPos, nSalto;
      const int esperado = literal::colocar(sPano, w, nPos, nSalto);
      ++nCuenta[esperado + 1];
      ASSERT_EQ(colocar(sPano, w), (Colocacion{static_cast<int16_t>(esperado), static_cast<int16_t>(nPos),
                                               static_cast<int16_t>(nSalto)}))
          << "ventana " << nVentana << " palabra " << k;
      palabras[static_cast<size_t>(k % 10 + 1)] = w;
      if (k % 10 == 9) {
        std::string sEsperadas, sEntradas;
        const int nPalabras = 1 + static_cast<int>(azar() % 10);
        const int r = literal::colocarLista(sPano, palabras, nPalabras, sEsperadas);
        ASSERT_EQ(gnBuscarPalabrasEnPano(sPano, palabras, static_cast<int16_t>(nPalabras), sEntradas), r);
        ASSERT_EQ(sEntradas, sEsperadas);
      }
    }

    std::array<std::string, 29> espanol, alterada;
    for (size_t w = 1; w <= 28; ++w) {
      espanol[w] = azar() % 5 == 0 ? "" : "PALABRA";
      alterada[w] = texto(2 + azar() % 6, alfabeto.size());
      gsTemas[5][1][w][1] = espanol[w];
      gsTemas[5][1][w][3] = alterada[w];
    }
    std::string sEsperadas, sEntradas;
    const int nEsperadas = literal::colocarTema(sPano, espanol, alterada, sEsperadas);
    ASSERT_EQ(gnBuscarPalabrasEnPanoTem(sPano, 5, 1, sEntradas), nEsperadas);
    ASSERT_EQ(sEntradas, sEsperadas);
  }
  // Every outcome was met often enough to mean something.
  EXPECT_GT(nCuenta[0], 300);  // -1
  EXPECT_GT(nCuenta[1], 300);  // 0
  EXPECT_GT(nCuenta[2], 300);  // 1
}

}  // namespace
