#include <QApplication>

#include "plataforma/rutas.h"
#include "ventanas/CuadrosQt.h"
#include "ventanas/frmPresentacion.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  gFijarCarpetaPrograma(QCoreApplication::applicationDirPath().toStdString());
  gInstalarCuadrosQt();
  (new frmPresentacion)->show();
  return app.exec();
}
