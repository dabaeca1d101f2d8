// The cost of one yield: it must be nearly free when it does not pump.
#include <benchmark/benchmark.h>

#include "plataforma/ceder.h"

static void BM_Ceder(benchmark::State& estado) {
  gReiniciarCeder();
  for (auto _ : estado) gCederEventos();
}
BENCHMARK(BM_Ceder);

BENCHMARK_MAIN();
