// Handlers of the main window whose behaviour comes with the result browsing, printing, the
// report and the timers. They are connected to their controls already.
#include "ventanas/frmPrincipal.h"

void frmPrincipal::cmdAnteriorResultado_Click() {}
void frmPrincipal::cmdSiguienteResultado_Click() {}
void frmPrincipal::cmdImprimirResultado_Click() {}
void frmPrincipal::cmdGuardarResultado_Click() {}

void frmPrincipal::tmrBuscandoAnimado_Timer() {}
void frmPrincipal::tmrIlus_Timer() {}
void frmPrincipal::tmrTiempoUso_Timer() {}
