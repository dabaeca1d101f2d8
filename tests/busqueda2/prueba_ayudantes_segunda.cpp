// The second search with worker threads forced on, whatever this processor's cores: the same
// results as the plain placement window by window, nothing stored after an abort, the stop at
// 10000 results, and no worker left once the search has returned.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <random>

#include "EstadoLimpio.h"
#include "PrincipalGrabador.h"
#include "busqueda/ayudantes_segunda.h"
#include "busqueda/basBusquedas.h"
#include "colocacion_literal.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "letras_prueba.h"
#include "plataforma/ceder.h"
#include "plataforma/ficheros.h"
#include "plataforma/reloj.h"
#include "plataforma/rutas.h"
#include "resultados/basResultados.h"

namespace {

using namespace letras;

struct Resultado {
  double posicion, salto;
  std::string letras;
  int16_t palabras;
  bool operator==(const Resultado& o) const {
    return posicion == o.posicion && salto == o.salto && letras == o.letras && palabras == o.palabras;
  }
};
std::ostream& operator<<(std::ostream& os, const Resultado& r) {
  return os << "{" << r.posicion << ", " << r.salto << ", " << r.letras << ", " << r.palabras << "}";
}

constexpr int16_t cnTema = 4;

// A random letter text of few letters in a program folder of its own, random matches of a
// four-letter term spread over it, a theme and a word list of random words.
class AyudantesSegunda : public EstadoLimpio {
 protected:
  AyudantesSegunda() : carpetaAnterior_(gsCarpetaPrograma()) {
    gFijarCarpetaPrograma(carpeta_.path().toStdString());
    gFijarReloj([] { return int64_t{0}; });
    const std::string alfabeto = {alef, bet, gimel, dalet, he, vav, mem, memFinal, nun, nunFinal};
    std::string texto(20000, ' ');
    for (char& c : texto) c = alfabeto[azar_() % alfabeto.size()];
    const std::string sCarpeta = carpeta_.path().toStdString() + "/DATOS/BIBLIA";
    QDir().mkpath(QString::fromStdString(sCarpeta));
    std::ofstream(sCarpeta + "/PENTA.H", std::ios::binary) << texto;
    longitud_ = static_cast<double>(texto.size());

    gsBusquedaHebAltSE1 = {alef, bet, gimel, dalet};
    gnCoincidencias1 = 300;
    for (size_t i = 1; i <= 300; ++i) {
      const int salto = i % 3 == 0 ? 1 + static_cast<int>(azar_() % 13) : 41 + static_cast<int>(azar_() % 500);
      gaCoincidencias1[i] = {static_cast<double>(1 + azar_() % (20000 - 3 * salto)), static_cast<double>(salto)};
    }
    auto palabra = [&](size_t nMinimo, size_t nMaximo) {
      std::string w(nMinimo + azar_() % (nMaximo - nMinimo + 1), ' ');
      for (char& c : w) c = alfabeto[azar_() % alfabeto.size()];
      return w;
    };
    for (size_t w = 1; w <= 28; ++w) {
      gsTemas[cnTema][1][w][1] = w % 6 == 0 ? " " : "PALABRA";
      gsTemas[cnTema][1][w][2] = palabra(6, 9);
    }
    gnTema = cnTema;
    gsModo3 = "T";
    gnPalabras3 = 3;
    for (size_t k = 1; k <= 3; ++k) gsPalabrasHebAlt3[k] = palabra(4, 5);
  }
  ~AyudantesSegunda() override {
    gFijarAyudantesSegunda(-1);
    gFijarCarpetaPrograma(carpetaAnterior_);
  }

  // What the plain placement finds, window after window.
  std::vector<Resultado> esperados(bool bTema) {
    std::array<std::string, 29> espanol, alterada;
    for (size_t w = 1; w <= 28; ++w) {
      espanol[w] = gsTemas[cnTema][1][w][1];
      alterada[w] = gsTemas[cnTema][1][w][3];
    }
    const int16_t nTexto = gnAbrirFichero(gsRutaPrograma("DATOS\\BIBLIA\\PENTA.H"));
    std::vector<Resultado> v;
    for (int16_t i = 1; i <= gnCoincidencias1; ++i) {
      int16_t nInicio = 0, nSalto = 0;
      const std::string sPano = gsCalcularPanoCentrado(1, nTexto, longitud_, i, nInicio, nSalto);
      std::string sEntradas;
      const int n = bTema ? literal::colocarTema(sPano, espanol, alterada, sEntradas)
                          : literal::colocarLista(sPano, gsPalabrasHebAlt3, gnPalabras3, sEntradas);
      const auto& c = gaCoincidencias1[static_cast<size_t>(i)];
      if (bTema ? n > 0 : n == 1) v.push_back({c.posicion, c.salto, sEntradas, static_cast<int16_t>(bTema ? n : 0)});
    }
    gCerrarFichero(nTexto);
    return v;
  }

