// The time of a printed page written to PDF, from "Aceptar" in the print dialog to the
// confirmation, and of one record appended to the report file.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "PrincipalSimulada.h"
#include "hebreo/basVariables.h"
#include "plataforma/cuadros.h"
#include "plataforma/qt/boton_imagen.h"
#include "resultados/basImprimir.h"
#include "resultados/frmImpresora.h"
#include "resultados/impresora.h"
#include "ventanas/basInforme.h"

namespace {

// The step-5 page of a three-word search, the grid full of letters and some of them coloured.
void Preparar(PrincipalSimulada& v) {
  v.ponerTermino("MOSHE", "\xE4\xF9\xEE");
  v.ponerPalabras({"<Fecha: 5763>", "PAZ", "AMOR"}, {"\xF8\xE5\xEE\xE0", "\xE6\xF4", "\xE2\xF1\xFA\xE4"});
  v.ponerEstado(QStringLiteral("La probabilidad de que este resultado sea casual es de 1 entre 2.345.678"));
  std::string sPano;
  for (int k = 0; k < 1271; ++k) sPano += static_cast<char>(0xE0 + (k * 7) % 27);
  v.ponerPano(sPano);
  for (int k = 600; k < 700; k += 7) v.colorearCelda(k, QColor(0, 255, 0));
  gnPaso = 5;
  gsModo3 = "L";
  gnPalabras3 = 3;
}

void BM_PaginaPdf(benchmark::State& estado) {
  // A home folder as a user's, with a settings folder: an empty one would not be used.
  QTemporaryDir casa;
  QDir().mkpath(casa.path() + QStringLiteral("/.config"));
  qputenv("HOME", casa.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (casa.path() + QStringLiteral("/.config")).toLocal8Bit());
  gFijarFabricaImpresora([] { return gpCrearImpresoraPdf(); });
  gnColorImpresion = estado.range(0) == 0 ? 2 : 1;
  gnResolucionImpresion = static_cast<int16_t>(estado.range(1));
  PrincipalSimulada v;
  Preparar(v);
  QElapsedTimer reloj;
  double dSegundos = 0;
  gFijarRespondedorCuadros([&](IconoCuadro, BotonesCuadro, const std::string&, const std::string&) -> int16_t {
    dSegundos = reloj.nsecsElapsed() / 1e9;
    return cnRespuestaAceptar;
  });
  for (auto _ : estado) {
    QTimer::singleShot(0, [&reloj] {
      if (auto* d = dynamic_cast<frmImpresora*>(QApplication::activeModalWidget())) {
        reloj.start();
        d->cmdAceptar->click();
      }
    });
    gImprimirPano(v.flxResultados, "Zarvelin", 5);
    estado.SetIterationTime(dSegundos);
  }
  gFijarRespondedorCuadros(nullptr);
  gFijarFabricaImpresora(nullptr);
}
// Colour (0) or grey (1), and the resolution.
BENCHMARK(BM_PaginaPdf)->Args({0, 300})->Args({1, 300})->Args({0, 600})->UseManualTime()->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_RegistroGuardado(benchmark::State& estado) {
  QTemporaryDir casa;
  QDir().mkpath(casa.path() + QStringLiteral("/.config"));
  qputenv("HOME", casa.path().toLocal8Bit());
  gReiniciarVariables();
  gsBusquedaEsp1 = "MOSHE";
  gnCoincidencias1 = 1234;
  gnPaso = 5;
  gnPalabras3 = 3;
  gsPalabrasEsp3[1] = "<Fecha: 5763>";
  gsPalabrasEsp3[2] = "PAZ";
  gsPalabrasEsp3[3] = "AMOR";
  gnCoincidencias3 = 12;
  gFijarRespondedorCuadros([](IconoCuadro, BotonesCuadro, const std::string&, const std::string&) -> int16_t {
    return cnRespuestaAceptar;
  });
  for (auto _ : estado) gGuardarInforme();
  gFijarRespondedorCuadros(nullptr);
}
BENCHMARK(BM_RegistroGuardado)->Unit(benchmark::kMicrosecond);

}  // namespace
