/*
 * Writes data folders for the search tests. heb turns readable Latin letters into letter codes.
 * DatosPrueba creates a unique temporary program folder and points the program at it for as long
 * as the object lives. escribir writes the text and one position file per letter code, each
 * position a 1-based, 4-byte little-endian record.
 */
#include "datos_prueba.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "plataforma/rutas.h"

namespace fs = std::filesystem;

std::string heb(const std::string& sLatino) {
  static const std::map<char, uint8_t> letras = {
      {'a', 0xE0}, {'b', 0xE1}, {'g', 0xE2}, {'d', 0xE3}, {'h', 0xE4}, {'v', 0xE5}, {'z', 0xE6},
      {'x', 0xE7}, {'t', 0xE8}, {'y', 0xE9}, {'K', 0xEA}, {'k', 0xEB}, {'l', 0xEC}, {'M', 0xED},
      {'m', 0xEE}, {'N', 0xEF}, {'n', 0xF0}, {'s', 0xF1}, {'e', 0xF2}, {'P', 0xF3}, {'p', 0xF4},
      {'C', 0xF5}, {'c', 0xF6}, {'q', 0xF7}, {'r', 0xF8}, {'w', 0xF9}, {'T', 0xFA}};
  std::string s;
  for (const char c : sLatino) {
    const auto it = letras.find(c);
    // Characters without a mapping are copied unchanged.
    s += it == letras.end() ? c : static_cast<char>(it->second);
  }
  return s;
}

DatosPrueba::DatosPrueba() {
  static int nVeces = 0;
  // The process id plus a per-process counter keep the folders of parallel runs and successive
  // objects apart.
  raiz_ = fs::temp_directory_path() / ("zv_datos_" + std::to_string(::getpid()) + "_" + std::to_string(++nVeces));
  fs::create_directories(biblia());
  gFijarCarpetaPrograma(raiz_.string());
}

DatosPrueba::~DatosPrueba() {
  std::error_code ec;
  fs::remove_all(raiz_, ec);
  // The program folder is reset to "" once the data is removed.
  gFijarCarpetaPrograma("");
}

void DatosPrueba::escribirFichero(const std::string& sNombre, const std::vector<uint8_t>& bytes) {
  std::ofstream f(biblia() / sNombre, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void DatosPrueba::escribir(const std::string& sTexto) {
  escribirFichero("PENTA.H", std::vector<uint8_t>(sTexto.begin(), sTexto.end()));
  std::map<uint8_t, std::vector<int32_t>> posiciones;
  // Every code from 0xE0 to 0xFA gets an entry, so a letter missing from the text still gets an
  // empty position file.
  for (int c = 0xE0; c <= 0xFA; ++c) posiciones[static_cast<uint8_t>(c)];
  for (size_t i = 0; i < sTexto.size(); ++i)
    posiciones[static_cast<uint8_t>(sTexto[i])].push_back(static_cast<int32_t>(i + 1));
  for (const auto& [c, v] : posiciones) escribirFichero(nombreLetra(static_cast<char>(c)), registros(v));
}

void DatosPrueba::borrar(const std::string& sNombre) { fs::remove(biblia() / sNombre); }

std::vector<uint8_t> DatosPrueba::registros(const std::vector<int32_t>& vPosiciones) {
  std::vector<uint8_t> bytes;
  for (const int32_t p : vPosiciones)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(p) >> (8 * i)));
  return bytes;
}

std::string DatosPrueba::nombreLetra(char cLetra) {
  char s[8];
  // The cast through uint8_t stops a char of 0x80 or above from sign-extending, so the name is
  // three decimal digits.
  std::snprintf(s, sizeof s, "%03u.H", static_cast<unsigned>(static_cast<uint8_t>(cLetra)));
  return s;
}
