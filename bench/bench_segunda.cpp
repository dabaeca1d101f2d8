// The second search on the real letter text, over 10000 first-search matches: word lists and
// themes, as whole searches and as the placement of words alone.
//
// SegundaBusqueda/...: whole searches (windows, placement, progress, yields), repeated in one
// process; ".../un_hilo" on the program's thread alone. Counters: processor time of a search,
// worker threads included ("cpu_ms"), results stored and pumps of the event loop per second.
// SegundaBusquedaProceso/...: a theme searched by segunda_busqueda in a fresh process each
// time (ZV_SEGUNDA_BUSQUEDA names another build's tool, to set the figures side by side).
// Colocacion/...: the placement in the windows of the first search of TORA at level 10000,
// the program's on one thread beside the former pair walk (pano_indexado.h), in one run: their
// times (thread CPU time, steady under a busy machine) and how many times faster the program's
// is ("veces"); then the whole search as the program runs it, worker threads included
// ("ms_busqueda", wall clock), and how many times faster it is than the former placement
// alone ("veces_busqueda"). The time shown is the program's placement, on the wall clock.
//
// The data folder is ZV_DATOS, or DATOS in the build folder; without its letter text these
// benchmarks are not registered and a note says so.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "busqueda/ayudantes_segunda.h"
#include "busqueda/basBusquedas.h"
#include "busqueda/colocacion_palabras.h"
#include "busqueda/terminos.h"
#include "carpeta_biblia.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "pano_indexado.h"
#include "plataforma/ceder.h"
#include "plataforma/cuadros.h"
#include "plataforma/ficheros.h"
#include "plataforma/rutas.h"
#include "resultados/basResultados.h"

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

// The matches of the first search of TORA at level 10000 (10000 of them), searched once.
void coincidenciasDeTora() {
  static std::vector<Coincidencia1> guardadas;
  static std::string sTermino;
  if (guardadas.empty()) {
    gnTipoBusqueda = cnTipoEstandar;
    gdDistanciaMaxima = 10000;
    if (!gsTraducirTerminos1(csModoLatino, "TORA").empty()) return;
    gnPaso = 2;
    gBuscar1();
    guardadas.assign(gaCoincidencias1.begin() + 1, gaCoincidencias1.begin() + 1 + gnCoincidencias1);
    sTermino = gsBusquedaHebAltSE1;
  }
  gsBusquedaHebAltSE1 = sTermino;
  gnCoincidencias1 = static_cast<int16_t>(guardadas.size());
  std::copy(guardadas.begin(), guardadas.end(), gaCoincidencias1.begin() + 1);
}

// The windows of those matches.
const std::vector<std::string>& ventanasDeTora() {
  static std::vector<std::string> v;
  if (v.empty()) {
    coincidenciasDeTora();
    const int16_t nFichero = gnAbrirFichero(gsRutaPrograma(std::string(csCarpetaBiblia) + "\\" + csFicheroTexto));
    for (int16_t i = 1; i <= gnCoincidencias1; ++i) {
      int16_t nInicio = 0, nSalto = 0;
      v.push_back(gsCalcularPanoCentrado(1, nFichero, gdLongitudTexto, i, nInicio, nSalto));
    }
    gCerrarFichero(nFichero);
  }
  return v;
}

// Processor time of the whole process, worker threads included, in seconds.
double dSegundosProceso() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Runs the search on the matches in place; the time is that of whole searches, "cpu_ms" the
// processor time of one search, worker threads included.
void medir(benchmark::State& estado, void (*fBuscar)()) {
  const uint64_t lBombeos = glBombeos();
  const double dCpu0 = dSegundosProceso();
  for (auto _ : estado) {
    gnPaso = 4;
    fBuscar();
  }
  estado.counters["cpu_ms"] = (dSegundosProceso() - dCpu0) * 1e3 / static_cast<double>(estado.iterations());
  estado.counters["resultados"] = gnCoincidencias3;
  estado.counters["bombeos"] = benchmark::Counter(static_cast<double>(glBombeos() - lBombeos), benchmark::Counter::kIsRate);
}

// The second-search words of a text typed in Latin letters; false (and the benchmark skipped) when rejected.
bool bPalabras(benchmark::State& estado, const char* sPalabras, const char* sFecha) {
  const std::string sAviso = gsTraducirTerminos3(csModoLatino, sPalabras, sFecha);
  if (!sAviso.empty()) estado.SkipWithError(sAviso.c_str());
  return sAviso.empty();
}

