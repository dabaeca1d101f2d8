// Results: the status text of the main window and the letter window around a match.
#pragma once

#include <cstdint>
#include <string>

// The text of status panel 2; nIcono 1 shows the statistics picture beside it, any other
// value removes it.
void gMostrarEstado(const std::string& sTexto, int16_t nIcono);

// The 31 x 41 letter window around match nIndice of the first search (nBusqueda 1) or around
// the first match of second-search result nIndice (nBusqueda 3), read from the open letter
// text nFichero of dLongitud letters as a circular text. nInicio and nSalto receive the
// cell of the term's first letter and the step between its cells. On failure, or when the
// letter text is closed while the window is being read, the empty text with both 0.
std::string gsCalcularPanoCentrado(int16_t nBusqueda, int16_t nFichero, double dLongitud, int16_t nIndice,
                                   int16_t& nInicio, int16_t& nSalto);
