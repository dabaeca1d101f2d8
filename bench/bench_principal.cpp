// The main window, off screen, over the real data folder (ZV_DATOS, else build/DATOS): its
// load until it is shown, a chapter change in the reader, and the resident memory of the
// process with the window open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <fstream>
#include <string>

#include "carpeta_programa.h"
#include "plataforma/rutas.h"
#include "ventanas/frmPrincipal.h"

namespace {

// Resident memory of this process, in MB.
double MemoriaResidente() {
  std::ifstream f("/proc/self/status");
  std::string sLinea;
  while (std::getline(f, sLinea))
    if (sLinea.rfind("VmRSS:", 0) == 0) return std::stod(sLinea.substr(6)) / 1024.0;
  return 0;
}

void BM_CargaPrincipalHastaMostrada(benchmark::State& estado) {
  gFijarCarpetaPrograma(gsCarpetaProgramaBanco());
  for (auto _ : estado) {
    auto* p = new frmPrincipal;
    p->Form_Load();
    p->showMaximized();
    QCoreApplication::processEvents();
    estado.PauseTiming();
    delete p;
    QCoreApplication::processEvents();
    estado.ResumeTiming();
  }
  estado.counters["rss_MB"] = MemoriaResidente();
}
BENCHMARK(BM_CargaPrincipalHastaMostrada)->Unit(benchmark::kMillisecond);

// Chapter changes in the shown reader; the last chapter of Genesis reads its whole book file.
void BM_CambioDeCapitulo(benchmark::State& estado) {
  gFijarCarpetaPrograma(gsCarpetaProgramaBanco());
  auto* p = new frmPrincipal;
  p->Form_Load();
  p->showMaximized();
  QCoreApplication::processEvents();
  p->cboIdiomaLibro->setCurrentIndex(static_cast<int>(estado.range(0)));
  bool bUltimo = false;
  for (auto _ : estado) {
    bUltimo = !bUltimo;
    p->cboCapituloLibro->setCurrentIndex(bUltimo ? 49 : 0);
    QCoreApplication::processEvents();
  }
  estado.counters["rss_MB"] = MemoriaResidente();
  delete p;
}
BENCHMARK(BM_CambioDeCapitulo)->Arg(0)->Arg(1)->ArgName("idioma")->Unit(benchmark::kMillisecond);

}  // namespace
