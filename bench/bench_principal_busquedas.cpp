// Searches run in the shown main window, as a click of "&Buscar" runs them, over the real data:
// how often the event loop is served meanwhile (pumps a second, and the longest time without
// one, from the click to the end) and how often the step's progress bar is painted, with how
// many different values.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <set>

#include "carpeta_programa.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/rutas.h"
#include "ventanas/frmPrincipal.h"

namespace {

// Paints of one progress bar and the values they showed.
class PinturasProgreso : public QObject {
 public:
  explicit PinturasProgreso(QProgressBar* pBarra) : m_pBarra(pBarra) { pBarra->installEventFilter(this); }
  ~PinturasProgreso() override { m_pBarra->removeEventFilter(this); }
  int pinturas = 0;
  std::set<int> valores;  // strictly between the minimum and the maximum

 protected:
  bool eventFilter(QObject* pObjeto, QEvent* pEvento) override {
    if (pObjeto == m_pBarra && pEvento->type() == QEvent::Paint) {
      ++pinturas;
      const int v = m_pBarra->value();
      if (v > m_pBarra->minimum() && v < m_pBarra->maximum()) valores.insert(v);
    }
    return false;
  }

 private:
  QProgressBar* m_pBarra;
};

// The pumps of the event loop during one search, and the longest stretch without one.
struct Bombeos {
  QElapsedTimer reloj;
  qint64 lUltimo = 0;
  qint64 lMayorHueco = 0;
  int nBombeos = 0;

  Bombeos() {
    reloj.start();
    gFijarBomba([this] {
      marcar();
      QCoreApplication::processEvents();
    });
  }
  ~Bombeos() { gFijarBomba(nullptr); }
  void marcar() {
    const qint64 l = reloj.nsecsElapsed();
    lMayorHueco = std::max(lMayorHueco, l - lUltimo);
    lUltimo = l;
    ++nBombeos;
  }
  // The end of the search closes the last stretch.
  double segundos() {
    const qint64 l = reloj.nsecsElapsed();
    lMayorHueco = std::max(lMayorHueco, l - lUltimo);
    return static_cast<double>(l) / 1e9;
  }
};

frmPrincipal* VentanaMostrada() {
  gFijarCarpetaPrograma(gsCarpetaProgramaBanco());
  auto* p = new frmPrincipal;
  p->Form_Load();
  p->resize(1280, 900);
  p->show();
  QCoreApplication::processEvents();
  return p;
}

// What the runs of one benchmark add up to; the counters give their averages and the longest
// stretch of any run.
struct Medidas {
  double dSegundos = 0;
  int nBombeos = 0;
  double dMayorHuecoMs = 0;
  int nPinturas = 0;
  int nValores = 0;
  int nRuns = 0;
  int nCuenta = 0;

  void anadir(double dSegundosRun, const Bombeos& bombeos, const PinturasProgreso& pinturas, int nCuentaRun) {
    dSegundos += dSegundosRun;
    nBombeos += bombeos.nBombeos;
    dMayorHuecoMs = std::max(dMayorHuecoMs, static_cast<double>(bombeos.lMayorHueco) / 1e6);
    nPinturas += pinturas.pinturas;
    nValores += static_cast<int>(pinturas.valores.size());
    ++nRuns;
    nCuenta = nCuentaRun;
  }
  void poner(benchmark::State& estado) const {
    if (nRuns == 0) return;
    estado.counters["bombeos_s"] = nBombeos / dSegundos;
    estado.counters["hueco_max_ms"] = dMayorHuecoMs;
    estado.counters["pinturas"] = static_cast<double>(nPinturas) / nRuns;
    estado.counters["valores"] = static_cast<double>(nValores) / nRuns;
    estado.counters["cuenta"] = nCuenta;
  }
};

// Clicks a "&Buscar" once per run and measures the search it starts; fVolver takes the wizard
// back to where the next run starts.
void MedirBusquedas(benchmark::State& estado, QPushButton* pBuscar, QProgressBar* pBarra, const int16_t& nCuenta,
                    const std::function<void()>& fVolver) {
  Medidas medidas;
  for (auto _ : estado) {
    PinturasProgreso pinturas(pBarra);
    Bombeos bombeos;
    pBuscar->click();
    const double dSegundos = bombeos.segundos();
    estado.PauseTiming();
    medidas.anadir(dSegundos, bombeos, pinturas, nCuenta);
    fVolver();
    QCoreApplication::processEvents();
    estado.ResumeTiming();
  }
  medidas.poner(estado);
}

// The heaviest first search of the measurements: six common letters at the highest level.
void BM_PrimeraBusquedaEnLaVentana(benchmark::State& estado) {
  frmPrincipal* p = VentanaMostrada();
  p->txtBusquedaEsp1->ponerTexto("YHVHVY");
  p->cmdAceptar1->click();
  MedirBusquedas(estado, p->cmdBuscar1, p->prgProgreso2, gnCoincidencias1, [p] { p->cmdAtras3->click(); });
  delete p;
}
BENCHMARK(BM_PrimeraBusquedaEnLaVentana)->Unit(benchmark::kMillisecond)->Iterations(5);

// A theme searched around the 10000 matches of SHALOM.
void BM_BusquedaTematicaEnLaVentana(benchmark::State& estado) {
  frmPrincipal* p = VentanaMostrada();
  p->txtBusquedaEsp1->ponerTexto("SHALOM");
  p->cmdAceptar1->click();
  p->cmdBuscar1->click();
  p->optBusquedaTematica3->setChecked(true);
  p->cboBusquedaTematica3->setCurrentIndex(static_cast<int>(estado.range(0)));
  MedirBusquedas(estado, p->cmdBuscar3, p->prgProgreso4, gnCoincidencias3, [p] {
    if (gnPaso == 5) p->cmdAtras5->click();
  });
  delete p;
}
BENCHMARK(BM_BusquedaTematicaEnLaVentana)->Arg(1)->Arg(9)->ArgName("tema")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