void BM_SegundaBusquedaPalabras(benchmark::State& estado, const char* sPalabras, const char* sFecha) {
  preparar();
  gReiniciarCeder();
  coincidenciasRepartidas();
  gnTipoBusqueda = cnTipoEstandar;
  if (!bPalabras(estado, sPalabras, sFecha)) return;
  estado.counters["palabras"] = gnPalabras3;
  medir(estado, gBuscar3);
}

void BM_SegundaBusquedaTema(benchmark::State& estado, int16_t nTema) {
  preparar();
  gReiniciarCeder();
  coincidenciasRepartidas();
  gnTipoBusqueda = cnTipoEstandar;
  gnTema = nTema;
  medir(estado, gBuscarTem3);
}

// After the first search of TORA: a word list (sPalabras) or a theme (nTema), with the worker
// threads the program starts (nAyudantes -1) or with nAyudantes of them.
void BM_SegundaBusquedaTrasTora(benchmark::State& estado, const char* sPalabras, int16_t nTema, int nAyudantes) {
  preparar();
  gFijarAyudantesSegunda(nAyudantes);
  struct Restaurar {
    ~Restaurar() { gFijarAyudantesSegunda(-1); }
  } restaurar;
  gReiniciarCeder();
  coincidenciasDeTora();
  if (gnCoincidencias1 == 0) {
    estado.SkipWithError("la primera búsqueda no ha dado coincidencias");
    return;
  }
  gnTipoBusqueda = cnTipoEstandar;
  gnTema = nTema;
  if (sPalabras && !bPalabras(estado, sPalabras, "")) return;
  medir(estado, sPalabras ? gBuscar3 : gBuscarTem3);
}

double dSegundosHilo() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The placement alone in the windows of TORA: the former pair walk, then the program's; both
// must give the same results and entries.
void BM_Colocacion(benchmark::State& estado, const char* sPalabras, int16_t nTema) {
  preparar();
  const std::vector<std::string>& ventanas = ventanasDeTora();
  gnTipoBusqueda = cnTipoEstandar;
  if (sPalabras && !bPalabras(estado, sPalabras, "")) return;
  auto& palabrasTema = gsTemas[static_cast<size_t>(nTema)][1];
  if (!sPalabras)
    for (auto& formas : palabrasTema) formas[3] = gsAlterarPalabra(formas[2], cnTipoEstandar);

  std::vector<std::string> referencia(ventanas.size()), nuevas(ventanas.size());
  double dReferencia = 0, dNueva = 0, dReferenciaReloj = 0, dBusqueda = 0;
  int64_t nHalladas = 0;
  bool bBusquedaIgual = true;
  using Reloj = std::chrono::steady_clock;
  const auto segundos = [](Reloj::time_point t0) { return std::chrono::duration<double>(Reloj::now() - t0).count(); };
  for (auto _ : estado) {
    nHalladas = 0;
    const auto inicioReferencia = Reloj::now();
    double d0 = dSegundosHilo();
    for (size_t i = 0; i < ventanas.size(); ++i)
      referencia[i] = std::to_string(sPalabras ? gnBuscarPalabrasPorPares(ventanas[i], gsPalabrasHebAlt3, gnPalabras3, referencia[i])
                                               : gnBuscarTemaPorPares(ventanas[i], palabrasTema, referencia[i])) +
                      referencia[i];
    const double d1 = dSegundosHilo();
    dReferenciaReloj += segundos(inicioReferencia);
    const auto inicio = Reloj::now();
    for (size_t i = 0; i < ventanas.size(); ++i) {
      const int16_t n = sPalabras ? gnBuscarPalabrasEnPano(ventanas[i], gsPalabrasHebAlt3, gnPalabras3, nuevas[i])
                                  : gnBuscarPalabrasEnPanoTem(ventanas[i], nTema, 1, nuevas[i]);
      nuevas[i] = std::to_string(n) + nuevas[i];
      nHalladas += sPalabras ? n == 1 : n > 0;
    }
    estado.SetIterationTime(segundos(inicio));
    dReferencia += d1 - d0;
    dNueva += dSegundosHilo() - d1;

    // The whole search as the program runs it, worker threads included, on the same matches.
    coincidenciasDeTora();
    gnTema = nTema;
    gnPaso = 4;
    const auto inicioBusqueda = Reloj::now();
    if (sPalabras)
      gBuscar3();
    else
      gBuscarTem3();
    dBusqueda += segundos(inicioBusqueda);
    bBusquedaIgual = bBusquedaIgual && gnCoincidencias3 == nHalladas;
  }
  if (nuevas != referencia || !bBusquedaIgual) {
    estado.SkipWithError("distinto de la colocación por pares");
    return;
  }
  const auto nVueltas = static_cast<double>(estado.iterations());
  estado.counters["ventanas"] = static_cast<double>(nHalladas);
  estado.counters["ms_referencia"] = dReferencia * 1e3 / nVueltas;
  estado.counters["ms_nueva"] = dNueva * 1e3 / nVueltas;
  estado.counters["veces"] = dReferencia / dNueva;
  // The whole search beside the former placement alone (wall clock; the former whole search
  // took longer still).
  estado.counters["ms_busqueda"] = dBusqueda * 1e3 / nVueltas;
  estado.counters["veces_busqueda"] = dReferenciaReloj / dBusqueda;
}

