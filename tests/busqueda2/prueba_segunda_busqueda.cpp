// The second search over the first-search matches: what it stores, what it shows in step 4
// and how each run ends.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>

#include "EstadoLimpio.h"
#include "PrincipalGrabador.h"
#include "busqueda/basBusquedas.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "letras_prueba.h"
#include "plataforma/ceder.h"
#include "plataforma/reloj.h"
#include "plataforma/rutas.h"

namespace {

using namespace letras;

const std::string csAviso = csNingunaCoincidencia;

// A letter text of filler letters in a program folder of its own, and matches of a
// three-letter term at skip 1, whose window is the 1271 letters from posicion - 634 on.
class SegundaBusqueda : public EstadoLimpio {
 protected:
  SegundaBusqueda() : carpetaAnterior_(gsCarpetaPrograma()) {
    gFijarCarpetaPrograma(carpeta_.path().toStdString());
    gFijarReloj([] { return int64_t{0}; });
    gsBusquedaHebAltSE1 = {alef, bet, gimel};
    gnPaso = 4;
  }
  ~SegundaBusqueda() override { gFijarCarpetaPrograma(carpetaAnterior_); }

  void coincidencias(std::initializer_list<double> posiciones) {
    gnCoincidencias1 = 0;
    for (double p : posiciones) gaCoincidencias1[static_cast<size_t>(++gnCoincidencias1)] = {p, 1};
  }
  // Writes letters into the text so that they stand from cell nCelda on in the window of posicion.
  void plantar(int nPosicion, int nCelda, const std::string& sLetras, int nSalto = 1) {
    for (size_t k = 0; k < sLetras.size(); ++k)
      texto[static_cast<size_t>(nPosicion - 636 + nCelda + static_cast<int>(k) * nSalto)] = sLetras[k];
  }
  void palabras(std::initializer_list<std::string> lista) {
    gnPalabras3 = 0;
    for (const auto& p : lista) gsPalabrasHebAlt3[static_cast<size_t>(++gnPalabras3)] = p;
  }
  void escribirTexto() {
    const std::string sCarpeta = carpeta_.path().toStdString() + "/DATOS/BIBLIA";
    QDir().mkpath(QString::fromStdString(sCarpeta));
    std::ofstream(sCarpeta + "/PENTA.H", std::ios::binary) << texto;
  }
  std::vector<std::string> lineas(const std::string& sPrefijo) const { return principal.lineas(sPrefijo); }

  std::string texto = std::string(6000, relleno);
  PrincipalGrabador principal;

 private:
  QTemporaryDir carpeta_;
  std::string carpetaAnterior_;
};

const std::string csPalabra1 = {alef, bet};
const std::string csPalabra2 = {gimel, dalet, he};

TEST_F(SegundaBusqueda, GuardaCadaVentanaConTodasLasPalabras) {
  coincidencias({1000, 3000, 5000});
  for (int p : {1000, 3000, 5000}) plantar(p, 617, csPalabra1);
  for (int p : {1000, 5000}) plantar(p, 700, csPalabra2, 41);
  escribirTexto();
  palabras({csPalabra1, csPalabra2});

  gBuscar3();

  ASSERT_EQ(gnCoincidencias3, 2);
  EXPECT_EQ(gaCoincidencias3[1].posicion, 1000);
  EXPECT_EQ(gaCoincidencias3[1].salto, 1);
  EXPECT_EQ(gaCoincidencias3[1].letras, "-0617.01-0618.01-0700.02-0741.02-0782.02");
  EXPECT_EQ(gaCoincidencias3[2].posicion, 5000);
  const std::vector<std::string> esperado = {
      "estado Buscando... 0",
      "maximo 4 3",
      "valor 4 0",
      "porcentaje 4 0 %",
      "coincidencias 4 Coincidencias: 0",
      "tiempo 4 ",
      "coincidencias 4 Coincidencias: 1",
      "valor 4 1",
      "porcentaje 4 33 %",
      "valor 4 2",
      "porcentaje 4 67 %",
      "coincidencias 4 Coincidencias: 2",
      "valor 4 3",
      "porcentaje 4 100 %",
      "valor 4 3",
      "porcentaje 4 100 %",
      "temporizadores",
      "CambiarPaso 4 5",
  };
  EXPECT_EQ(principal.registro, esperado);
  EXPECT_TRUE(cuadros.vistos.empty());
  EXPECT_FALSE(gbAbortar);
}

TEST_F(SegundaBusqueda, SinResultadoAvisaYVuelveAlPaso3) {
  coincidencias({1000, 3000});
  plantar(1000, 617, csPalabra1);
  plantar(3000, 700, csPalabra2);
  escribirTexto();
  palabras({csPalabra1, csPalabra2});
  gnCoincidencias3 = 4;
  size_t nAvisosAlCambiar = 0;
  principal.alCambiarPaso = [&](int16_t, int16_t) { nAvisosAlCambiar = cuadros.vistos.size(); };

  gBuscar3();

  EXPECT_EQ(gnCoincidencias3, 0);
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, csAviso);
  EXPECT_EQ(nAvisosAlCambiar, 1u);  // the warning comes before the step change
  const std::vector<std::string> final(principal.registro.end() - 3, principal.registro.end());
  EXPECT_EQ(final, (std::vector<std::string>{"temporizadores", "CambiarPaso 4 3", "estado  0"}));
}

