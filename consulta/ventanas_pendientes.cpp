// Placeholders for the reference windows until they are written: the other windows can
// already call them, and a call shows nothing.
#include "consulta/frmFechas.h"

void gMostrarFechas() {}
