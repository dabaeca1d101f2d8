// Handlers of the main window whose behaviour comes with the step engine, the term checks and
// the on-screen keyboard. They are connected to their controls already.
#include "ventanas/frmPrincipal.h"

void frmPrincipal::cmdAceptar1_Click() {}
void frmPrincipal::cmdAceptar3_Click() {}
void frmPrincipal::cmdBuscar1_Click() {}
void frmPrincipal::cmdBuscar3_Click() {}
void frmPrincipal::cmdAtras3_Click() {}
void frmPrincipal::cmdAtras5_Click() {}
void frmPrincipal::cmdCancelar2_Click() {}
void frmPrincipal::cmdCancelar4_Click() {}

void frmPrincipal::txtBusquedaEsp1_Change() {}
void frmPrincipal::txtBusquedaHeb1_Change() {}
void frmPrincipal::txtBusquedaEsp3_Change() {}
void frmPrincipal::txtBusquedaHeb3_Change() {}
void frmPrincipal::optBusquedaEsp1_Click() {}
void frmPrincipal::optBusquedaHeb1_Click() {}
void frmPrincipal::optBusquedaEsp3_Click() {}
void frmPrincipal::optBusquedaHeb3_Click() {}
void frmPrincipal::optBusquedaTematica3_Click() {}
void frmPrincipal::cboTipoBusqueda1_Click() {}

void frmPrincipal::cmdTecladoEsp1_Click() {}
void frmPrincipal::cmdTecladoHeb1_Click() {}
void frmPrincipal::cmdTecladoEsp3_Click() {}
void frmPrincipal::cmdTecladoHeb3_Click() {}

