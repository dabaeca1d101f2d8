// The program folder of the window benchmarks: the parent of the DATOS folder given in
// ZV_DATOS, or the build folder (whose DATOS the data target prepares).
#pragma once

#include <cstdlib>
#include <string>

inline std::string gsCarpetaProgramaBanco() {
  if (const char* s = std::getenv("ZV_DATOS")) {
    std::string sDatos = s;
    while (sDatos.size() > 1 && sDatos.back() == '/') sDatos.pop_back();
    const auto nBarra = sDatos.find_last_of('/');
    return nBarra == std::string::npos ? std::string(".") : sDatos.substr(0, nBarra);
  }
  return ZV_CARPETA_COMPILACION;
}
