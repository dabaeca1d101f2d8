// How unlikely a second-search finding is by chance.
#pragma once

#include <cstdint>
#include <string>

// The odds of the finding as the status text shows them: "Probabilidad 1:" + P + " (Fiabilidad
// ...)." or "Resultado sin fiabilidad estadística.", from the letters and the number of the
// terms, the number of results and the box of marked cells (columns and rows from 1; a box of
// zeros counts as one cell). The empty text after a failure answered with Cancel.
std::string gsProbabilidad(int16_t nLetras, int16_t nTerminos, int16_t nResultados, int16_t nColMin,
                           int16_t nFilaMin, int16_t nColMax, int16_t nFilaMax);
