// The help window: six topic pages, and the start-up page of a first run.
#pragma once

#include <cstdint>

// Shows help topic nTema (0 to 5). bSU: the start-up mode of a first run; bDesdeFuera: called
// from another window (the window's own topic list passes false).
void MostrarAyuda(int16_t nTema, bool bSU, bool bDesdeFuera);
