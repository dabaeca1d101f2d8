// The layout of the main window, its minimum size and the switch of the lower panels.
#include <QComboBox>
#include <algorithm>
#include <QEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTimer>

#include "hebreo/basVariables.h"
#include "plataforma/qt/twips.h"
#include "ventanas/frmPrincipal.h"

namespace {
// Smallest outer size of the window.
constexpr int cnAnchoMinimo = 11000;
constexpr int cnAltoMinimo = 8000;
// The room the design leaves right of the step frames' last button (the gap between two of them).
constexpr int cnMargenBotonesPaso = 105;
}  // namespace

void frmPrincipal::resizeEvent(QResizeEvent* pEvento) {
  QMainWindow::resizeEvent(pEvento);
  Form_Resize();
}

void frmPrincipal::changeEvent(QEvent* pEvento) {
  QMainWindow::changeEvent(pEvento);
  if (pEvento->type() == QEvent::WindowStateChange) Form_Resize();
}

void frmPrincipal::Form_Resize() {
  if (isMinimized()) return;
  // The frame around the client area, known once the window is on screen.
  const QSize marco = frameGeometry().size() - size();
  // Wide enough for the step frames' buttons to stay whole: the exit button of every frame
  // stands where cmdSalir1 does, the last in its row.
  const int nAnchoPasos = fraPaso1->x() + cmdSalir1->x() + cmdSalir1->width() + gnPixeles(cnMargenBotonesPaso);
  setMinimumSize(std::max(gnPixeles(cnAnchoMinimo) - marco.width(), nAnchoPasos),
                 gnPixeles(cnAltoMinimo) - marco.height());
  // A maximised window keeps the size the system gives it.
  if (!isMaximized() && !isFullScreen()) {
    const QSize minimo = size().expandedTo(minimumSize());
    if (minimo != size()) resize(minimo);
  }
  ColocarControles();
}

void frmPrincipal::ColocarControles() {
  if (isMinimized()) return;
  const int W = gnTwips(width());
  const int H = gnTwips(height());
  const int OW = gnTwips(frameGeometry().width());
  const int OH = gnTwips(frameGeometry().height());
  const int S = gnAlto(stbEstado);
  const int L = gnAlto(picLogo0);
  const int F = gnAlto(fraPaso1);
  const int T = gnArriba(fraPaso1);
  const int B = gnAlto(cboLibros);

  for (QFrame* pMarco : {fraPaso1, fraPaso2, fraPaso3, fraPaso4, fraPaso5}) gPonerAncho(pMarco, W + 100);

  gColocar(fraBiblia, 5, T + F + 5, W - 10, H - F - S - L);
  gColocar(lblLibros, 300, 300);
  gColocar(cboLibros, gnDerecha(lblLibros) + 200, 300);
  gColocar(lblCapituloLibro, gnDerecha(cboLibros) + 200, 300);
  gColocar(cboCapituloLibro, gnDerecha(lblCapituloLibro) + 200, 300);
  gColocar(lblIdiomaLibro, gnDerecha(cboCapituloLibro) + 200, 300);
  gColocar(cboIdiomaLibro, gnDerecha(lblIdiomaLibro) + 200, 300);
  gColocar(txtBibliaEsp, 300, B + 400, OW - 800, OH - F - S - B - 3500);
  txtBibliaHeb->setGeometry(txtBibliaEsp->geometry());

  gColocar(fraResultados, 5, T + F + 5, W - 10, H - F - S - L);
  gColocar(lblCuentaResultados, 200, 300);
  gColocar(lblDistanciaResultados, 200, 1000);
  // Low windows would raise "Siguiente" into "Guardar" above it: it stays 100 twips below.
  const int nArribaBotones = std::max(OH - F - S - B - gnAlto(cmdAnteriorResultado) - 2800,
                                      300 + gnAlto(cmdImprimirResultado) + 100 + gnAlto(cmdGuardarResultado) + 100);
  gColocar(cmdAnteriorResultado, 200, nArribaBotones);
  gColocar(flxResultados, gnDerecha(cmdAnteriorResultado) + 100, 300,
           OW - gnAncho(cmdAnteriorResultado) - gnAncho(cmdSiguienteResultado) - 200 - 600,
           gnAbajo(cmdAnteriorResultado) - 300);
  gColocar(cmdSiguienteResultado, gnDerecha(flxResultados) + 100, nArribaBotones);
  gColocar(cmdImprimirResultado, gnDerecha(flxResultados) + 100, 300);
  gColocar(cmdGuardarResultado, gnDerecha(flxResultados) + 100, gnAbajo(cmdImprimirResultado) + 100);

  gColocar(fraBuscando, 0, T + F - 10, W + 10, H - F - L - S);
  gColocar(imgFondo, -10, -10, OW + 10, OH - gnAlto(imgRefFondo));

  gPonerAncho(picLogo0, W);
  gPonerIzquierda(picLogo1, gnAncho(picLogo0) - gnAncho(picLogo1));
}

void frmPrincipal::MostrarMarco(const std::string& sMarco) {
  ColocarControles();
  if (sMarco == "Biblia") {
    tmrBuscandoAnimado->stop();
    tmrIlus->stop();
    fraResultados->hide();
    fraBuscando->hide();
    fraBiblia->show();
  } else if (sMarco == "Buscando") {
    gnSegundosIlus = 0;
    tmrBuscandoAnimado->start();
    tmrIlus->start();
    fraResultados->hide();
    fraBiblia->hide();
    fraBuscando->show();
  } else if (sMarco == "Resultados") {
    tmrBuscandoAnimado->stop();
    tmrIlus->stop();
    fraBuscando->hide();
    fraBiblia->hide();
    fraResultados->show();
  }
}

void frmPrincipal::TraerFranjaLogoAlFrente() {
  picLogo0->raise();
  picLogo1->raise();
  lblLogo1->raise();
}

void frmPrincipal::PonerBotonCancelar(QPushButton* pBoton) { gPonerBotonCancelar(this, pBoton); }

QFrame* frmPrincipal::MarcoDePaso(int16_t nPaso) const {
  switch (nPaso) {
    case 1: return fraPaso1;
    case 2: return fraPaso2;
    case 3: return fraPaso3;
    case 4: return fraPaso4;
    case 5: return fraPaso5;
    default: return nullptr;
  }
}
