/*
 * Starts the graphical program: it ends with gnSinSesionGrafica's code when no graphical session
 * is found, then shows the presentation window and runs the event loop until it ends.
 */
#include <QApplication>

#include "plataforma/qt/lista.h"
#include "plataforma/qt/menu_contextual.h"
#include "plataforma/qt/sesion_grafica.h"
#include "plataforma/qt/teclas_retenidas.h"
#include "plataforma/qt/traduccion_qt.h"
#include "plataforma/rutas.h"
#include "ventanas/CuadrosQt.h"
#include "ventanas/frmPresentacion.h"

int main(int argc, char* argv[]) {
  if (!gbHaySesionGrafica(argc, argv)) return gnSinSesionGrafica();
  VigilanciaArranqueQt vigilancia(argc, argv);
  QApplication app(argc, argv);
  vigilancia.terminar();
  gbTraducirQt(&app);
  gActivarMenuContextualTeclado(&app);
  gbIniciarTeclasRetenidas(&app);
  gActivarListasSinTeclasDeOrden(&app);
  // This comes after QApplication is made, since applicationDirPath reads the running application.
  gFijarCarpetaPrograma(QCoreApplication::applicationDirPath().toStdString());
  gInstalarCuadrosQt();
  (new frmPresentacion)->show();
  return app.exec();
}
