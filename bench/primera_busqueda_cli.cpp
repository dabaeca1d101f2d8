// primera_busqueda [-v] FOLDER LEVEL TERM...
//
// Runs the program's own first search on the letter text and position files of FOLDER, up
// to the skip LEVEL, for each TERM (the searched letters as hexadecimal codes, two digits a
// letter: e9e5e4), and prints "term TERM count N ms T", T being the search's own time; with
// -v, then every stored match as "posicion salto", in the order stored. It is how the
// search is checked against independent implementations: what it prints is what the search
// stored.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "busqueda/basBusquedas.h"
#include "carpeta_biblia.h"
#include "hebreo/basVariables.h"

namespace {

int uso() {
  std::fprintf(stderr, "uso: primera_busqueda [-v] CARPETA NIVEL TERMINO...\n"
                       "  CARPETA: PENTA.H y los ficheros de posiciones NNN.H\n"
                       "  NIVEL: el mayor salto\n"
                       "  TERMINO: de 3 a 25 letras en hexadecimal, dos cifras por letra (e9e5e4)\n");
  return 2;
}

bool deHexadecimal(const std::string& sHex, std::string& sLetras) {
  if (sHex.size() % 2 != 0) return false;
  sLetras.clear();
  for (size_t i = 0; i < sHex.size(); i += 2) {
    char* pFin = nullptr;
    const std::string sPar = sHex.substr(i, 2);
    const long n = std::strtol(sPar.c_str(), &pFin, 16);
    if (*pFin != '\0' || sPar[0] == '-' || sPar[0] == '+' || sPar[0] == ' ') return false;
    sLetras += static_cast<char>(n);
  }
  return sLetras.size() >= 3 && sLetras.size() <= 25;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool bDetalle = false;
  if (!args.empty() && args[0] == "-v") {
    bDetalle = true;
    args.erase(args.begin());
  }
  if (args.size() < 3) return uso();

  char* pFin = nullptr;
  const double dNivel = std::strtod(args[1].c_str(), &pFin);
  if (args[1].empty() || *pFin != '\0') return uso();
  std::vector<std::string> terminos;
  for (size_t i = 2; i < args.size(); ++i) {
    std::string sLetras;
    if (!deHexadecimal(args[i], sLetras)) return uso();
    terminos.push_back(sLetras);
  }

  try {
    const CarpetaBiblia carpeta(args[0]);
    for (size_t i = 0; i < terminos.size(); ++i) {
      gsBusquedaHebAltSE1 = terminos[i];
      gdDistanciaMaxima = dNivel;
      gnPaso = 2;
      const auto t0 = std::chrono::steady_clock::now();
      gBuscar1();
      const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - t0;
      std::printf("term %s count %d ms %.3f\n", args[i + 2].c_str(), gnCoincidencias1, ms.count());
      if (bDetalle)
        for (int k = 1; k <= gnCoincidencias1; ++k)
          std::printf("%.0f %.0f\n", gaCoincidencias1[static_cast<size_t>(k)].posicion,
                      gaCoincidencias1[static_cast<size_t>(k)].salto);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "primera_busqueda: %s\n", e.what());
    return 1;
  }
  return 0;
}
