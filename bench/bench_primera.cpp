// The first search on the real letter text: the program's search (gBuscar1, whole runs with
// its files, progress and yields) beside the pair-by-pair walk of its rules.
//
// The data folder is ZV_DATOS (a DATOS folder, holding BIBLIA/PENTA.H) or, by default, the
// build folder's DATOS. Without it these benchmarks are not registered.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "busqueda/basBusquedas.h"
#include "busqueda/comprobar_datos.h"
#include "busqueda/recorrido_primera.h"
#include "carpeta_biblia.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "primera_literal.h"

namespace {

namespace fs = std::filesystem;

struct Termino {
  const char* nombre;
  const char* letras;  // display order, as gsBusquedaHebAltSE1 holds them
  double nivel;
};

// Heavy: six common letters, the whole walk at the highest level (no 10000 cap). Light: a
// term of rarer letters, and a short one that reaches the cap early.
const Termino terminos[] = {
    {"yhvhvy_6_10000", "\xE9\xE5\xE4\xE5\xE4\xE9", 10000},
    {"hvyalr_6_10000", "\xE4\xE5\xE9\xE0\xEC\xF8", 10000},
    {"vyhalT_6_10000", "\xE5\xE9\xE4\xE0\xEC\xFA", 10000},
    {"wlvm_4_10000", "\xF9\xEC\xE5\xEE", 10000},
    {"cdq_3_5000", "\xF6\xE3\xF7", 5000},
    {"yhv_3_10000", "\xE9\xE5\xE4", 10000},
    {"mwh_3_1000", "\xEE\xF9\xE4", 1000},
};

fs::path carpetaBiblia() {
  const char* sDatos = std::getenv("ZV_DATOS");
  return fs::path(sDatos && *sDatos ? sDatos : ZV_CARPETA_COMPILACION "/DATOS") / "BIBLIA";
}

std::vector<Coincidencia1> buscar(const Termino& t) {
  // Pointed at the data when the first search runs, never before main().
  static const CarpetaBiblia carpeta(carpetaBiblia().string());
  gsBusquedaHebAltSE1 = t.letras;
  gdDistanciaMaxima = t.nivel;
  gnPaso = 2;
  gBuscar1();
  return {gaCoincidencias1.begin() + 1, gaCoincidencias1.begin() + 1 + gnCoincidencias1};
}

bool iguales(const std::vector<Coincidencia1>& a, const std::vector<Coincidencia1>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Coincidencia1& x, const Coincidencia1& y) {
    return x.posicion == y.posicion && x.salto == y.salto;
  });
}

const DatosPrimera& datos() {
  static const DatosPrimera d = gCargarDatosPrimera(carpetaBiblia().string());
  return d;
}

void BM_Buscar1(benchmark::State& estado, const Termino& t) {
  gReiniciarCeder();
  const uint64_t lBombeosAntes = glBombeos();
  std::vector<Coincidencia1> v;
  for (auto _ : estado) v = buscar(t);
  estado.counters["coincidencias"] = static_cast<double>(v.size());
  estado.counters["bombeos_por_s"] =
      benchmark::Counter(static_cast<double>(glBombeos() - lBombeosAntes), benchmark::Counter::kIsRate);
  // The program's search must find what the rules' walk finds.
  if (!iguales(v, gRecorridoLiteral(datos(), t.letras, t.nivel, gsEquivalencias).coincidencias))
    estado.SkipWithError("distinto del recorrido por pares");
}

// The same search in a new primera_busqueda process each time, as a user's first search
// meets it: nothing of the program in memory yet. The time is the search's own, as the process
// prints it; proceso_ms is the whole process, its start and end included.
void BM_Buscar1ProcesoNuevo(benchmark::State& estado, const Termino& t) {
  std::string sHex;
  for (const char c : std::string(t.letras)) {
    char s[3];
    std::snprintf(s, sizeof s, "%02x", static_cast<uint8_t>(c));
    sHex += s;
  }
  const std::string sOrden = std::string("'") + ZV_PRIMERA_BUSQUEDA + "' '" + carpetaBiblia().string() + "' " +
                             std::to_string(static_cast<long>(t.nivel)) + " " + sHex;
  double dProcesoMs = 0;
  int nCuenta = 0;
  for (auto _ : estado) {
    const auto t0 = std::chrono::steady_clock::now();
    FILE* f = popen(sOrden.c_str(), "r");
    char sLinea[256] = {};
    const bool bLeida = f && std::fgets(sLinea, sizeof sLinea, f);
    const int nEstado = f ? pclose(f) : -1;
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - t0;
    double dBusquedaMs = 0;
    if (!bLeida || nEstado != 0 || std::sscanf(sLinea, "term %*s count %d ms %lf", &nCuenta, &dBusquedaMs) != 2) {
      estado.SkipWithError(("no se pudo ejecutar " + sOrden).c_str());
      return;
    }
    estado.SetIterationTime(dBusquedaMs / 1000);
    dProcesoMs += ms.count();
  }
  estado.counters["coincidencias"] = nCuenta;
  estado.counters["proceso_ms"] = dProcesoMs / static_cast<double>(estado.iterations());
}