TEST_F(SegundaBusqueda, SinTextoDeLetras) {
  coincidencias({1000});
  palabras({csPalabra1});
  gnCoincidencias3 = 3;  // results of an earlier search are not shown again

  gBuscar3();

  EXPECT_EQ(gnCoincidencias3, 0);
  EXPECT_EQ(principal.registro,
            (std::vector<std::string>{"estado Buscando... 0", "temporizadores", "CambiarPaso 4 3", "estado  0"}));
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, csAviso);
}

// A letter text with a byte that is no letter stops the search on the error reporter, which
// names the file; Cancel ends it as a failure does, Retry reads the text again.
TEST_F(SegundaBusqueda, TextoDeLetrasDanado) {
  coincidencias({1000, 3000});
  plantar(1000, 617, csPalabra1);
  texto[4321] = '\n';
  escribirTexto();
  palabras({csPalabra1});
  gnCoincidencias3 = 3;

  gBuscar3();

  const std::string sRuta = gsRutaPrograma("DATOS/BIBLIA/PENTA.H");
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Critico);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 321 (El fichero de datos " + sRuta +
                                         " está dañado: su byte 4.322 vale 10, que no es ninguna letra hebrea).");
  EXPECT_EQ(gnCoincidencias3, 0);
  EXPECT_TRUE(lineas("CambiarPaso").empty());
  EXPECT_TRUE(lineas("temporizadores").empty());
  EXPECT_EQ(principal.registro.back(), "estado  0");

  // Mended while the box is open: Retry goes on with the sound text.
  cuadros.vistos.clear();
  principal.registro.clear();
  gFijarRespondedorCuadros([&](IconoCuadro, BotonesCuadro, const std::string&, const std::string& sTexto) -> int16_t {
    cuadros.vistos.push_back({IconoCuadro::Critico, BotonesCuadro::ReintentarCancelar, "", sTexto});
    texto[4321] = relleno;
    escribirTexto();
    return cnRespuestaReintentar;
  });
  gBuscar3();
  EXPECT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(gnCoincidencias3, 1);
  EXPECT_EQ(lineas("CambiarPaso"), std::vector<std::string>{"CambiarPaso 4 5"});

  // The theme search reads the same text and gets the same check.
  texto[0] = 'A';
  escribirTexto();
  cuadros.vistos.clear();
  gFijarRespondedorCuadros([&](IconoCuadro, BotonesCuadro, const std::string&, const std::string& sTexto) -> int16_t {
    cuadros.vistos.push_back({IconoCuadro::Critico, BotonesCuadro::ReintentarCancelar, "", sTexto});
    return cnRespuestaCancelar;
  });
  gRellenarTemas();
  gnTema = 1;
  gnPaso = 4;
  gBuscarTem3();
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_NE(cuadros.vistos[0].texto.find(sRuta + " está dañado: su byte 1 vale 65"), std::string::npos);
}

// A letter text larger than the five books' can be is refused from its length, before it is
// read, and named.
TEST_F(SegundaBusqueda, TextoDeLetrasMayorDeLoQuePuedeSer) {
  coincidencias({1000});
  escribirTexto();
  palabras({csPalabra1});
  const std::string sRuta = gsRutaPrograma("DATOS/BIBLIA/PENTA.H");
  std::filesystem::resize_file(sRuta, clMaximoBytesTexto + 1);
  gBuscar3();
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 321 (El fichero de datos " + sRuta +
                                         " está dañado: tiene 1.000.001 bytes, y no puede pasar de 1.000.000).");
  EXPECT_EQ(gnCoincidencias3, 0);
  EXPECT_TRUE(lineas("CambiarPaso").empty());
}

