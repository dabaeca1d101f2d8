// The tokens of a rich-text file: group braces, control words with their parameter, control
// symbols, \'hh escapes and plain text bytes. Every byte is looked at once, whatever the
// input: a control word of any length keeps only its first letters, a parameter of any
// length saturates, so a damaged or hostile file costs time and memory in proportion to its
// size and no more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct TokenRtf {
  enum Tipo { Fin, AbreGrupo, CierraGrupo, Palabra, Simbolo, Hexadecimal, Texto };
  static constexpr size_t cnLargoNombre = 32;  // the longest name a control word may have

  Tipo tipo = Fin;
  char nombre[cnLargoNombre + 1] = {};  // Palabra: the name; longer names are marked bNombreLargo
  size_t nLargo = 0;
  bool bNombreLargo = false;
  bool bParametro = false;  // Palabra: a numeric parameter followed the name
  int32_t nParametro = 0;   // saturated to the 32-bit range
  uint8_t nByte = 0;        // Simbolo: the character after "\"; Hexadecimal: the byte; Texto: the byte

  std::string_view palabra() const { return bNombreLargo ? std::string_view() : std::string_view(nombre, nLargo); }
};

class LexicoRtf {
 public:
  LexicoRtf(const char* pDatos, size_t nLargo) : p(pDatos), fin(pDatos + nLargo) {}

  TokenRtf siguiente();
  // Passes over n raw bytes (the data of \binN), at most to the end.
  void saltarBytes(int64_t n);
  bool alFinal() const { return p >= fin; }

 private:
  void leerPalabra(TokenRtf& t);

  const char* p;
  const char* fin;
};
