// Putting a freshly prepared folder in the place of the old one without ever leaving a
// half-written folder at that place.
#pragma once

#include <QByteArray>

// Whatever below destino that nueva lacks (the settings file the program writes, pages added
// by hand, folders, links) is first put into nueva as it is: a second name of the same file,
// so a link stays a link and a file keeps its dates and permissions (a copy of them where the
// system refuses that, as for another user's file). Then the two folders swap names in one
// step, or nueva is simply renamed when destino does not exist. Afterwards nueva holds the
// old folder, for the caller to remove. Paths as bytes, as the system takes them. Throws
// std::runtime_error on failure.
void gColocarCarpeta(const QByteArray& nueva, const QByteArray& destino);
