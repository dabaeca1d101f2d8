// The wizard's step changes: every change sets the step and clears the typed-key mark, does
// the actions of its pair, and brings the logo strip to the front. The changes into steps 2 and
// 4 start a search, which asks for its own step change before it returns; the changes into
// steps 3 and 5 draw the result on show.
#include <QComboBox>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "busqueda/basBusquedas.h"
#include "busqueda/terminos.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/formatos_numero.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/qt/twips.h"
#include "resultados/basResultados.h"
#include "ventanas/cuenta_resultados.h"
#include "ventanas/frmPrincipal.h"

namespace {

constexpr int cnMaxEtiquetasPalabras = 10;

// The pair of a step change as one number: (3, 4) is 34.
constexpr int nPar(int nDesde, int nHasta) { return nDesde * 10 + nHasta; }

QString sLatina(const std::string& sTexto) { return gsLatinoAPantalla(gsRodearConEspacios(sTexto)); }
QString sHebrea(const std::string& sTexto) { return gsHebreoAPantalla(gsRodearConEspacios(sTexto)); }

const char* sNombreTipo(int16_t nTipo) {
  switch (nTipo) {
    case cnTipoEstandar: return "Estándar";
    case cnTipoAtbash: return "Atbash (inversión alfabética)";
    case cnTipoSiguiente: return "Letra siguiente";
    case cnTipoAnterior: return "Letra anterior";
    default: return "";
  }
}

// The number of results and the words after it: " coincidencia de:" for one, else " coincidencias de:".
QString sCuenta(int16_t nCuenta, const char* sUna, const char* sVarias) {
  return gsUtf8(gsFormatoMiles(nCuenta) + (nCuenta == 1 ? sUna : sVarias));
}

// While a step change builds its label rows it yields to the event loop, and the frame of the
// step being left is still the one shown: its buttons, boxes and options would start a second
// step change, or change the mode this one has just read, in the middle of it. That frame
// takes no input until it is hidden.
class MarcoEnEspera {
 public:
  explicit MarcoEnEspera(QWidget* pMarco) : m_pMarco(pMarco) { pMarco->setEnabled(false); }
  ~MarcoEnEspera() { liberar(); }
  MarcoEnEspera(const MarcoEnEspera&) = delete;
  MarcoEnEspera& operator=(const MarcoEnEspera&) = delete;
  void liberar() {
    if (m_pMarco) m_pMarco->setEnabled(true);
    m_pMarco = nullptr;
  }

 private:
  QPointer<QWidget> m_pMarco;
};

}  // namespace

void frmPrincipal::CambiarPaso(int16_t nDesde, int16_t nHasta) {
  gnPaso = nHasta;
  gbTeclaPulsada = false;
  bool bCompleto = true;
  switch (nPar(nDesde, nHasta)) {
    case nPar(1, 2): PasoDe1A2(); break;
    case nPar(2, 1):
    case nPar(3, 1):
    case nPar(4, 1): PasoAl1(nDesde); break;
    case nPar(2, 3): PasoDe2A3(); break;
    case nPar(3, 4): bCompleto = PasoDe3A4(); break;
    case nPar(4, 3): PasoDe4A3(); break;
    case nPar(4, 5): bCompleto = PasoDe4A5(); break;
    case nPar(5, 3): PasoDe5A3(); break;
    default: break;
  }
  if (bCompleto) TraerFranjaLogoAlFrente();
}

void frmPrincipal::PasoDe1A2() {
  FilaTermino(lblBuscadosEsp2, lblBuscadosSep2, lblBuscadosHeb2);
  prgProgreso2->setValue(0);
  PonerBotonCancelar(cmdCancelar2);
  fraPaso1->hide();
  fraPaso2->show();
  MostrarMarco("Buscando");
  DarFocoAlPaso();
  gBuscar1();
}

