/*
 * Builds book lines and letter-position files as byte strings.
 */
#include "datos/ficheros_datos.h"

#include <QtEndian>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace {

std::string DosCifras(int nCapitulo) {
  if (nCapitulo < 1 || nCapitulo > 99) throw std::runtime_error("capítulo fuera de 01..99: " + std::to_string(nCapitulo));
  // Two digits and the terminating null.
  char sCifras[3];
  std::snprintf(sCifras, sizeof sCifras, "%02d", nCapitulo);
  return sCifras;
}

}  // namespace

std::string gsLineaHebrea(const Versiculo& versiculo) {
  // Reversed byte by byte: chapter 3 with text "abc" gives "03 cba".
  return DosCifras(versiculo.nCapitulo) + ' ' + std::string(versiculo.sTexto.rbegin(), versiculo.sTexto.rend());
}

std::string gsLineaEspanola(const Versiculo& versiculo) {
  // Chapter 3, verse 12, text "x" gives "03 12 x".
  std::string sLinea = DosCifras(versiculo.nCapitulo) + ' ' + std::to_string(versiculo.nVersiculo);
  if (!versiculo.sTexto.empty()) sLinea += ' ' + versiculo.sTexto;
  return sLinea;
}

std::string gsFicheroLibro(const Libro& libro, std::string (*fLinea)(const Versiculo&)) {
  std::string sFichero;
  for (const Versiculo& versiculo : libro) sFichero += fLinea(versiculo) + "\r\n";
  return sFichero;
}

std::array<std::string, cnCodigos> gaFicherosPosiciones(const std::string& sLetras) {
  std::array<std::string, cnCodigos> aFicheros;
  for (size_t i = 0; i < sLetras.size(); ++i) {
    // Through unsigned char, so a byte above 0x7F is not negative: 0xE2 gives index 2, and a byte
    // below 0xE0 or above 0xFA throws.
    const int nIndice = static_cast<unsigned char>(sLetras[i]) - cnPrimerCodigo;
    if (nIndice < 0 || nIndice >= cnCodigos) throw std::runtime_error("el texto contiene un byte que no es una letra");
    char aRegistro[4];
    // i + 1 makes the first letter number 1.
    qToLittleEndian<int32_t>(static_cast<int32_t>(i + 1), aRegistro);
    aFicheros[nIndice].append(aRegistro, 4);
  }
  return aFicheros;
}