TEST_F(SegundaBusqueda, PorcentajeRedondeadoAlPar) {
  coincidencias({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
  escribirTexto();
  palabras({csPalabra1});
  gBuscar3();
  EXPECT_EQ(lineas("porcentaje"), (std::vector<std::string>{
                                      "porcentaje 4 0 %", "porcentaje 4 12 %", "porcentaje 4 25 %",
                                      "porcentaje 4 38 %", "porcentaje 4 50 %", "porcentaje 4 62 %",
                                      "porcentaje 4 75 %", "porcentaje 4 88 %", "porcentaje 4 100 %",
                                      "porcentaje 4 100 %"}));

  principal.registro.clear();
  coincidencias({1000});
  gnPaso = 4;
  gBuscar3();
  EXPECT_EQ(lineas("maximo"), (std::vector<std::string>{"maximo 4 1"}));
  EXPECT_EQ(lineas("porcentaje"),
            (std::vector<std::string>{"porcentaje 4 0 %", "porcentaje 4 100 %", "porcentaje 4 100 %"}));
}

TEST_F(SegundaBusqueda, TiempoRestante) {
  struct Caso {
    const char* nombre;
    int coincidencias;
    std::vector<int64_t> reloj;  // at the start, then after each match
    std::vector<std::string> tiempos;
  };
  const Caso casos[] = {
      {"nada durante el primer segundo", 8, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {""}},
      {"una vez por segundo; desde 100 horas, nada",
       8,
       {0, 0, 1, 1, 600000, 600000, 600001, 600001, 600002},
       {"", "00 h. 00 m. 03 s.", "55 h. 33 m. 20 s.", "00 h. 00 m. 00 s."}},
      {"100 horas o mas dejan el texto vacio", 8, {0, 51430, 51430, 51430, 51430, 51430, 51430, 51430, 51430}, {""}},
      // 11 / 10 in single precision is a little above 1.1: 0.50000012 s round up.
      {"cociente en precision simple", 11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5}, {"", "00 h. 00 m. 01 s."}},
  };
  escribirTexto();
  palabras({csPalabra1});
  for (const auto& c : casos) {
    coincidencias({});
    for (int k = 0; k < c.coincidencias; ++k) gaCoincidencias1[static_cast<size_t>(++gnCoincidencias1)] = {1000, 1};
    size_t nLectura = 0;
    gFijarReloj([&] { return c.reloj.at(nLectura++); });
    principal.registro.clear();
    gnPaso = 4;
    gBuscar3();
    std::vector<std::string> tiempos;
    for (const auto& l : lineas("tiempo 4 ")) tiempos.push_back(l.substr(9));
    EXPECT_EQ(tiempos, c.tiempos) << c.nombre;
    EXPECT_EQ(nLectura, c.reloj.size()) << c.nombre;
  }
}

TEST_F(SegundaBusqueda, LimiteDeDiezMilResultados) {
  // One match more than the limit; every window holds the word.
  gnCoincidencias1 = cnMaxCoincidencias + 1;
  for (size_t i = 1; i <= static_cast<size_t>(gnCoincidencias1); ++i) gaCoincidencias1[i] = {1000, 1};
  plantar(1000, 617, csPalabra1);
  escribirTexto();
  palabras({csPalabra1});

  gBuscar3();

  EXPECT_EQ(gnCoincidencias3, 10000);
  EXPECT_EQ(principal.ultima("coincidencias"), "coincidencias 4 Coincidencias: 10.000");
  // The 10000th match shows no progress of its own; the end shows the maximum.
  const auto valores = lineas("valor");
  ASSERT_EQ(valores.size(), 10001u);
  EXPECT_EQ(valores[valores.size() - 2], "valor 4 9999");
  EXPECT_EQ(valores.back(), "valor 4 10001");
  EXPECT_EQ(principal.ultima("porcentaje"), "porcentaje 4 100 %");
  EXPECT_EQ(principal.registro.back(), "CambiarPaso 4 5");
}

// The stop dialog, answered during the search of window 2: the handler sets the flag and
// changes the step itself.
TEST_F(SegundaBusqueda, AbortoDuranteUnaVentana) {
  coincidencias({1000, 3000, 5000});
  for (int p : {1000, 3000, 5000}) plantar(p, 617, csPalabra1);
  escribirTexto();
  palabras({csPalabra1});
  gBuscar3();
  ASSERT_EQ(gnCoincidencias3, 3);

  struct Caso {
    int16_t pasoElegido;
    bool estadoVaciado;
  };
  for (const Caso c : {Caso{3, true}, Caso{1, true}, Caso{5, false}}) {
    principal.registro.clear();
    gnPaso = 4;
    gFijarCederSiempre(true);
    // Pumps since the progress of match 1: the first starts window 2, the next 31 build
    // it, and the one after lies in its word search.
    int nBombeos = -1;
    gFijarBomba([&] {
      if (nBombeos < 0 && principal.ultima("valor") == "valor 4 1") nBombeos = 0;
      if (nBombeos >= 0 && ++nBombeos == 33) {
        gbAbortar = true;
        principal.CambiarPaso(4, c.pasoElegido);
      }
    });

    gBuscar3();

    EXPECT_EQ(gnCoincidencias3, 1) << c.pasoElegido;
    EXPECT_EQ(lineas("CambiarPaso"), (std::vector<std::string>{"CambiarPaso 4 " + std::to_string(c.pasoElegido)}));
    // Window 2 still shows its progress; window 3 is not searched, the end shows the maximum.
    EXPECT_EQ(lineas("valor"), (std::vector<std::string>{"valor 4 0", "valor 4 1", "valor 4 2", "valor 4 3"}));
    EXPECT_EQ(principal.ultima("porcentaje"), "porcentaje 4 100 %");
    EXPECT_EQ(lineas("temporizadores").size(), 1u);
    EXPECT_EQ(principal.ultima("estado"), c.estadoVaciado ? "estado  0" : "estado Buscando... 0") << c.pasoElegido;
    EXPECT_TRUE(cuadros.vistos.empty());
  }
}

TEST_F(SegundaBusqueda, FueraDelPaso4NoBusca) {
  coincidencias({1000});
  plantar(1000, 617, csPalabra1);
  escribirTexto();
  palabras({csPalabra1});
  gnPaso = 3;
  gBuscar3();
  EXPECT_TRUE(lineas("estado Buscando").empty());
  EXPECT_TRUE(lineas("valor").empty());
  EXPECT_EQ(gnCoincidencias3, 0);
}

TEST_F(SegundaBusqueda, FalloEnLaColocacionSigueConLaSiguienteVentana) {
  coincidencias({1000, 3000});
  for (int p : {1000, 3000}) plantar(p, 617, csPalabra1);
  escribirTexto();
  gsPalabrasHebAlt3.fill(csPalabra1);
  gnPalabras3 = 11;  // one word more than the list holds

  gBuscar3();

  ASSERT_EQ(cuadros.vistos.size(), 3u);  // one failure per window, then the warning
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 9 (El subíndice está fuera del intervalo).");
  EXPECT_EQ(cuadros.vistos[2].texto, csAviso);
  EXPECT_EQ(principal.ultima("CambiarPaso"), "CambiarPaso 4 3");
}

class BusquedaTematica : public SegundaBusqueda {
 protected:
  BusquedaTematica() {
    gRellenarTemas();
    gnTema = 2;
    gsModo3 = "T";
  }
  static std::string alterada(size_t w, int16_t nTipo) { return gsAlterarPalabra(gsTemas[2][1][w][2], nTipo); }
};

TEST_F(BusquedaTematica, TerceraFormaDelTipoDeBusquedaYResultados) {
  coincidencias({1000, 3000, 5000});
  gnTipoBusqueda = 1;
  plantar(1000, 617, alterada(3, 1));
  plantar(5000, 400, alterada(3, 1), 41);
  plantar(5000, 10, alterada(16, 1));
  escribirTexto();

  gBuscarTem3();

  for (size_t w = 1; w <= 28; ++w) EXPECT_EQ(gsTemas[2][1][w][3], alterada(w, 1)) << w;
  EXPECT_EQ(gsTemas[3][1][1][3], "");
  EXPECT_EQ(gnGrupoTema, 1);
  ASSERT_EQ(gnCoincidencias3, 2);
  EXPECT_EQ(gaCoincidencias3[1].posicion, 1000);
  EXPECT_EQ(gaCoincidencias3[1].palabras, 1);
  EXPECT_EQ(gaCoincidencias3[1].letras, "-0617.03.01-0618.03.01-0619.03.01-0620.03.01-0621.03.01-0622.03.01");
  EXPECT_EQ(gaCoincidencias3[2].posicion, 5000);
  EXPECT_EQ(gaCoincidencias3[2].palabras, 2);
  EXPECT_EQ(gaCoincidencias3[2].letras.substr(0, 11), "-0400.03.01");
  EXPECT_EQ(gaCoincidencias3[2].letras.substr(66, 11), "-0010.16.02");
  EXPECT_EQ(principal.registro.back(), "CambiarPaso 4 5");

  // Another search type: form 3 is filled again before the first window.
  gnTipoBusqueda = 0;
  gnPaso = 4;
  gBuscarTem3();
  for (size_t w = 1; w <= 28; ++w) EXPECT_EQ(gsTemas[2][1][w][3], gsQuitarSofits(gsTemas[2][1][w][2])) << w;
  EXPECT_EQ(gnCoincidencias3, 0);
}

TEST_F(BusquedaTematica, FalloAnteElTemaCancelado) {
  coincidencias({1000});
  escribirTexto();
  gnTema = 10;

  gBuscarTem3();

  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 9 (El subíndice está fuera del intervalo).");
  // The status text is emptied; no step change, and the timers keep running.
  EXPECT_EQ(principal.registro.back(), "estado  0");
  EXPECT_TRUE(lineas("CambiarPaso").empty());
  EXPECT_TRUE(lineas("temporizadores").empty());
}

}  // namespace
