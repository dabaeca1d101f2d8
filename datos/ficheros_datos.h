// The contents of the data files, built in memory: the book files of the reader and the
// position files of the letters.
#pragma once

#include <array>
#include <string>

#include "datos/versiculo.h"

// Letter codes 0xE0 (alef) .. 0xFA (tav): one position file per code, final forms included.
constexpr int cnPrimerCodigo = 0xE0;
constexpr int cnCodigos = 27;

// A line of a Hebrew book file, without its line end: the chapter in two digits, a space,
// the verse's words in display order (the reader draws them left to right as they stand,
// so the verse is stored reversed: its first word at the end, each word reversed).
std::string gsLineaHebrea(const Versiculo& versiculo);

// A line of a Spanish book file, without its line end: the chapter in two digits, a space,
// the verse number, a space and the text (no blank at all when the text is empty).
std::string gsLineaEspanola(const Versiculo& versiculo);

// The lines of a book, each ended by CR LF.
std::string gsFicheroLibro(const Libro& libro, std::string (*fLinea)(const Versiculo&));

// The position file of every code, index code - 0xE0: the 1-based letter numbers of that
// code in the letter text, ascending, as 4-byte little-endian integers.
std::array<std::string, cnCodigos> gaFicherosPosiciones(const std::string& sLetras);
