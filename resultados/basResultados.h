// Results: the status text of the main window and the letter window around a match.
#pragma once

#include <cstdint>
#include <string>

// The text of status panel 2; nIcono 1 shows the statistics picture beside it, any other
// value removes it.
void gMostrarEstado(const std::string& sTexto, int16_t nIcono);
