// The letter text and the position files, checked before a search relies on them.
//
// A search takes the data folder at its word: a letter number outside the text, a record
// that does not stand at its letter, a byte that is no letter, a file out of order would
// all give matches that do not spell the term, or lose some, with nothing to tell the user.
// So each search checks, once and before it walks, what it is about to read, and a damaged
// file is a run-time failure whose description names the file and what is wrong with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Throws ErrorEjecucion (cnFormatoNoValido) when the text holds a byte that is not a Hebrew
// letter code; sRuta is the file's path, for the description.
void gComprobarTextoLetras(const std::vector<uint8_t>& texto, const std::string& sRuta);

// The records of the position file of letter cLetra (4-byte little-endian letter numbers;
// trailing bytes ignored), into v (its storage reused). Throws ErrorEjecucion
// (cnFormatoNoValido) unless they are strictly ascending, inside the text, each at a cLetra of
// the text, and every cLetra of the text is listed.
void gComprobarPosiciones(const std::vector<uint8_t>& bytes, char cLetra, const std::vector<uint8_t>& texto,
                          const std::string& sRuta, std::vector<int32_t>& v);
inline std::vector<int32_t> gvComprobarPosiciones(const std::vector<uint8_t>& bytes, char cLetra,
                                                  const std::vector<uint8_t>& texto, const std::string& sRuta) {
  std::vector<int32_t> v;
  gComprobarPosiciones(bytes, cLetra, texto, sRuta, v);
  return v;
}
