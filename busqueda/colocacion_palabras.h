// The word-list loop and the theme loop over one prepared letter window, written once for
// the program's own thread, which yields to the event loop and tests the abort flag between
// words, and for the worker threads of the second search, which only test their stop.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "busqueda/pano_preparado.h"

// Called after each word with the work done so far; true stops the loop (its entries then
// mean nothing).
using FuncionParar = std::function<bool(uint32_t nTrabajo)>;

// The words of one theme, as the theme table holds them: word 1 to 28, forms 1 (Spanish) and 3.
using PalabrasTema = std::array<std::array<std::string, 4>, 29>;

// Every word of a list placed: 1, with the entries "-cccc.ww" of their letters. Otherwise the
// result of the first word that was not placed (0 or -1), or -1 without words, and no entries.
// Words 1 to nPalabras of asPalabras, each read with at() when its turn comes.
int16_t gnColocarLista(PanoPreparado& pano, const std::array<std::string, 11>& asPalabras, int16_t nPalabras,
                       std::string& sResultado, const FuncionParar& fParar);

// The number of the theme's first words placed, at most 4, with their entries "-cccc.ww.oo";
// words with a blank Spanish form are passed over.
int16_t gnColocarTema(PanoPreparado& pano, const PalabrasTema& palabras, std::string& sResultado,
                      const FuncionParar& fParar);

// One entry per letter of a placed word, lowest cell first: "-cccc.ww", and in a theme ".oo"
// with the order in which the word was found (nOrden 0: a word list).
void gAnadirEntradas(std::string& sResultado, size_t nLetras, int nPos, int nSalto, int nPalabra, int nOrden);
