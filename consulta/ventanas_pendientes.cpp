// Placeholders for the reference windows until they are written: the other windows can
// already call them, and a call shows nothing. The start-up page of a first run leads on to
// the main window, as its "Iniciar" will.
#include "consulta/frmAyuda.h"
#include "consulta/frmLexico.h"
#include "ventanas/Principal.h"

void MostrarAyuda(int16_t, bool bSU, bool) {
  if (bSU) gMostrarPrincipal();
}
void MostrarLexico(const std::string&, bool) {}
