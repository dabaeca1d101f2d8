// Term entry of steps 1 and 3: the input modes and their option buttons, the filter that runs
// on every change of a term box, the Latin keys that type Hebrew letters, the search-type list,
// the checks of "&Aceptar" and the "..." buttons that open the on-screen keyboard. In each mode one box is typed and the other is derived from it
// by "&Aceptar"; a change of the typed box makes the step's "&Buscar" wait for a new check.
#include <QComboBox>
#include <QPushButton>

#include "busqueda/terminos.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/recortar.h"
#include "ventanas/frmPrincipal.h"
#include "ventanas/frmTeclado.h"

namespace {
constexpr const char* csProcedimiento = "TraducirTerminosBusqueda";
constexpr const char* csModoTema = "T";
constexpr unsigned char ccTeclaAtras = 8;
}  // namespace

void frmPrincipal::optBusquedaEsp1_Click() {
  if (gsModo1 == csModoLatino) return;
  txtBusquedaEsp1->ponerTexto("");
  txtBusquedaHeb1->ponerTexto("");
  txtBusquedaEsp1->setEnabled(true);
  cmdTecladoEsp1->setEnabled(true);
  txtBusquedaHeb1->setEnabled(false);
  cmdTecladoHeb1->setEnabled(false);
  cmdBuscar1->setEnabled(false);
  gsModo1 = csModoLatino;
}

void frmPrincipal::optBusquedaHeb1_Click() {
  if (gsModo1 == csModoHebreo) return;
  txtBusquedaEsp1->ponerTexto("");
  txtBusquedaHeb1->ponerTexto("");
  txtBusquedaEsp1->setEnabled(false);
  cmdTecladoEsp1->setEnabled(false);
  txtBusquedaHeb1->setEnabled(true);
  cmdTecladoHeb1->setEnabled(true);
  cmdBuscar1->setEnabled(false);
  gsModo1 = csModoHebreo;
}

// The step-3 mode is stored last, so the list handlers raised on the way still see the old one.
void frmPrincipal::optBusquedaEsp3_Click() {
  if (gsModo3 == csModoLatino) return;
  txtBusquedaEsp3->ponerTexto("");
  txtBusquedaHeb3->ponerTexto("");
  cboBusquedaTematica3->setCurrentIndex(0);
  txtBusquedaEsp3->setEnabled(true);
  cmdTecladoEsp3->setEnabled(true);
  txtBusquedaHeb3->setEnabled(false);
  cmdTecladoHeb3->setEnabled(false);
  cboBusquedaTematica3->setEnabled(false);
  cmdAceptar3->setEnabled(true);
  cmdBuscar3->setEnabled(false);
  cboFechas3->setEnabled(true);
  gsModo3 = csModoLatino;
}

void frmPrincipal::optBusquedaHeb3_Click() {
  if (gsModo3 == csModoHebreo) return;
  txtBusquedaEsp3->ponerTexto("");
  txtBusquedaHeb3->ponerTexto("");
  cboBusquedaTematica3->setCurrentIndex(0);
  txtBusquedaEsp3->setEnabled(false);
  cmdTecladoEsp3->setEnabled(false);
  txtBusquedaHeb3->setEnabled(true);
  cmdTecladoHeb3->setEnabled(true);
  cboBusquedaTematica3->setEnabled(false);
  cmdAceptar3->setEnabled(true);
  cmdBuscar3->setEnabled(false);
  cboFechas3->setEnabled(true);
  gsModo3 = csModoHebreo;
}

// A theme search uses neither box nor a year; its "&Buscar" waits for a theme.
void frmPrincipal::optBusquedaTematica3_Click() {
  if (gsModo3 == csModoTema) return;
  txtBusquedaEsp3->ponerTexto("");
  txtBusquedaHeb3->ponerTexto("");
  cboFechas3->setCurrentIndex(0);
  cboBusquedaTematica3->setCurrentIndex(0);
  txtBusquedaEsp3->setEnabled(false);
  cmdTecladoEsp3->setEnabled(false);
  txtBusquedaHeb3->setEnabled(false);
  cmdTecladoHeb3->setEnabled(false);
  cboFechas3->setEnabled(false);
  cboBusquedaTematica3->setEnabled(true);
  cmdAceptar3->setEnabled(false);
  cmdBuscar3->setEnabled(false);
  gsModo3 = csModoTema;
}

void frmPrincipal::txtBusquedaEsp1_Change() {
  FiltrarCaracteres(txtBusquedaEsp1, 'E');
  if (gsModo1 != csModoLatino) return;
  txtBusquedaHeb1->ponerTexto("");
  cmdBuscar1->setEnabled(false);
}

void frmPrincipal::txtBusquedaHeb1_Change() {
  FiltrarCaracteres(txtBusquedaHeb1, 'H');
  if (gsModo1 != csModoHebreo) return;
  txtBusquedaEsp1->ponerTexto("");
  cmdBuscar1->setEnabled(false);
}

void frmPrincipal::txtBusquedaEsp3_Change() {
  FiltrarCaracteres(txtBusquedaEsp3, 'E');
  if (gsModo3 != csModoLatino) return;
  txtBusquedaHeb3->ponerTexto("");
  cmdBuscar3->setEnabled(false);
}