// Back to step 1: its entry is as the user left it, so the same search can start again.
void frmPrincipal::PasoAl1(int16_t nDesde) {
  MarcoDePaso(nDesde)->hide();
  fraPaso1->show();
  PonerBotonCancelar(cmdSalir1);
  MostrarMarco("Biblia");
  DarFocoAlPaso();
}

void frmPrincipal::PasoDe2A3() {
  if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  lblCoincidencias3->ponerTitulo(sCuenta(gnCoincidencias1, " coincidencia de:", " coincidencias de:"));
  FilaTermino(lblBuscadosEsp3, lblBuscadosSep3, lblBuscadosHeb3);
  ReiniciarEntradaPaso3();
  fraPaso2->hide();
  fraPaso3->show();
  PonerContador(1, gnCoincidencias1);
  PonerBotonCancelar(cmdAtras3);
  MostrarMarco("Resultados");
  if (gnCoincidencias1 > 0) {
    gMostrarResultado1(1);
    gnResultadoActual1 = 1;
  }
  cmdAnteriorResultado->setEnabled(false);
  cmdSiguienteResultado->setEnabled(gnCoincidencias1 > 1);
  DarFocoAlPaso();  // the entry was set to Latin letters: its Latin box
}

// After each new first search the second-search entry starts empty, in Latin letters. Each
// setting raises its control's own handler; the mode is set before its option, so the
// option's handler finds nothing to do.
void frmPrincipal::ReiniciarEntradaPaso3() {
  txtBusquedaEsp3->ponerTexto("");
  txtBusquedaHeb3->ponerTexto("");
  txtBusquedaEsp3->setEnabled(true);
  cmdTecladoEsp3->setEnabled(true);
  txtBusquedaHeb3->setEnabled(false);
  cmdTecladoHeb3->setEnabled(false);
  gsModo3 = "L";
  optBusquedaEsp3->setChecked(true);
  cmdAceptar3->setEnabled(true);
  cboBusquedaTematica3->setCurrentIndex(0);
  cboBusquedaTematica3->setEnabled(false);
  cboFechas3->setCurrentIndex(0);
  cboFechas3->setEnabled(true);
  cmdBuscar3->setEnabled(false);
}

bool frmPrincipal::PasoDe3A4() {
  MarcoEnEspera espera(fraPaso3);
  try {
    QuitarPalabras(lblBuscadosEsp4, lblBuscadosHeb4);
    // The search started below is the one chosen here, whatever happens in between.
    const bool bTema = gsModo3 == "T";
    if (bTema) {
      Etiqueta* pTema = lblBuscadosEsp4(0);
      gPonerFondo(pTema, gColorDesdeLargo(glColores[1]));
      pTema->ponerTitulo(sLatina(gsTema));
      pTema->show();
      lblBuscadosSep4->hide();
      lblBuscadosHeb4(0)->hide();
      lblBuscando4->ponerTitulo(QStringLiteral("Buscando tema:"));
    } else {
      lblBuscadosEsp4(0)->hide();
      lblBuscadosHeb4(0)->hide();
      lblBuscando4->ponerTitulo(QStringLiteral("Buscando:"));
      FilaPalabras(lblBuscadosEsp4, lblBuscadosSep4, lblBuscadosHeb4);
    }
    FilaTermino(lblBuscadosSobreEsp4, lblBuscadosSobreSep4, lblBuscadosSobreHeb4);
    prgProgreso4->setValue(0);
    PonerBotonCancelar(cmdCancelar4);
    fraPaso3->hide();
    fraPaso4->show();
    espera.liberar();
    MostrarMarco("Buscando");
    DarFocoAlPaso();
    if (bTema) {
      gBuscarTem3();
    } else {
      gBuscar3();
    }
  } catch (const std::exception&) {
    return false;  // the change ends where it failed, without a message
  }
  return true;
}

void frmPrincipal::PasoDe4A3() {
  fraPaso4->hide();
  fraPaso3->show();
  VolverAlPaso3();
}

