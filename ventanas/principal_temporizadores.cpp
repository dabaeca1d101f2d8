// The three timers of the main window: the random letters of the search panel, the slideshow
// behind them and the usage clock of status panel 4.
#include <QPixmap>
#include <QTimer>
#include <random>

#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/formatos_numero.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/reloj.h"
#include "plataforma/rutas.h"
#include "ventanas/frmPrincipal.h"

namespace {

constexpr int cnGruposAnimacion = 3;
constexpr int cnLetrasPorGrupo = 15;
constexpr int16_t cnIlustraciones = 36;
constexpr int16_t cnFallosTolerados = 3;

// Never seeded: every run shows the same sequence, which does not matter for an animation.
double gdAzar() {
  static std::minstd_rand generador;
  static std::uniform_real_distribution<double> reparto(0.0, 1.0);
  return reparto(generador);
}

}  // namespace

void frmPrincipal::tmrBuscandoAnimado_Timer() {
  gCederEventos();
  std::string sTexto;
  for (int g = 0; g < cnGruposAnimacion; ++g) {
    gCederEventos();
    for (int i = 0; i < cnLetrasPorGrupo; ++i) {
      gCederEventos();
      // 224 to 250, rounded half to even: the two end letters come half as often.
      sTexto += static_cast<char>(gnConvertirAEntero(gdAzar() * 26 + 224));
    }
    sTexto += ' ';
  }
  lblBuscandoAnimado->setText(gsHebreoAPantalla(sTexto));
  gCederEventos();
}

void frmPrincipal::tmrIlus_Timer() {
  ++gnSegundosIlus;
  // Even pictures stay 20 seconds, odd ones 10.
  const int16_t nLimite = gnIlusActual % 2 == 0 ? 20 : 10;
  if (gnSegundosIlus < nLimite) return;
  gnSegundosIlus = 0;
  if (++gnIlusActual > cnIlustraciones) gnIlusActual = 1;
  const std::string sRuta =
      gsRutaPrograma(std::string(csCarpetaInfo) + "\\ILUS_" + gsFormatoCeros(gnIlusActual, 2) + ".BMP");
  if (gsBuscarFichero(sRuta).empty()) return;
  // A file that is not a readable picture leaves the picture on show, like a missing one.
  QPixmap imagen;
  if (imagen.load(QString::fromStdString(sRuta))) imgFondo->setPixmap(imagen);
}

void frmPrincipal::tmrTiempoUso_Timer() {
  gCederEventos();
  std::string sTexto;
  try {
    const auto lSegundos = static_cast<int64_t>(gdConvertirADoble(static_cast<double>(glSegundosReloj()) - gdInicioUso));
    if (lSegundos / 3600 >= 100) {
      sTexto = "100:00:00";
    } else {
      sTexto = gsFormatoCeros(lSegundos / 3600, 2) + ":" + gsFormatoCeros(lSegundos % 3600 / 60, 2) + ":" +
               gsFormatoCeros(lSegundos % 60, 2);
    }
  } catch (const std::exception&) {
    // A failed tick is silent; after the fourth the clock stops and keeps its last text.
    if (++gnErroresTiempoUso > cnFallosTolerados) tmrTiempoUso->stop();
    return;
  }
  panelEstado(4)->setText(QString::fromStdString(sTexto));
  gCederEventos();
}
