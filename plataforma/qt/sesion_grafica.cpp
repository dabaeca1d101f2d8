#include "plataforma/qt/sesion_grafica.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Set and not empty.
bool bDefinida(const char* sNombre) {
  const char* sValor = std::getenv(sNombre);
  return sValor != nullptr && *sValor != '\0';
}

}  // namespace

bool gbHaySesionGrafica(int argc, char* argv[]) {
  if (bDefinida("DISPLAY") || bDefinida("WAYLAND_DISPLAY") || bDefinida("QT_QPA_PLATFORM")) return true;
  // Qt takes "-platform name" and "--platform name".
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != nullptr && (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0))
      return true;
  }
  return false;
}

int gnSinSesionGrafica() {
  std::fprintf(stderr, "%s\n", csSinSesionGrafica);
  return 1;
}
