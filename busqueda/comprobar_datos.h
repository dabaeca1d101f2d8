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

// The records of a position file read where they lie, in its bytes: 4-byte little-endian
// letter numbers, trailing bytes ignored. The bytes must outlive it.
class Registros {
 public:
  Registros() = default;
  explicit Registros(const std::vector<uint8_t>& bytes) : p_(bytes.data()), n_(bytes.size() / 4) {}
  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  int32_t operator[](size_t r) const {
    const uint8_t* b = p_ + 4 * r;
    return static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24);
  }

 private:
  const uint8_t* p_ = nullptr;
  size_t n_ = 0;
};

// Throws ErrorEjecucion (cnFormatoNoValido) unless the records of the position file of letter
// cLetra are strictly ascending, inside the text, each at a cLetra of the text, and every
// cLetra of the text is listed.
void gComprobarPosiciones(const std::vector<uint8_t>& bytes, char cLetra, const std::vector<uint8_t>& texto,
                          const std::string& sRuta);
// The same, and the records.
std::vector<int32_t> gvComprobarPosiciones(const std::vector<uint8_t>& bytes, char cLetra,
                                           const std::vector<uint8_t>& texto, const std::string& sRuta);
