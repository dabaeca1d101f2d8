// The second search on the real letter text, over 10000 first-search matches: word lists and
// a theme. Counters: results stored and pumps of the event loop per second of search.
//
// The data folder is ZV_DATOS, or DATOS in the build folder; without its letter text these
// benchmarks are not registered and a note says so.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "busqueda/basBusquedas.h"
#include "busqueda/terminos.h"
#include "carpeta_biblia.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/cuadros.h"
#include "plataforma/ficheros.h"
#include "plataforma/rutas.h"

namespace {

std::string gsCarpetaDatosBiblia;
std::unique_ptr<CarpetaBiblia> gpCarpeta;
int64_t glLongitudTexto = 0;

// What the main window's load leaves, once, before the first benchmark runs.
void preparar() {
  if (gpCarpeta) return;
  gpCarpeta = std::make_unique<CarpetaBiblia>(gsCarpetaDatosBiblia);
  const std::string sTexto = gsRutaPrograma(std::string(csCarpetaBiblia) + "\\" + csFicheroTexto);
  glLongitudTexto = glLongitudRuta(sTexto);
  gdLongitudTexto = static_cast<double>(glLongitudTexto);
  gRellenarTemas();
  // The searches' warnings are answered silently.
  gFijarRespondedorCuadros([](IconoCuadro, BotonesCuadro eBotones, const std::string&, const std::string&) {
    return eBotones == BotonesCuadro::ReintentarCancelar ? cnRespuestaCancelar : cnRespuestaAceptar;
  });
}

// 10000 matches of a four-letter term spread over the whole text, one in eight at a skip
// below 41 (the term along the middle row), the others down the middle column.
void coincidenciasRepartidas() {
  gsBusquedaHebAltSE1 = "\xFA\xE5\xF8\xE4";
  gnCoincidencias1 = cnMaxCoincidencias;
  uint64_t x = 88172645463325252ULL;
  for (size_t i = 1; i <= cnMaxCoincidencias; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    const int64_t salto = i % 8 == 0 ? 1 + static_cast<int64_t>(x % 13) : 41 + static_cast<int64_t>(x % 9960);
    const int64_t posicion = 1 + static_cast<int64_t>((x >> 20) % static_cast<uint64_t>(glLongitudTexto - 3 * salto));
    gaCoincidencias1[i] = {static_cast<double>(posicion), static_cast<double>(salto)};
  }
}

// Runs the search on the matches in place; the time is that of whole searches.
void medir(benchmark::State& estado, void (*fBuscar)()) {
  const uint64_t lBombeos = glBombeos();
  for (auto _ : estado) {
    gnPaso = 4;
    fBuscar();
  }
  estado.counters["resultados"] = gnCoincidencias3;
  estado.counters["bombeos"] = benchmark::Counter(static_cast<double>(glBombeos() - lBombeos), benchmark::Counter::kIsRate);
}

void BM_SegundaBusquedaPalabras(benchmark::State& estado, const char* sPalabras, const char* sFecha) {
  preparar();
  gReiniciarCeder();
  coincidenciasRepartidas();
  gnTipoBusqueda = 0;
  const std::string sAviso = gsTraducirTerminos3(csModoLatino, sPalabras, sFecha);
  if (!sAviso.empty()) {
    estado.SkipWithError(sAviso.c_str());
    return;
  }
  estado.counters["palabras"] = gnPalabras3;
  medir(estado, gBuscar3);
}

void BM_SegundaBusquedaTema(benchmark::State& estado, int16_t nTema) {
  preparar();
  gReiniciarCeder();
  coincidenciasRepartidas();
  gnTipoBusqueda = 0;
  gnTema = nTema;
  medir(estado, gBuscarTem3);
}

// The matches of a real first search, when the first search can give them.
void BM_SegundaBusquedaTrasPrimera(benchmark::State& estado, const char* sTermino, const char* sPalabras) {
  preparar();
  gReiniciarCeder();
  gnTipoBusqueda = 0;
  gdDistanciaMaxima = 10000;
  if (!gsTraducirTerminos1(csModoLatino, sTermino).empty() ||
      !gsTraducirTerminos3(csModoLatino, sPalabras, "").empty()) {
    estado.SkipWithError("términos rechazados");
    return;
  }
  gnPaso = 2;
  gBuscar1();
  if (gnCoincidencias1 == 0) {
    estado.SkipWithError("la primera búsqueda no ha dado coincidencias");
    return;
  }
  estado.counters["primera"] = gnCoincidencias1;
  medir(estado, gBuscar3);
}

// Registered while the program starts, only when the letter text is there.
bool registrar() {
  const char* sDatos = std::getenv("ZV_DATOS");
  gsCarpetaDatosBiblia = (sDatos && *sDatos ? sDatos : std::string(ZV_CARPETA_COMPILACION) + "/DATOS") + "/BIBLIA";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(gsCarpetaDatosBiblia + "/" + csFicheroTexto, ec)) {
    std::fprintf(stderr, "Sin datos en %s (ZV_DATOS): no se mide la segunda búsqueda.\n", gsCarpetaDatosBiblia.c_str());
    return false;
  }

  const auto ms = benchmark::kMillisecond;
  // Ten short words, up to the 30 letters allowed; most windows hold several of them.
  benchmark::RegisterBenchmark("SegundaBusqueda/diez_palabras", BM_SegundaBusquedaPalabras,
                               "AB AM BEN BAT IOM SHEM OR MAIM ESH RUAJ", "")
      ->Unit(ms);
  // Ten words of three letters: each window tries word after word.
  benchmark::RegisterBenchmark("SegundaBusqueda/diez_de_tres", BM_SegundaBusquedaPalabras,
                               "BRA ELH IOM ISR LEV MLK NBI ABR DBR SPR", "")
      ->Unit(ms);
  benchmark::RegisterBenchmark("SegundaBusqueda/moshe_aaron_5763", BM_SegundaBusquedaPalabras, "MOSHE AARON", "5763")
      ->Unit(ms);
  benchmark::RegisterBenchmark("SegundaBusqueda/tema_1", BM_SegundaBusquedaTema, int16_t{1})->Unit(ms);
  benchmark::RegisterBenchmark("SegundaBusqueda/tema_9", BM_SegundaBusquedaTema, int16_t{9})->Unit(ms);
  benchmark::RegisterBenchmark("SegundaBusqueda/tras_primera_tora", BM_SegundaBusquedaTrasPrimera, "TORA",
                               "AB AM BEN BAT IOM SHEM OR MAIM ESH RUAJ")
      ->Unit(ms);
  return true;
}

const bool gbRegistradas = registrar();

}  // namespace
