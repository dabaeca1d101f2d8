// The drawing of one result into the main window's grid on the real letter text, the window
// being the recorder of the tests (the real window's own cost is measured with the window):
// a first-search match in step 3, a word-search result and a theme result in step 5. Each
// iteration draws the next match or result, so both window layouts come in turn.
//
// The data folder is ZV_DATOS, or DATOS in the build folder; without its letter text these
// benchmarks are not registered and a note says so.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "PrincipalGrabador.h"
#include "busqueda/basBusquedas.h"
#include "busqueda/terminos.h"
#include "carpeta_biblia.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/cuadros.h"
#include "plataforma/ficheros.h"
#include "plataforma/rutas.h"
#include "resultados/basResultados.h"

namespace {

std::string gsCarpetaDatos;
std::unique_ptr<CarpetaBiblia> gpCarpeta;

// What the main window's load leaves, and a first search of TORA at the highest level.
bool bPreparar(benchmark::State& estado) {
  if (!gpCarpeta) {
    gpCarpeta = std::make_unique<CarpetaBiblia>(gsCarpetaDatos);
    gFijarRespondedorCuadros([](IconoCuadro, BotonesCuadro eBotones, const std::string&, const std::string&) {
      return eBotones == BotonesCuadro::ReintentarCancelar ? cnRespuestaCancelar : cnRespuestaAceptar;
    });
  }
  gReiniciarVariables();
  gReiniciarCeder();
  gdLongitudTexto = static_cast<double>(glLongitudRuta(gsRutaPrograma(std::string(csCarpetaBiblia) + "\\" + csFicheroTexto)));
  gRellenarColores();
  gRellenarTemas();
  if (!gsTraducirTerminos1(csModoLatino, "TORA").empty()) {
    estado.SkipWithError("término rechazado");
    return false;
  }
  gnPaso = 2;
  gBuscar1();
  if (gnCoincidencias1 == 0) {
    estado.SkipWithError("la primera búsqueda no ha dado coincidencias");
    return false;
  }
  return true;
}

void dibujar(benchmark::State& estado, PrincipalGrabador& principal, void (*fMostrar)(int16_t), int16_t nTotal) {
  int16_t n = 0;
  for (auto _ : estado) {
    n = static_cast<int16_t>(n % nTotal + 1);
    fMostrar(n);
    principal.registro.clear();
  }
  estado.counters["resultados"] = nTotal;
}

void BM_MostrarResultado1(benchmark::State& estado) {
  PrincipalGrabador principal;
  if (!bPreparar(estado)) return;
  dibujar(estado, principal, gMostrarResultado1, gnCoincidencias1);
}

// sPalabras, or theme nTema when sPalabras is null.
void BM_MostrarResultado3(benchmark::State& estado, const char* sPalabras, int16_t nTema) {
  PrincipalGrabador principal;
  if (!bPreparar(estado)) return;
  gnPaso = 4;
  if (sPalabras) {
    if (!gsTraducirTerminos3(csModoLatino, sPalabras, "").empty()) {
      estado.SkipWithError("palabras rechazadas");
      return;
    }
    gBuscar3();
  } else {
    gsModo3 = "T";
    gnTema = nTema;
    gBuscarTem3();
  }
  if (gnCoincidencias3 == 0) {
    estado.SkipWithError("la segunda búsqueda no ha dado resultados");
    return;
  }
  gnPaso = 5;
  dibujar(estado, principal, gMostrarResultado3, gnCoincidencias3);
}

bool registrar() {
  const char* sDatos = std::getenv("ZV_DATOS");
  gsCarpetaDatos = (sDatos && *sDatos ? sDatos : std::string(ZV_CARPETA_COMPILACION) + "/DATOS") + "/BIBLIA";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(gsCarpetaDatos + "/" + csFicheroTexto, ec)) {
    std::fprintf(stderr, "Sin datos en %s (ZV_DATOS): no se mide el dibujo de resultados.\n", gsCarpetaDatos.c_str());
    return false;
  }
  const auto us = benchmark::kMicrosecond;
  benchmark::RegisterBenchmark("MostrarResultado/primera_tora", BM_MostrarResultado1)->Unit(us);
  benchmark::RegisterBenchmark("MostrarResultado/palabras", BM_MostrarResultado3, "AB AM BEN BAT IOM SHEM OR MAIM ESH RUAJ",
                               int16_t{0})
      ->Unit(us);
  benchmark::RegisterBenchmark("MostrarResultado/tema_1", BM_MostrarResultado3, nullptr, int16_t{1})->Unit(us);
  return true;
}

const bool gbRegistradas = registrar();

}  // namespace
