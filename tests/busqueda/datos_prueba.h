// Small data folders for the search tests: a letter text written as PENTA.H with the
// position file of every letter code, in a temporary program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Hebrew letters written with Latin ones, so that fixtures stay readable:
// a alef, b bet, g gimel, d dalet, h he, v vav, z zayin, x het, t tet, y yod, k kaf, K final
// kaf, l lamed, m mem, M final mem, n nun, N final nun, s samekh, e ayin, p pe, P final pe,
// c tsadi, C final tsadi, q qof, r resh, w shin, T tav. Any other character stays as it is.
std::string heb(const std::string& sLatino);

// A program folder whose DATOS/BIBLIA holds a letter text and its position files; the
// program folder is pointed at it while the object lives.
class DatosPrueba {
 public:
  DatosPrueba();
  ~DatosPrueba();
  DatosPrueba(const DatosPrueba&) = delete;
  DatosPrueba& operator=(const DatosPrueba&) = delete;

  // Writes PENTA.H and one NNN.H for every code 224 to 250 and every other code of the text.
  void escribir(const std::string& sTexto);
  // Writes one file of the BIBLIA folder as given.
  void escribirFichero(const std::string& sNombre, const std::vector<uint8_t>& bytes);
  void borrar(const std::string& sNombre);
  std::filesystem::path biblia() const { return raiz_ / "DATOS" / "BIBLIA"; }

  // The bytes of a position file for the given positions.
  static std::vector<uint8_t> registros(const std::vector<int32_t>& vPosiciones);
  // "224.H" for alef.
  static std::string nombreLetra(char cLetra);

 private:
  std::filesystem::path raiz_;
};
