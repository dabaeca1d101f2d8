// Placeholder until the main window is written.
#include "ventanas/Principal.h"

QWidget* gpCargarPrincipal() { return nullptr; }
void gMostrarPrincipal() {}
