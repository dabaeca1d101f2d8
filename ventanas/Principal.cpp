#include "ventanas/Principal.h"

#include <QGuiApplication>
#include <QScreen>

#include "ventanas/frmPrincipal.h"

namespace {
// The main window is loaded once per run; after it has closed nothing loads it again.
bool gbCargada = false;
}  // namespace

QWidget* gpCargarPrincipal() {
  if (frmPrincipal* p = frmPrincipal::instancia()) return p;
  if (gbCargada) return nullptr;
  gbCargada = true;
  auto* p = new frmPrincipal;
  // Its restored place is centred on the screen.
  if (const QScreen* pPantalla = QGuiApplication::primaryScreen()) {
    QRect zona = p->geometry();
    zona.moveCenter(pPantalla->availableGeometry().center());
    p->move(zona.topLeft());
  }
  p->Form_Load();
  return p;
}

void gMostrarPrincipal() {
  QWidget* p = gpCargarPrincipal();
  if (!p) return;
  p->showMaximized();
  p->raise();
  p->activateWindow();
}
