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

namespace {
// Where each answer of the stop dialog takes the wizard from the step being stopped; 0 nowhere.
int16_t nPasoTrasRespuesta(int16_t nPaso, int16_t nRespuesta) {
  switch (nRespuesta) {
    case cnMensajeAbortar: return nPaso == 2 ? 1 : 3;
    case cnMensajeAbortarTodo: return 1;
    case cnMensajeDetener: return static_cast<int16_t>(nPaso + 1);  // its results step
    default: return 0;
  }
}
}  // namespace

// Pressed while a search yields: the search stays paused in its yield while the dialog is
// open, its timers off, and learns of the answer through the abort flag when the yield returns.
void frmPrincipal::DetenerBusqueda(int16_t nPaso, bool bYaHayResultados) {
  tmrBuscandoAnimado->stop();
  tmrIlus->stop();
  const int16_t nRespuesta = gnMostrarMensaje(nPaso, bYaHayResultados);
  if (nRespuesta == cnMensajeContinuar) {
    tmrBuscandoAnimado->start();
    tmrIlus->start();
    return;
  }
  const int16_t nHasta = nPasoTrasRespuesta(nPaso, nRespuesta);
  if (nHasta == 0) return;
  gbAbortar = true;
  CambiarPaso(nPaso, nHasta);
}

void frmPrincipal::cmdCancelar2_Click() {
  if (gnPaso != 2) return;
  DetenerBusqueda(2, gnCoincidencias1 > 0);
}

void frmPrincipal::cmdCancelar4_Click() {
  if (gnPaso != 4) return;
  DetenerBusqueda(4, gnCoincidencias3 > 0);
}
