// Handlers of the main window whose behaviour comes with the step engine, the term checks,
// the on-screen keyboard, the result browsing, printing and the report. They are
// connected to their controls already.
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

void frmPrincipal::cmdAnteriorResultado_Click() {}
void frmPrincipal::cmdSiguienteResultado_Click() {}
void frmPrincipal::cmdImprimirResultado_Click() {}
void frmPrincipal::cmdGuardarResultado_Click() {}

