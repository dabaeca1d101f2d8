// Putting a freshly prepared folder in the place of the old one without ever leaving a
// half-written folder at that place.
#pragma once

#include <QString>

// Files below sDestino that sNueva lacks (the settings file the program writes, pages added
// by hand) are first copied into sNueva; then the two folders swap names in one step, or
// sNueva is simply renamed when sDestino does not exist. Afterwards sNueva holds the old
// folder, for the caller to remove. Throws std::runtime_error on failure.
void gColocarCarpeta(const QString& sNueva, const QString& sDestino);
