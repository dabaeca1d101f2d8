// The main of the window tests: one QApplication for the whole run, then every test.
#include <gtest/gtest.h>

#include <QApplication>

#include "plataforma/qt/lista.h"
#include "plataforma/qt/teclas_retenidas.h"

int main(int argc, char** argv) {
  // CTest lists the tests by running the binary without the test environment: offscreen
  // unless a platform is asked for (QT_QPA_PLATFORM=xcb under Xvfb for screenshots).
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A page printed by a test never reaches a printer of the machine: the tests see a CUPS
  // server that is not there (a test that wants one starts its own and points here at it).
  qputenv("CUPS_SERVER", ZV_CARPETA_COMPILACION "/sin-cups/cups.sock");
  QApplication app(argc, argv);
  // The keyboard as the program has it from its start.
  gbIniciarTeclasRetenidas(&app);
  gActivarListasSinTeclasDeOrden(&app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
