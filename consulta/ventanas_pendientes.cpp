// Placeholders for the reference windows until they are written: the other windows can
// already call them, and a call shows nothing.
#include "consulta/frmAyuda.h"
#include "consulta/frmLexico.h"

void MostrarAyuda(int16_t, bool, bool) {}
void MostrarLexico(const std::string&, bool) {}
