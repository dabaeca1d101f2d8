// The printed page: the result on show in the main window on one landscape page.
#pragma once

#include <cstdint>
#include <string>

class RejillaLetras;

// Shows the print-options dialog and, when it is accepted, prints the page of the wizard step
// nPaso (3 or 5): the logo, the title sTitulo (UTF-8), the searched terms as the main window's
// labels show them, in step 5 the status line, and the picture of the grid flx. Everything the
// page shows is read from flx's window by object name (picLogo1, lblBuscadosEsp3...,
// stbEstado_2). Failures go to the printer's error box (Retry, Cancel).
void gImprimirPano(RejillaLetras* flx, const std::string& sTitulo, int16_t nPaso);
