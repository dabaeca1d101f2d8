#include "plataforma/qt/sesion_grafica.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool gbHaySesionGrafica(int argc, char* argv[], const std::function<std::string(const char*)>& fnEntorno) {
  if (!fnEntorno("DISPLAY").empty() || !fnEntorno("WAYLAND_DISPLAY").empty()) return true;
  if (!fnEntorno("QT_QPA_PLATFORM").empty()) return true;
  // Qt takes "-platform name" and "--platform name".
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != nullptr && (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0))
      return true;
  }
  return false;
}

bool gbHaySesionGrafica(int argc, char* argv[]) {
  return gbHaySesionGrafica(argc, argv, [](const char* sNombre) {
    const char* sValor = std::getenv(sNombre);
    return std::string(sValor != nullptr ? sValor : "");
  });
}

int gnSinSesionGrafica() {
  std::fprintf(stderr, "%s\n", csSinSesionGrafica);
  return 1;
}
