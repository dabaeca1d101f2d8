#include <QApplication>

#include "ventanas/CuadrosQt.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  gInstalarCuadrosQt();
  return 0;
}
