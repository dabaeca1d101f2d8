// The buttons that move the wizard: "&Aceptar" and "&Buscar" of steps 1 and 3, "Atrá&s" of
// steps 3 and 5 and "&Cancelar" of steps 2 and 4, with the stop dialog.
//
// Each acts only in its own step. A search runs inside the click of its "&Buscar" and serves
// the event loop meanwhile; a step change sets the new step before it yields, while the frame
// of the step it leaves may still be on screen. A click that reaches a button outside its step
// (a mnemonic's delayed click, a click queued during one of those yields) is therefore dropped:
// it would start a second step change or a second search inside the first one.
#include <QComboBox>
#include <QTimer>

#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "plataforma/windows1252.h"
#include "ventanas/frmMensajes.h"
#include "ventanas/frmPrincipal.h"

namespace {
const char* const csElijaTema = "Seleccione un tema de búsqueda.";
}  // namespace

void frmPrincipal::cmdAceptar1_Click() {
  if (gnPaso != 1) return;
  TraducirTerminosBusqueda(1);
}

void frmPrincipal::cmdAceptar3_Click() {
  if (gnPaso != 3) return;
  gnPalabras3 = 0;
  TraducirTerminosBusqueda(3);
}

void frmPrincipal::cmdBuscar1_Click() {
  if (gnPaso != 1) return;
  CambiarPaso(1, 2);
}

void frmPrincipal::cmdBuscar3_Click() {
  if (gnPaso != 3) return;
  if (gsModo3 == "T") {
    if (cboBusquedaTematica3->currentIndex() <= 0) {
      gMostrarAviso(csElijaTema);
      return;
    }
    gsTema = gsAWindows1252(cboBusquedaTematica3->currentText().trimmed());
    gnTema = static_cast<int16_t>(cboBusquedaTematica3->currentIndex());
  }
  CambiarPaso(3, 4);
}

void frmPrincipal::cmdAtras3_Click() {
  if (gnPaso != 3) return;
  CambiarPaso(3, 1);
}

void frmPrincipal::cmdAtras5_Click() {
  if (gnPaso != 5) return;
  CambiarPaso(5, 3);
}

// Pressed while the first search yields: the search stays paused in its yield while the dialog
// is open, and learns of the answer through the abort flag when the yield returns.
void frmPrincipal::cmdCancelar2_Click() {
  if (gnPaso != 2) return;
  tmrBuscandoAnimado->stop();
  tmrIlus->stop();
  switch (gnMostrarMensaje(2, gnCoincidencias1 > 0)) {
    case cnMensajeAbortar:
    case cnMensajeAbortarTodo:
      gbAbortar = true;
      CambiarPaso(2, 1);
      break;
    case cnMensajeDetener:
      gbAbortar = true;
      CambiarPaso(2, 3);
      break;
    case cnMensajeContinuar:
      tmrBuscandoAnimado->start();
      tmrIlus->start();
      break;
    default: break;
  }
}

void frmPrincipal::cmdCancelar4_Click() {
  if (gnPaso != 4) return;
  tmrBuscandoAnimado->stop();
  tmrIlus->stop();
  switch (gnMostrarMensaje(4, gnCoincidencias3 > 0)) {
    case cnMensajeAbortar:
      gbAbortar = true;
      CambiarPaso(4, 3);
      break;
    case cnMensajeAbortarTodo:
      gbAbortar = true;
      CambiarPaso(4, 1);
      break;
    case cnMensajeDetener:
      gbAbortar = true;
      CambiarPaso(4, 5);
      break;
    case cnMensajeContinuar:
      tmrBuscandoAnimado->start();
      tmrIlus->start();
      break;
    default: break;
  }
}
