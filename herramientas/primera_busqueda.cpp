// primera_busqueda [-v] FOLDER LEVEL TERM...
//
// Runs the program's own first search on the letter text and position files of FOLDER, up
// to the skip LEVEL, for each TERM (the searched letters as hexadecimal codes, two digits a
// letter: e9e5e4), and prints "term TERM count N ms T", T being the search's own time; with
// -v, then every stored match as "posicion salto", in the order stored. It is how the
// search is checked against independent implementations: what it prints is what the search
// stored. Arguments it cannot use end it with 1 before any search; a data file that a search
// finds missing, damaged or unreadable ends it with 3, naming the file, after the lines of
// the terms searched before.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "busqueda/basBusquedas.h"
#include "argumentos.h"
#include "carpeta_biblia.h"
#include "fallos_carpeta.h"
#include "hebreo/basVariables.h"

namespace {

constexpr unsigned cnPrimeraLetra = 0xE0;  // alef
constexpr unsigned cnUltimaLetra = 0xFA;   // tav

int uso(const std::string& sMotivo) {
  std::fprintf(stderr, "%s\nuso: primera_busqueda [-v] CARPETA NIVEL TERMINO...\n"
                       "  CARPETA: PENTA.H y los ficheros de posiciones NNN.H\n"
                       "  NIVEL: el mayor salto, un entero positivo\n"
                       "  TERMINO: de 3 a 25 letras en hexadecimal, dos cifras por letra (e9e5e4), de E0 a FA\n",
               sMotivo.c_str());
  return cnSalidaUso;
}

bool bCifraHexadecimal(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Empty text when sHex is a term, its letters in sLetras; else what is wrong with it.
std::string sDeHexadecimal(const std::string& sHex, std::string& sLetras) {
  const std::string sArgumento = "TERMINO " + sHex + ": ";
  if (sHex.size() % 2 != 0 || sHex.size() < 6 || sHex.size() > 50)
    return sArgumento + "ha de tener de 3 a 25 letras, dos cifras hexadecimales cada una";
  sLetras.clear();
  for (size_t i = 0; i < sHex.size(); i += 2) {
    const std::string sPar = sHex.substr(i, 2);
    if (!bCifraHexadecimal(sPar[0]) || !bCifraHexadecimal(sPar[1]))
      return sArgumento + sPar + " no es un número hexadecimal de dos cifras";
    const auto n = static_cast<unsigned>(std::strtoul(sPar.c_str(), nullptr, 16));
    if (n < cnPrimeraLetra || n > cnUltimaLetra)
      return sArgumento + sPar + " no es el código de una letra hebrea (de E0 a FA)";
    sLetras += static_cast<char>(n);
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool bDetalle = false;
  if (!args.empty() && args[0] == "-v") {
    bDetalle = true;
    args.erase(args.begin());
  }
  if (args.size() < 3) return uso("faltan argumentos");

  long lNivel = 0;
  if (!bEntero(args[1].c_str(), lNivel) || lNivel < 1) return uso("NIVEL ha de ser un entero positivo: " + args[1]);
  std::vector<std::string> terminos;
  for (size_t i = 2; i < args.size(); ++i) {
    std::string sLetras;
    const std::string sError = sDeHexadecimal(args[i], sLetras);
    if (!sError.empty()) return uso(sError);
    terminos.push_back(sLetras);
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(args[0], ec)) return uso("CARPETA no es una carpeta: " + args[0]);

  try {
    const CarpetaBiblia carpeta(args[0]);
    const FallosBusqueda fallos(args[0]);
    for (size_t i = 0; i < terminos.size(); ++i) {
      const std::string sFalta = gsFicheroQueFalta(args[0], terminos[i]);
      if (!sFalta.empty()) {
        std::fprintf(stderr, "primera_busqueda: falta el fichero de datos %s\n", sFalta.c_str());
        return cnSalidaCarpetaDanada;
      }
      gsBusquedaHebAltSE1 = terminos[i];
      gdDistanciaMaxima = static_cast<double>(lNivel);
      gnPaso = 2;
      const auto t0 = std::chrono::steady_clock::now();
      gBuscar1();
      const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - t0;
      if (fallos.hayFallo()) {
        std::fprintf(stderr, "primera_busqueda: %s\n", fallos.sFallo().c_str());
        return cnSalidaCarpetaDanada;
      }
      std::printf("term %s count %d ms %.3f\n", args[i + 2].c_str(), gnCoincidencias1, ms.count());
      if (bDetalle)
        for (int k = 1; k <= gnCoincidencias1; ++k)
          std::printf("%.0f %.0f\n", gaCoincidencias1[static_cast<size_t>(k)].posicion,
                      gaCoincidencias1[static_cast<size_t>(k)].salto);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "primera_busqueda: %s\n", e.what());
    return cnSalidaUso;
  }
  return 0;
}