// Step 3 again after a second search: its entry as the user left it, the match that was on
// show drawn again.
void frmPrincipal::VolverAlPaso3() {
  PonerBotonCancelar(cmdAtras3);
  MostrarMarco("Resultados");
  PonerContador(gnResultadoActual1, gnCoincidencias1);
  if (gnCoincidencias1 > 0) gMostrarResultado1(gnResultadoActual1);
  cmdAnteriorResultado->setEnabled(gnResultadoActual1 > 1);
  cmdSiguienteResultado->setEnabled(gnResultadoActual1 < gnCoincidencias1);
  DarFocoAlPaso();
}

bool frmPrincipal::PasoDe4A5() {
  if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  const bool bTema = gsModo3 == "T";
  if (bTema) {
    lblCoincidencias5->ponerTitulo(sCuenta(gnCoincidencias3, " resultado de '", " resultados de '") +
                                   gsLatinoAPantalla(gsTema) + QStringLiteral("':"));
    lblBuscandoSobre5->ponerTitulo(QStringLiteral("Asociados a:"));
  } else {
    lblCoincidencias5->ponerTitulo(sCuenta(gnCoincidencias3, " coincidencia de:", " coincidencias de:"));
    lblBuscandoSobre5->ponerTitulo(QStringLiteral("Asociadas a:"));
  }
  MarcoEnEspera espera(fraPaso4);
  try {
    QuitarPalabras(lblBuscadosEsp5, lblBuscadosHeb5);
    lblBuscadosEsp5(0)->hide();
    lblBuscadosHeb5(0)->hide();
    if (bTema) {
      lblBuscadosSep5->hide();  // the drawing of each result shows the theme words it holds
    } else {
      FilaPalabras(lblBuscadosEsp5, lblBuscadosSep5, lblBuscadosHeb5);
    }
    FilaTermino(lblBuscadosSobreEsp5, lblBuscadosSobreSep5, lblBuscadosSobreHeb5);
    lblTipoBusqueda5b->ponerTitulo(QString::fromUtf8(sNombreTipo(gnTipoBusqueda)));
    fraPaso4->hide();
    fraPaso5->show();
    espera.liberar();
    PonerContador(1, gnCoincidencias3);
    PonerBotonCancelar(cmdAtras5);
    MostrarMarco("Resultados");
    if (gnCoincidencias3 > 0) {
      gMostrarResultado3(1);
      gnResultadoActual3 = 1;
    }
    cmdAnteriorResultado->setEnabled(false);
    cmdSiguienteResultado->setEnabled(gnCoincidencias3 > 1);
    DarFocoAlPaso();
  } catch (const std::exception&) {
    return false;  // the change ends where it failed, without a message
  }
  return true;
}

void frmPrincipal::PasoDe5A3() {
  gMostrarEstado("", 0);
  fraPaso5->hide();
  fraPaso3->show();
  VolverAlPaso3();
}

// Every step shown has a control with the keyboard focus, so that keys act there at once: the
// controls that had it are hidden or disabled by the change (the frame left behind, or the
// step-3 frame while the rows are built), and a window without one hands it, once activated
// again, to the first control of its tab order. Steps 1 and 3 give it to their entry (the box,
// or the theme list, of the mode chosen); the search steps to their "&Cancelar"; step 5 to
// "Siguiente", or to "Atrá&s" when there is no further result.
void frmPrincipal::DarFocoAlPaso() {
  QWidget* pFoco = nullptr;
  switch (gnPaso) {
    case 1: pFoco = gsModo1 == csModoHebreo ? txtBusquedaHeb1 : txtBusquedaEsp1; break;
    case 2: pFoco = cmdCancelar2; break;
    case 3:
      pFoco = gsModo3 == "T"            ? static_cast<QWidget*>(cboBusquedaTematica3)
              : gsModo3 == csModoHebreo ? txtBusquedaHeb3
                                        : txtBusquedaEsp3;
      break;
    case 4: pFoco = cmdCancelar4; break;
    case 5: pFoco = cmdSiguienteResultado->isEnabled() ? static_cast<QWidget*>(cmdSiguienteResultado) : cmdAtras5; break;
    default: break;
  }
  if (pFoco && pFoco->isEnabled()) pFoco->setFocus(Qt::OtherFocusReason);
}