// The program's placement of a theme with the vector loops of one kind, without yields: what
// a processor without the widest kind would take.
void BM_ColocacionNucleo(benchmark::State& estado, int16_t nTema, NucleoSimd eNucleo) {
  if (!gbNucleoDisponible(eNucleo)) {
    estado.SkipWithError("este procesador no lo tiene");
    return;
  }
  preparar();
  const std::vector<std::string>& ventanas = ventanasDeTora();
  auto palabrasTema = gsTemas[static_cast<size_t>(nTema)][1];
  for (auto& formas : palabrasTema) formas[3] = gsAlterarPalabra(formas[2], cnTipoEstandar);
  PanoPreparado pano(eNucleo);
  std::string sEntradas;
  int64_t nHalladas = 0;
  for (auto _ : estado) {
    nHalladas = 0;
    for (const std::string& sPano : ventanas) {
      pano.preparar(sPano);
      nHalladas += gnColocarTema(pano, palabrasTema, sEntradas, [](uint32_t) { return false; }) > 0;
    }
  }
  estado.counters["ventanas"] = static_cast<double>(nHalladas);
}

// The command-line tool of this build, or the one ZV_SEGUNDA_BUSQUEDA names (another build's,
// to set the figures side by side).
std::string sHerramienta() {
  const char* s = std::getenv("ZV_SEGUNDA_BUSQUEDA");
  return s && *s ? s : std::string(ZV_CARPETA_COMPILACION) + "/segunda_busqueda";
}

// A theme after TORA at level 10000 in a fresh process of segunda_busqueda each time: the time
// is the second search's as the tool reports it (page faults and first use of memory
// included); "cpu_proceso_ms" the processor time of the whole process (start, first search
// and second search, worker threads included); nAyudantes -1: the program's own workers.
void BM_SegundaBusquedaProceso(benchmark::State& estado, int16_t nTema, int nAyudantes) {
  const std::string sRuta = sHerramienta();
  std::vector<std::string> argumentos = {sRuta, gsCarpetaDatosBiblia, "10000", "0", "TORA", "--tema", std::to_string(nTema)};
  if (nAyudantes >= 0) argumentos.insert(argumentos.end(), {"--ayudantes", std::to_string(nAyudantes)});
  std::vector<char*> argv;
  for (std::string& a : argumentos) argv.push_back(a.data());
  argv.push_back(nullptr);
  double dCpu = 0;
  for (auto _ : estado) {
    int tubo[2];
    if (pipe(tubo) != 0) {
      estado.SkipWithError("sin tubería");
      return;
    }
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    pid_t pid = 0;
    const int nError = posix_spawn(&pid, sRuta.c_str(), &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    std::string sSalida;
    char buffer[256];
    for (ssize_t n; nError == 0 && (n = read(tubo[0], buffer, sizeof buffer)) > 0;) sSalida.append(buffer, static_cast<size_t>(n));
    close(tubo[0]);
    int nEstado = 0;
    rusage uso{};
    long long lMs = -1;
    if (nError != 0 || wait4(pid, &nEstado, 0, &uso) != pid || !WIFEXITED(nEstado) || WEXITSTATUS(nEstado) != 0 ||
        std::sscanf(sSalida.c_str(), "first %*d second %*d ms %lld", &lMs) != 1) {
      estado.SkipWithError(("no se ha podido ejecutar " + sRuta).c_str());
      return;
    }
    estado.SetIterationTime(static_cast<double>(lMs) * 1e-3);
    dCpu += static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
            static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) * 1e-6;
  }
  estado.counters["cpu_proceso_ms"] = dCpu * 1e3 / static_cast<double>(estado.iterations());
}