void BM_RecorridoLiteral(benchmark::State& estado, const Termino& t) {
  const DatosPrimera& d = datos();
  size_t n = 0;
  for (auto _ : estado) n = gRecorridoLiteral(d, t.letras, t.nivel, gsEquivalencias).coincidencias.size();
  estado.counters["coincidencias"] = static_cast<double>(n);
}

std::vector<int32_t> posiciones(const std::vector<uint8_t>& bytes) {
  std::vector<int32_t> v(bytes.size() / 4);
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t b = 0; b < 4; ++b) v[i] = static_cast<int32_t>(static_cast<uint32_t>(v[i]) | uint32_t{bytes[4 * i + b]} << (8 * b));
  return v;
}

// Only the rows of the walk, with the vector loop of one kind: what a processor without the
// widest kind would take.
void BM_Filas(benchmark::State& estado, const Termino& t, NucleoSimd eNucleo) {
  if (!gbNucleoDisponible(eNucleo)) {
    estado.SkipWithError("este procesador no lo tiene");
    return;
  }
  const DatosPrimera& d = datos();
  const std::string sTermino = gRecorridoLiteral(d, t.letras, -1, gsEquivalencias).sTermino;  // after the cost choice
  const auto vFilas = posiciones(d.ficherosLetra.at(static_cast<uint8_t>(sTermino[0])));
  std::vector<Coincidencia1> v;
  const RecorridoPrimera filas(sTermino, Registros(d.ficherosLetra.at(static_cast<uint8_t>(sTermino[1]))), *d.texto,
                               t.nivel, gsEquivalencias, eNucleo);
  for (auto _ : estado) {
    v.clear();
    for (const int32_t p1 : vFilas) filas.coincidenciasFila(p1, v);
  }
  estado.counters["coincidencias"] = static_cast<double>(v.size());
}

// The check every search makes of its data before the walk: the letter text, and the files
// of the term's first two letters (for the heaviest term, the two most frequent letters).
void BM_ComprobarDatos(benchmark::State& estado, const Termino& t) {
  const DatosPrimera& d = datos();
  const std::string sTermino = gRecorridoLiteral(d, t.letras, -1, gsEquivalencias).sTermino;  // after the cost choice
  const auto& bytes1 = d.ficherosLetra.at(static_cast<uint8_t>(sTermino[0]));
  const auto& bytes2 = d.ficherosLetra.at(static_cast<uint8_t>(sTermino[1]));
  size_t n = 0;
  for (auto _ : estado) {
    gComprobarTextoLetras(*d.texto, "PENTA.H");
    gComprobarPosiciones(bytes1, sTermino[0], *d.texto, "1");
    gComprobarPosiciones(bytes2, sTermino[1], *d.texto, "2");
    n = bytes1.size() / 4 + bytes2.size() / 4;
    benchmark::DoNotOptimize(n);
  }
  estado.counters["registros"] = static_cast<double>(n);
}

void BM_ComprobarTexto(benchmark::State& estado) {
  const DatosPrimera& d = datos();
  for (auto _ : estado) {
    gComprobarTextoLetras(*d.texto, "PENTA.H");
    benchmark::ClobberMemory();
  }
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(d.texto->size()));
}

const bool gbRegistrados = [] {
  if (!fs::is_regular_file(carpetaBiblia() / "PENTA.H")) {
    std::fprintf(stderr, "Sin datos en %s (ZV_DATOS): no se miden las búsquedas.\n", carpetaBiblia().c_str());
    return false;
  }
  for (const Termino& t : terminos) {
    benchmark::RegisterBenchmark((std::string("BM_Buscar1/") + t.nombre).c_str(), BM_Buscar1, t)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("BM_Buscar1ProcesoNuevo/") + t.nombre).c_str(), BM_Buscar1ProcesoNuevo, t)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(20);
    benchmark::RegisterBenchmark((std::string("BM_RecorridoLiteral/") + t.nombre).c_str(), BM_RecorridoLiteral, t)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::RegisterBenchmark("BM_ComprobarTexto", BM_ComprobarTexto)->Unit(benchmark::kMicrosecond);
  for (const Termino& t : {terminos[0], terminos[6]})
    benchmark::RegisterBenchmark((std::string("BM_ComprobarDatos/") + t.nombre).c_str(), BM_ComprobarDatos, t)
        ->Unit(benchmark::kMicrosecond);
  const std::pair<const char*, NucleoSimd> nucleos[] = {{"portable", NucleoSimd::Portable},
                                                        {"sse2", NucleoSimd::Sse2},
                                                        {"avx2", NucleoSimd::Avx2},
                                                        {"avx512", NucleoSimd::Avx512}};
  for (const auto& [sNombre, eNucleo] : nucleos)
    benchmark::RegisterBenchmark((std::string("BM_Filas/") + terminos[0].nombre + "/" + sNombre).c_str(), BM_Filas,
                                 terminos[0], eNucleo)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