void frmPrincipal::txtBusquedaHeb3_Change() {
  FiltrarCaracteres(txtBusquedaHeb3, 'H');
  if (gsModo3 != csModoHebreo) return;
  txtBusquedaEsp3->ponerTexto("");
  cmdBuscar3->setEnabled(false);
}

// A Latin key typed into a Hebrew box types the Hebrew letter at its place of the alphabet;
// the filter that follows puts the caret back left of the new letter, so that a word typed in
// reading order builds up in display order.
unsigned char frmPrincipal::txtBusquedaHeb1_KeyPress(unsigned char cTecla) {
  if (cTecla == ccTeclaAtras) return cTecla;
  gbTeclaPulsada = true;
  return gcTeclaEnHebreo(cTecla);
}

unsigned char frmPrincipal::txtBusquedaHeb3_KeyPress(unsigned char cTecla) { return txtBusquedaHeb1_KeyPress(cTecla); }

// Runs to its end without yielding, so a following key is filtered only after this one.
void frmPrincipal::FiltrarCaracteres(CajaTexto* pCaja, char cTipo) {
  const std::string sTexto = pCaja->texto();
  if (sTexto.empty()) return;
  int nCursor = pCaja->posicionCursor();
  if (cTipo == 'H') {
    if (gbTeclaPulsada && nCursor > 0) --nCursor;
    gbTeclaPulsada = false;
  }
  const std::string sGuardado = gsFiltrarCaracteres(sTexto, cTipo, nCursor);
  pCaja->ponerTexto(sGuardado);
  pCaja->ponerPosicionCursor(nCursor);
}

// The derived box was filled for the previous type: it empties, and "&Buscar" waits for a new check.
void frmPrincipal::cboTipoBusqueda1_Click() {
  const int nTipo = cboTipoBusqueda1->currentIndex();
  if (nTipo == gnTipoBusqueda) return;
  if (gsModo1 == csModoLatino) {
    txtBusquedaHeb1->ponerTexto("");
  } else if (gsModo1 == csModoHebreo) {
    txtBusquedaEsp1->ponerTexto("");
  }
  cmdBuscar1->setEnabled(false);
  gnTipoBusqueda = static_cast<int16_t>(nTipo);
}

// The typed box is written first (its change handling empties the other box and switches
// "&Buscar" off), the term variables and the check come from its text, and the other box is
// written last, from the variables. A failure is reported under this procedure's name; Cancel
// ends the check without enabling "&Buscar".
void frmPrincipal::TraducirTerminosBusqueda(int16_t nPaso) {
  if (nPaso != 1 && nPaso != 3) return;
  const std::string& sModo = nPaso == 1 ? gsModo1 : gsModo3;
  if (sModo != csModoLatino && sModo != csModoHebreo) return;
  const bool bLatino = sModo == csModoLatino;
  CajaTexto* pEscrita = nPaso == 1 ? (bLatino ? txtBusquedaEsp1 : txtBusquedaHeb1)
                                   : (bLatino ? txtBusquedaEsp3 : txtBusquedaHeb3);
  CajaTexto* pDerivada = nPaso == 1 ? (bLatino ? txtBusquedaHeb1 : txtBusquedaEsp1)
                                    : (bLatino ? txtBusquedaHeb3 : txtBusquedaEsp3);
  std::string sFecha;
  if (nPaso == 3 && cboFechas3->currentIndex() > 0) sFecha = cboFechas3->currentText().toStdString();

  std::string sAviso;
  const bool bHecho = gbEjecutarPaso(csProcedimiento, [&] {
    const std::string sTexto = gsRecortar(pEscrita->texto());
    pEscrita->ponerTexto(bLatino ? gsMayusculas(sTexto) : sTexto);
  }) && gbEjecutarPaso(csProcedimiento, [&] {
    sAviso = nPaso == 1 ? gsTraducirTerminos1(sModo, pEscrita->texto())
                        : gsTraducirTerminos3(sModo, pEscrita->texto(), sFecha);
  }) && gbEjecutarPaso(csProcedimiento, [&] {
    if (nPaso == 1) {
      pDerivada->ponerTexto(bLatino ? gsBusquedaHeb1 : gsBusquedaEsp1);
    } else {
      pDerivada->ponerTexto(bLatino ? gsBusquedaHeb3 : gsBusquedaEsp3);
    }
  });
  if (!bHecho) return;
  if (!sAviso.empty()) {
    gMostrarAviso(sAviso);
    return;
  }
  (nPaso == 1 ? cmdBuscar1 : cmdBuscar3)->setEnabled(true);
}

void frmPrincipal::cmdTecladoEsp1_Click() { gMostrarTeclado(txtBusquedaEsp1, "E"); }
void frmPrincipal::cmdTecladoHeb1_Click() { gMostrarTeclado(txtBusquedaHeb1, "H"); }
void frmPrincipal::cmdTecladoEsp3_Click() { gMostrarTeclado(txtBusquedaEsp3, "E"); }
void frmPrincipal::cmdTecladoHeb3_Click() { gMostrarTeclado(txtBusquedaHeb3, "H"); }