// Ten short words, up to the 30 letters allowed; most windows hold several of them.
constexpr const char* csDiezPalabras = "AB AM BEN BAT IOM SHEM OR MAIM ESH RUAJ";
// Ten words of three letters: each window tries word after word.
constexpr const char* csDiezDeTres = "BRA ELH IOM ISR LEV MLK NBI ABR DBR SPR";
// Longer words, which most windows do not hold.
constexpr const char* csLargas = "MOSHE AARON ISRAEL";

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
  benchmark::RegisterBenchmark("SegundaBusqueda/diez_palabras", BM_SegundaBusquedaPalabras, csDiezPalabras, "")->Unit(ms);
  benchmark::RegisterBenchmark("SegundaBusqueda/diez_de_tres", BM_SegundaBusquedaPalabras, csDiezDeTres, "")->Unit(ms);
  benchmark::RegisterBenchmark("SegundaBusqueda/moshe_aaron_5763", BM_SegundaBusquedaPalabras, "MOSHE AARON", "5763")
      ->Unit(ms);
  benchmark::RegisterBenchmark("SegundaBusqueda/tema_1", BM_SegundaBusquedaTema, int16_t{1})->Unit(ms);
  benchmark::RegisterBenchmark("SegundaBusqueda/tema_9", BM_SegundaBusquedaTema, int16_t{9})->Unit(ms);

  const std::pair<const char*, const char*> listas[] = {
      {"diez_palabras", csDiezPalabras}, {"diez_de_tres", csDiezDeTres}, {"largas", csLargas}};
  for (const auto& [sNombre, sPalabras] : listas) {
    benchmark::RegisterBenchmark((std::string("SegundaBusqueda/tora/") + sNombre).c_str(), BM_SegundaBusquedaTrasTora,
                                 sPalabras, int16_t{0}, -1)
        ->Unit(ms)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("Colocacion/tora/") + sNombre).c_str(), BM_Colocacion, sPalabras, int16_t{0})
        ->Unit(ms)
        ->UseManualTime();
  }
  for (int16_t nTema = 1; nTema <= cnTemas; ++nTema) {
    const std::string sTema = "tema_" + std::to_string(nTema);
    benchmark::RegisterBenchmark(("SegundaBusqueda/tora/" + sTema).c_str(), BM_SegundaBusquedaTrasTora, nullptr, nTema, -1)
        ->Unit(ms)
        ->UseRealTime();
    // On the program's thread alone.
    benchmark::RegisterBenchmark(("SegundaBusqueda/tora/" + sTema + "/un_hilo").c_str(), BM_SegundaBusquedaTrasTora,
                                 nullptr, nTema, 0)
        ->Unit(ms)
        ->UseRealTime();
    // Fresh processes, alone and with the program's workers.
    benchmark::RegisterBenchmark(("SegundaBusquedaProceso/tora/" + sTema + "/un_hilo").c_str(),
                                 BM_SegundaBusquedaProceso, nTema, 0)
        ->Unit(ms)
        ->UseManualTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark(("SegundaBusquedaProceso/tora/" + sTema).c_str(), BM_SegundaBusquedaProceso, nTema, -1)
        ->Unit(ms)
        ->UseManualTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark(("Colocacion/tora/" + sTema).c_str(), BM_Colocacion, nullptr, nTema)
        ->Unit(ms)
        ->UseManualTime();
  }
  const std::pair<const char*, NucleoSimd> nucleos[] = {
      {"portable", NucleoSimd::Portable}, {"sse2", NucleoSimd::Sse2}, {"avx2", NucleoSimd::Avx2}, {"avx512", NucleoSimd::Avx512}};
  for (const auto& [sNombre, eNucleo] : nucleos)
    benchmark::RegisterBenchmark((std::string("Colocacion/tora/tema_1/") + sNombre).c_str(), BM_ColocacionNucleo,
                                 int16_t{1}, eNucleo)
        ->Unit(ms);
  return true;
}

const bool gbRegistradas = registrar();

}  // namespace
