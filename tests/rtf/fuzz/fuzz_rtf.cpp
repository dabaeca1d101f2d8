// libFuzzer target of the rich-text reader (built with clang only: scripts/fuzz_rtf.sh).
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "ejercitar_rtf.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The layout needs fonts, and fonts need an application; no screen is used.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nombre[] = "fuzz_rtf";
  static char* argv[] = {nombre, nullptr};
  new QGuiApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t nLargo) {
  gEjercitarRtf(QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(nLargo)));
  return 0;
}
