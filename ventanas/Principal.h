// The main window as the other windows reach it: loaded once per run, hidden until shown.
#pragma once

class QWidget;

// Loads the main window (its whole load sequence) the first time, hidden; later calls return
// the same window. Once the main window has closed, nothing is loaded again: nullptr.
QWidget* gpCargarPrincipal();
// Loads the main window if needed and shows it maximised.
void gMostrarPrincipal();
