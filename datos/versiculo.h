// One verse of a book as the data folder stores it.
#pragma once

#include <string>
#include <vector>

struct Versiculo {
  int nCapitulo = 0;
  int nVersiculo = 0;
  // Hebrew: the words as letter codes 0xE0..0xFA in reading order, one space between words.
  // Spanish: the verse's text in Windows-1252 bytes.
  std::string sTexto;
};

// The verses of one book, in the order of the source.
using Libro = std::vector<Versiculo>;
