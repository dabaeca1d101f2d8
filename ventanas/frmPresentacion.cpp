/*
 * Shows the splash image centred on the primary screen and waits one timer interval. Timer1_Timer
 * then opens either the help start page or the main window, according to the AYUDA/STARTUP setting
 * (missing means "S"). Finally it closes the window, which deletes itself because of
 * WA_DeleteOnClose.
 */
#include "ventanas/frmPresentacion.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "consulta/frmAyuda.h"
#include "hebreo/basInis.h"
#include "plataforma/qt/imagenes.h"
#include "plataforma/qt/twips.h"
#include "ventanas/Principal.h"

namespace {
constexpr int cnEsperaMs = 4000;
}

frmPresentacion::frmPresentacion()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmPresentacion"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(gIconoPrograma());
  gDimensionar(this, 5985, 6000);
  auto* pImagen = new QLabel(this);
  pImagen->setObjectName(QStringLiteral("imgPresentacion"));
  pImagen->setPixmap(gImagenPresentacion());
  pImagen->setScaledContents(true);
  // The image is sized to the window after gDimensionar, so it covers the whole splash.
  pImagen->setGeometry(rect());
  if (const QScreen* pPantalla = QGuiApplication::primaryScreen()) {
    QRect zona = geometry();
    zona.moveCenter(pPantalla->availableGeometry().center());
    move(zona.topLeft());
  }
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(cnEsperaMs);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1->start();
}

void frmPresentacion::Timer1_Timer() {
  // Stopped first so that it cannot fire again while the next window is being opened.
  Timer1->stop();
  if (gsLeerIniLocal("AYUDA", "STARTUP", std::string("S")) == "S") {
    MostrarAyuda(0, true, true);
  } else {
    gMostrarPrincipal();
  }
  close();
}