// A row that shows the first term: the Latin label at its design place, then the separator
// and the Hebrew label, each 10 twips after the one before; the Hebrew label shows the letters
// searched when a search type altered them.
void frmPrincipal::FilaTermino(Etiqueta* pEsp, Etiqueta* pSep, Etiqueta* pHeb) {
  gPonerFondo(pEsp, gColorDesdeLargo(glColorTermino));
  pEsp->ponerTitulo(sLatina(gsBusquedaEsp1));
  pSep->ponerTitulo(QString::fromLatin1(csSeparador));
  gPonerIzquierda(pSep, gnDerecha(pEsp) + cnSeparacionEtiquetas);
  gPonerFondo(pHeb, gColorDesdeLargo(glColorTermino));
  pHeb->ponerTitulo(sHebrea(gnTipoBusqueda > 0 ? gsBusquedaHebAlt1 : gsBusquedaHeb1));
  gPonerIzquierda(pHeb, gnDerecha(pSep) + cnSeparacionEtiquetas);
}

// Every word label a step may hold goes, whatever the number of words now or before.
void frmPrincipal::QuitarPalabras(MatrizControles<Etiqueta>& esp, MatrizControles<Etiqueta>& heb) {
  for (int i = 1; i <= cnMaxEtiquetasPalabras; ++i) {
    gCederEventos();
    esp.quitar(i);
    heb.quitar(i);
  }
}

// The words of the second search: the Latin words from the template's place, touching, then
// the separator, then the Hebrew words touching. Hebrew word i is Latin word n - i + 1 (the
// Hebrew list comes from display-order text), so both parts of one word share a colour, the
// colour of its letters in the grid.
void frmPrincipal::FilaPalabras(MatrizControles<Etiqueta>& esp, Etiqueta* pSep, MatrizControles<Etiqueta>& heb) {
  const int n = std::clamp<int>(gnPalabras3, 0, cnMaxEtiquetasPalabras);
  pSep->ponerTitulo(QString::fromLatin1(csSeparador));
  pSep->show();
  int nDerecha = gnIzquierda(esp(0));
  for (int i = 1; i <= n; ++i) {
    gCederEventos();
    Etiqueta* pEsp = esp.crear(i);
    pEsp->ponerTitulo(sLatina(gsPalabrasEsp3[static_cast<size_t>(i)]));
    Etiqueta* pHeb = heb.crear(i);
    pHeb->ponerTitulo(sHebrea(gnTipoBusqueda > 0 ? gsPalabrasHebAlt3[static_cast<size_t>(i)]
                                                 : gsPalabrasHeb3[static_cast<size_t>(i)]));
    gPonerFondo(pEsp, gColorDesdeLargo(glColores[static_cast<size_t>(n - i + 1)]));
    pEsp->show();
    gPonerIzquierda(pEsp, nDerecha);
    nDerecha = gnDerecha(pEsp);
  }
  gPonerIzquierda(pSep, nDerecha + cnSeparacionEtiquetas);
  nDerecha = gnDerecha(pSep) + cnSeparacionEtiquetas;
  for (int i = 1; i <= n; ++i) {
    gCederEventos();
    Etiqueta* pHeb = heb.crear(i);
    gPonerIzquierda(pHeb, nDerecha);
    gPonerFondo(pHeb, gColorDesdeLargo(glColores[static_cast<size_t>(i)]));
    pHeb->show();
    nDerecha = gnDerecha(pHeb);
  }
}

void frmPrincipal::PonerContador(int16_t nActual, int16_t nTotal) {
  lblCuentaResultados->ponerTitulo(gsUtf8(gsCuentaResultados(nActual, nTotal)));
}
