// What the program does before Qt is started: without a display to draw on, Qt would abort
// with English advice to reinstall it; the program says in Spanish what it needs and ends.
#pragma once

// Told to a user who starts the program outside a graphical session.
constexpr const char* csSinSesionGrafica =
    "Zarvelin necesita una sesión gráfica para mostrar sus ventanas y no ha encontrado ninguna "
    "(no están definidas DISPLAY ni WAYLAND_DISPLAY). Inícielo desde el escritorio.";

// True when there is a session to show windows in, or when the user names Qt's platform
// himself (-platform on the command line, QT_QPA_PLATFORM): Qt then does what he asked.
bool gbHaySesionGrafica(int argc, char* argv[]);

// Writes the message to the error output and gives the exit code (1).
int gnSinSesionGrafica();
