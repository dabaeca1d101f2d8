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

// Where the window of a match (lowest position, absolute skip) of a term of nLetrasTermino
// letters lies in the circular letter text: the text position of cell 1 and between the
// starts of two rows, the term's first cell and the step between its cells.
struct DisposicionPano {
  int64_t inicio = 0;
  int64_t pasoFilas = 0;
  int64_t celdaInicio = 0;
  int64_t pasoCeldas = 0;
};
DisposicionPano gDisponerPano(double dPosicion, double dSalto, int64_t nLetrasTermino);
// Appends row nFila (0 to 30) of that window, read from a letter text of n letters held in
// memory. Touches nothing else: threads other than the program's may read windows with it.
void gLeerFilaPano(const uint8_t* texto, int64_t n, const DisposicionPano& d, int64_t nFila, std::string& sPano);
