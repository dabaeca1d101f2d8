// The buttons of the results panel: browsing the results of the step on show, printing the
// one on show and saving the search to the report file.
#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "plataforma/qt/texto_pantalla.h"
#include "resultados/basImprimir.h"
#include "resultados/basResultados.h"
#include "ventanas/basInforme.h"
#include "ventanas/cuenta_resultados.h"
#include "ventanas/frmPrincipal.h"

namespace {
// The number on show and the total of the results step; nullptr outside steps 3 and 5.
int16_t* ResultadoActual(int16_t& nTotal) {
  if (gnPaso == 3) {
    nTotal = gnCoincidencias1;
    return &gnResultadoActual1;
  }
  if (gnPaso == 5) {
    nTotal = gnCoincidencias3;
    return &gnResultadoActual3;
  }
  return nullptr;
}

void DibujarResultado(int16_t nPaso, int16_t nIndice) {
  if (nPaso == 3) gMostrarResultado1(nIndice);
  if (nPaso == 5) gMostrarResultado3(nIndice);
}
}  // namespace

void frmPrincipal::cmdAnteriorResultado_Click() {
  int16_t n = 0;
  int16_t* pActual = ResultadoActual(n);
  if (!pActual || *pActual <= 1) return;
  // The number and the counter change before the drawing starts: a click during the drawing's
  // yields moves on from the new number.
  const int16_t i = --*pActual;
  if (i == 1) cmdAnteriorResultado->setEnabled(false);
  cmdSiguienteResultado->setEnabled(true);
  lblCuentaResultados->ponerTitulo(gsUtf8(gsCuentaResultados(i, n)));
  DibujarResultado(gnPaso, i);
}

void frmPrincipal::cmdSiguienteResultado_Click() {
  int16_t n = 0;
  int16_t* pActual = ResultadoActual(n);
  if (!pActual || *pActual >= n) return;
  const int16_t i = ++*pActual;
  if (i == n) cmdSiguienteResultado->setEnabled(false);
  cmdAnteriorResultado->setEnabled(true);
  lblCuentaResultados->ponerTitulo(gsUtf8(gsCuentaResultados(i, n)));
  DibujarResultado(gnPaso, i);
}

void frmPrincipal::cmdImprimirResultado_Click() {
  gImprimirPano(flxResultados, csTitulo, gnPaso);
  // Whatever became of the page, the grid shows the result on show in its normal state again.
  DibujarResultado(gnPaso, gnPaso == 3 ? gnResultadoActual1 : gnResultadoActual3);
}

void frmPrincipal::cmdGuardarResultado_Click() { gGuardarInforme(); }
