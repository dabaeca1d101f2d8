// Pictures of the windows as a user sees them, for a person to look at: run under a real
// display (for instance Xvfb with QT_QPA_PLATFORM=xcb) with the data folder beside the
// executable: capturas_ventanas CARPETA_SALIDA.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "busqueda/basBusquedas.h"
#include "busqueda/terminos.h"
#include "hebreo/basVariables.h"
#include "resultados/basResultados.h"
#include "plataforma/qt/twips.h"
#include "ventanas/CuadrosQt.h"
#include "ventanas/Principal.h"
#include "ventanas/frmPresentacion.h"
#include "ventanas/frmPrincipal.h"

namespace {
void Esperar(int nMs) {
  QEventLoop bucle;
  QTimer::singleShot(nMs, &bucle, &QEventLoop::quit);
  bucle.exec();
}

void Guardar(QWidget* pVentana, const QString& sRuta) {
  Esperar(300);
  const QPixmap imagen = QGuiApplication::primaryScreen()->grabWindow(0);
  const QRect zona = pVentana->frameGeometry();
  imagen.copy(zona).save(sRuta);
  std::printf("%s\n", qPrintable(sRuta));
}
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  gInstalarCuadrosQt();
  const QString sSalida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("capturas");
  QDir().mkpath(sSalida);

  auto* pPresentacion = new frmPresentacion;
  pPresentacion->Timer1->stop();
  pPresentacion->show();
  Guardar(pPresentacion, sSalida + QStringLiteral("/presentacion.png"));
  pPresentacion->close();

  gMostrarPrincipal();
  auto* p = frmPrincipal::instancia();
  // Without a window manager (plain Xvfb) nothing maximises the window: give it the screen.
  const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
  Esperar(200);
  if (p->frameGeometry().size() != pantalla.size()) p->setGeometry(pantalla);
  Guardar(p, sSalida + QStringLiteral("/principal_paso1.png"));

  // The reader in Spanish, another book.
  p->findChild<QComboBox*>(QStringLiteral("cboIdiomaLibro"))->setCurrentIndex(1);
  p->findChild<QComboBox*>(QStringLiteral("cboLibros"))->setCurrentIndex(4);
  Guardar(p, sSalida + QStringLiteral("/principal_lector_espanol.png"));

  // The results panel filled through the engines' interface: a window of letters with a few
  // coloured cells, the distance, a status text with its picture.
  gnPaso = 3;
  p->CambiarPaso(2, 3);
  p->ocultarRejilla();
  for (int f = 0; f < 31; ++f)
    for (int c = 0; c < 41; ++c)
      p->ponerCelda(f, c, std::string(1, static_cast<char>(0xE0 + (f * 7 + c * 3) % 27)), 0xFFFFFF);
  for (int c = 19; c < 22; ++c) p->ponerCelda(15, c, std::string(1, '\xF9'), glColorTermino);
  for (int k = 1; k <= 10; ++k) p->ponerCelda(static_cast<int16_t>(2 + 2 * k), 5, std::string(1, '\xE0'), glColores[k]);
  p->ponerCelda(10, 20, std::string(1, '\xE1'), 180 + 256 * 180 + 65536 * 180);
  p->mostrarRejilla();
  p->ponerDistancia("Distancia:\n\r1.234");
  p->ponerEstado("Probabilidad de 1 entre 12.345", true);
  Guardar(p, sSalida + QStringLiteral("/principal_resultados.png"));

  // A real first-search match and a real second-search result, drawn by the program.
  p->CambiarPaso(3, 1);
  gsTraducirTerminos1(csModoLatino, "TORA");
  p->CambiarPaso(1, 2);
  gBuscar1();  // ends by asking for step 3
  gMostrarResultado1(1);
  Guardar(p, sSalida + QStringLiteral("/principal_primera_busqueda.png"));
  gsTraducirTerminos3(csModoLatino, "MOSHE AARON", "");
  p->CambiarPaso(3, 4);
  gBuscar3();  // ends by asking for step 5
  gMostrarResultado3(1);
  Guardar(p, sSalida + QStringLiteral("/principal_segunda_busqueda.png"));
  std::printf("primera %d, segunda %d\n", gnCoincidencias1, gnCoincidencias3);

  p->CambiarPaso(5, 3);
  p->showNormal();
  p->resize(gnPixeles(11000), gnPixeles(8000));
  Esperar(200);
  Guardar(p, sSalida + QStringLiteral("/principal_minimo.png"));

  // The reader at that size: long Hebrew lines wrap.
  p->CambiarPaso(3, 1);
  p->findChild<QComboBox*>(QStringLiteral("cboLibros"))->setCurrentIndex(0);
  p->findChild<QComboBox*>(QStringLiteral("cboIdiomaLibro"))->setCurrentIndex(0);
  p->txtBibliaHeb->verticalScrollBar()->setValue(6);
  Guardar(p, sSalida + QStringLiteral("/principal_minimo_lector.png"));
  return 0;
}