  std::vector<Resultado> buscar(bool bTema) {
    gnPaso = 4;
    principal.registro.clear();
    if (bTema)
      gBuscarTem3();
    else
      gBuscar3();
    std::vector<Resultado> v;
    for (size_t i = 1; i <= static_cast<size_t>(gnCoincidencias3); ++i) {
      const Coincidencia3& r = gaCoincidencias3[i];
      v.push_back({r.posicion, r.salto, r.letras, static_cast<int16_t>(bTema ? r.palabras : 0)});
    }
    return v;
  }

  std::mt19937 azar_{20240613};
  PrincipalGrabador principal;

 private:
  QTemporaryDir carpeta_;
  std::string carpetaAnterior_;
  double longitud_ = 0;
};

TEST_F(AyudantesSegunda, MismosResultadosConCualquierNumeroDeAyudantes) {
  // Every yield pumps, so that the program's thread is slow and the workers do most windows.
  gFijarCederSiempre(true);
  int nVivosVistos = 0;
  gFijarBomba([&] { nVivosVistos = std::max(nVivosVistos, gnAyudantesVivos()); });
  for (const bool bTema : {true, false}) {
    SCOPED_TRACE(bTema ? "tema" : "lista");
    std::vector<Resultado> todos;
    for (const int nAyudantes : {0, 1, 3}) {
      gFijarAyudantesSegunda(nAyudantes);
      nVivosVistos = 0;
      const std::vector<Resultado> hallados = buscar(bTema);
      if (todos.empty()) {
        // The theme's words in the letters of the search type exist once a search has run.
        todos = esperados(bTema);
        ASSERT_GT(todos.size(), 10u) << "pocas";
        ASSERT_LT(todos.size(), 290u) << "demasiadas";
      }
      EXPECT_EQ(hallados, todos) << nAyudantes << " ayudantes";
      // The workers ran (the theme search lasts long enough for the system to start them).
      if (nAyudantes == 0 || bTema) {
        EXPECT_EQ(nVivosVistos > 0, nAyudantes > 0);
      }
      EXPECT_LE(nVivosVistos, nAyudantes);
      EXPECT_EQ(gnAyudantesVivos(), 0);
      // The progress of every window, as without workers.
      EXPECT_EQ(principal.lineas("valor").size(), 302u);
    }
  }
}

// The abort flag set at random yields: what was stored until then stays, nothing after it,
// and the workers are gone when the search returns.
TEST_F(AyudantesSegunda, AbortoEnCualquierBombeo) {
  gFijarAyudantesSegunda(3);
  gFijarCederSiempre(true);
  int nBombeos = 0;
  int nAbortarEn = 0;
  int16_t nGuardados = -1;
  int nConAyudantesVivos = 0;
  gFijarBomba([&] {
    if (++nBombeos == nAbortarEn) {
      gbAbortar = true;
      nGuardados = gnCoincidencias3;
      nConAyudantesVivos += gnAyudantesVivos() > 0;
    }
  });
  const std::vector<Resultado> todos = buscar(true);
  EXPECT_EQ(todos, esperados(true));
  // Every window yields at least 32 times (31 rows read and the loop), however many the
  // workers place: so many pumps come in every run.
  const int nSeguros = 32 * gnCoincidencias1;
  ASSERT_GE(nBombeos, nSeguros);
  for (int k = 0; k < 30; ++k) {
    nBombeos = 0;
    nAbortarEn = 1 + static_cast<int>(azar_() % static_cast<unsigned>(nSeguros));
    nGuardados = -1;
    const std::vector<Resultado> hallados = buscar(true);
    EXPECT_EQ(gnAyudantesVivos(), 0);
    ASSERT_GE(nGuardados, 0);
    ASSERT_EQ(gnCoincidencias3, nGuardados) << "aborto en el bombeo " << nAbortarEn;
    EXPECT_EQ(hallados, std::vector<Resultado>(todos.begin(), todos.begin() + nGuardados));
    EXPECT_TRUE(principal.lineas("CambiarPaso").empty());
  }
  // Most aborts came while the workers were running.
  EXPECT_GT(nConAyudantesVivos, 20);
}

TEST_F(AyudantesSegunda, LimiteDeDiezMilResultados) {
  gFijarAyudantesSegunda(2);
  // Every window holds every word: the first word of the list at cell 617 of its window.
  gnCoincidencias1 = cnMaxCoincidencias + 1;
  for (size_t i = 1; i <= static_cast<size_t>(gnCoincidencias1); ++i) gaCoincidencias1[i] = {1000, 1};
  gnPalabras3 = 1;
  gsPalabrasHebAlt3[1] = {alef};
  const std::vector<Resultado> hallados = buscar(false);
  EXPECT_EQ(hallados.size(), 10000u);
  EXPECT_EQ(gnAyudantesVivos(), 0);
  EXPECT_EQ(principal.registro.back(), "CambiarPaso 4 5");
}

}  // namespace
