// Results: the drawing of a match or result into the main window's grid, the colour table,
// the status text and the letter window around a match.
#pragma once

#include <cstdint>
#include <string>

// A colour as the program holds it: red + 256 x green + 65536 x blue.
constexpr int32_t glRGB(int nRojo, int nVerde, int nAzul) { return nRojo + 256 * nVerde + 65536 * nAzul; }
// A cell that nothing marks, and a cell marked more than once.
constexpr int32_t clColorBlanco = glRGB(255, 255, 255);
constexpr int32_t clColorRepetido = glRGB(180, 180, 180);

// Sets glColorTermino and glColores(1..10) to the program's colour table (the main window's load).
void gRellenarColores();

// Draws match nIndice of the first search (only in wizard step 3), or result nIndice of the
// second search with its theme word row and its probability (only in step 5), into the grid.
void gMostrarResultado1(int16_t nIndice);
void gMostrarResultado3(int16_t nIndice);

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
