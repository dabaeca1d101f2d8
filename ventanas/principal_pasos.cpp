// The five step frames of the wizard and their controls, in their design state.
#include <QFont>
#include <algorithm>
#include <array>
#include <utility>

#include "plataforma/qt/fuentes.h"
#include "ventanas/frmPrincipal.h"
#include "ventanas/principal_controles.h"

using namespace principal;

namespace {
// All five frames lie at the design place of the first one.
constexpr int cnIzquierdaMarco = -60;
constexpr int cnArribaMarco = 240;
constexpr int cnAnchoMarco = 12334;
constexpr int cnAltoMarco = 1815;

// The row of picture buttons every frame carries.
constexpr int cnArribaBotones = 600;
constexpr int cnAltoBotones = 1035;
constexpr int cnAnchoBotonPaso = 795;
constexpr int cnAnchoAceptar = 675;

// The term and word rows: Latin label, separator, Hebrew label; first row and second row.
constexpr int cnIzquierdaLatina = 3180;
constexpr int cnIzquierdaSeparador = 3300;
constexpr int cnIzquierdaHebrea = 3420;
constexpr int cnFila1 = 300;
constexpr int cnFila2 = 600;

// The design's narrowest gap between two controls of a row, and the gap between the term
// entry and "&Aceptar".
constexpr int cnHueco = 45;
constexpr int cnHuecoAceptar = 105;

const QString csOpcionLatina = QStringLiteral("Términos de búsqueda (Car. Latinos):");
const QString csOpcionHebrea = QStringLiteral("Términos de búsqueda (Car. Judaicos):");

// The two term boxes of steps 1 and 3 and their keyboard buttons.
void CrearCajasDeTermino(QWidget* pMarco, const char* sTecladoEsp, const char* sTecladoHeb, const char* sCajaEsp,
                         const char* sCajaHeb, QPushButton*& pTecladoEsp, QPushButton*& pTecladoHeb,
                         CajaTexto*& pCajaEsp, CajaTexto*& pCajaHeb) {
  pTecladoEsp = CrearBoton(pMarco, sTecladoEsp, QStringLiteral("..."), 3420, 600, 315, 315);
  pTecladoHeb = CrearBoton(pMarco, sTecladoHeb, QStringLiteral("..."), 3420, 960, 315, 315);
  pTecladoHeb->setEnabled(false);
  pCajaEsp = new CajaTexto(CajaTexto::Escritura::Latina, pMarco);
  pCajaEsp->setObjectName(QString::fromLatin1(sCajaEsp));
  pCajaEsp->setFont(gFuenteSans(8.25, true));
  gColocar(pCajaEsp, 3780, 600, 3555, 315);
  // Right-aligned, the letters drawn in the stored order.
  pCajaHeb = new CajaTexto(CajaTexto::Escritura::Hebrea, pMarco);
  pCajaHeb->setObjectName(QString::fromLatin1(sCajaHeb));
  pCajaHeb->setFont(gFuenteHebrea(12, true));
  gColocar(pCajaHeb, 3780, 960, 3555, 315);
  pCajaHeb->setEnabled(false);
}

// A row of the first term (or of the words): Latin label, separator, Hebrew label.
void CrearFilaTermino(QWidget* pMarco, int nArriba, const char* sEsp, const char* sSep, const char* sHeb,
                      Etiqueta*& pEsp, Etiqueta*& pSep, Etiqueta*& pHeb) {
  pEsp = CrearEtiquetaTermino(pMarco, sEsp, cnIzquierdaLatina, nArriba, false);
  pSep = CrearEtiqueta(pMarco, sSep, QString(), cnIzquierdaSeparador, nArriba);
  pHeb = CrearEtiquetaTermino(pMarco, sHeb, cnIzquierdaHebrea, nArriba, true);
}

// The word row of step 4 or 5: the hidden templates of its two label arrays, and its separator.
void CrearFilaPalabras(QWidget* pMarco, int nPaso, MatrizControles<Etiqueta>& esp, Etiqueta*& pSep,
                       MatrizControles<Etiqueta>& heb) {
  const QByteArray n = QByteArray::number(nPaso);
  Etiqueta* pEsp = nullptr;
  Etiqueta* pHeb = nullptr;
  CrearFilaTermino(pMarco, cnFila1, ("lblBuscadosEsp" + n).constData(), ("lblBuscadosSep" + n).constData(),
                   ("lblBuscadosHeb" + n).constData(), pEsp, pSep, pHeb);
  pEsp->hide();
  pHeb->hide();
  esp = MatrizControles<Etiqueta>(pEsp);
  heb = MatrizControles<Etiqueta>(pHeb);
}

// The Tab key goes down each column of a term-entry frame: the options, each box followed by
// its keyboard button, the lists, then the buttons from left to right.
void OrdenTabulacion(std::initializer_list<QWidget*> aControles) {
  QWidget* pAnterior = nullptr;
  for (QWidget* p : aControles) {
    if (pAnterior) QWidget::setTabOrder(pAnterior, p);
    pAnterior = p;
  }
}

// Left edge (pixels) of a control that stands nTwips right of p.
int nTrasDe(const QWidget* p, int nTwips) { return p->x() + p->width() + gnPixeles(nTwips); }

// p keeps its place unless the control before it in its row reaches it; then it stands the
// narrowest gap after that control.
void Apartar(const QWidget* pAnterior, QWidget* p, int nHuecoTwips = cnHueco) {
  p->move(std::max(p->x(), nTrasDe(pAnterior, nHuecoTwips)), p->y());
}

// The progress controls of a search step.
void CrearProgresoDePaso(QWidget* pMarco, int nPaso, int nIzquierdaTiempo, Etiqueta*& pCoincidencias,
                         QProgressBar*& pProgreso, Etiqueta*& pPorcentaje, Etiqueta*& pEstimado, Etiqueta*& pTiempo) {
  const QByteArray n = QByteArray::number(nPaso);
  pCoincidencias = CrearEtiqueta(pMarco, ("lblCoincidencias" + n).constData(), QStringLiteral("Coincidencias: "), 300, 1020);
  pProgreso = CrearProgreso(pMarco, ("prgProgreso" + n).constData(), 3180, 960, 4395, 255);
  pPorcentaje = CrearEtiqueta(pMarco, ("lblPorcentaje" + n).constData(), QStringLiteral("0 %"), 3420, 1320);
  pPorcentaje->setAlignment(Qt::AlignRight | Qt::AlignTop);
  pEstimado =
      CrearEtiqueta(pMarco, ("lblTiempoEstimado" + n).constData(), QStringLiteral("Tiempo restante estimado:"), 4320, 1320);
  pTiempo = CrearEtiqueta(pMarco, ("lblTiempo" + n).constData(), QStringLiteral("00 h. 00 m. 00 s."), nIzquierdaTiempo, 1320);
  pTiempo->setAlignment(Qt::AlignRight | Qt::AlignTop);
}
}  // namespace

void frmPrincipal::CrearBotonesDePaso(QFrame* pMarco, int nIndice, BotonImagen*& pSalida, const char* sSalida,
                                      const QString& sTituloSalida, const char* sIcono) {
  auto* pFechas = CrearBotonImagen(pMarco, "cmdFechas1", QStringLiteral("&Fechas"), "view-calendar", 9120,
                                   cnArribaBotones, cnAnchoBotonPaso, cnAltoBotones);
  cmdFechas1.anadir(nIndice, pFechas, QStringLiteral("cmdFechas1"));
  auto* pLexico = CrearBotonImagen(pMarco, "cmdLexico", QStringLiteral("&Léxico"), "tools-check-spelling", 10020,
                                   cnArribaBotones, cnAnchoBotonPaso, cnAltoBotones);
  cmdLexico.anadir(nIndice, pLexico, QStringLiteral("cmdLexico"));
  pSalida = CrearBotonImagen(pMarco, sSalida, sTituloSalida, sIcono, 10920, cnArribaBotones, cnAnchoBotonPaso,
                             cnAltoBotones);
}

void frmPrincipal::CrearPaso1() {
  QWidget* pCentro = centralWidget();
  fraPaso1 = CrearMarco(pCentro, "fraPaso1", cnIzquierdaMarco, cnArribaMarco, cnAnchoMarco, cnAltoMarco);
  optBusquedaEsp1 = CrearOpcion(fraPaso1, "optBusquedaEsp1", csOpcionLatina, 300, 660);
  optBusquedaEsp1->setChecked(true);
  optBusquedaHeb1 = CrearOpcion(fraPaso1, "optBusquedaHeb1", csOpcionHebrea, 300, 1020);
  CrearCajasDeTermino(fraPaso1, "cmdTecladoEsp1", "cmdTecladoHeb1", "txtBusquedaEsp1", "txtBusquedaHeb1",
                      cmdTecladoEsp1, cmdTecladoHeb1, txtBusquedaEsp1, txtBusquedaHeb1);
  lblTipoBusqueda1 = CrearEtiqueta(fraPaso1, "lblTipoBusqueda1", QStringLiteral("Tipo de búsqueda:"), 300, 1380);
  cboTipoBusqueda1 = CrearLista(fraPaso1, "cboTipoBusqueda1", 1740, 1320, 2295, 315);
  Label1 = CrearEtiqueta(fraPaso1, "Label1", QStringLiteral("Nivel de búsqueda:"), 4080, 1380);
  cboDistanciaMaxima1 = CrearLista(fraPaso1, "cboDistanciaMaxima1", 5520, 1320, 1815, 315);
  cmdAceptar1 = CrearBotonImagen(fraPaso1, "cmdAceptar1", QStringLiteral("&Aceptar"), "dialog-ok-apply", 7440,
                                 cnArribaBotones, cnAnchoAceptar, cnAltoBotones);
  cmdBuscar1 = CrearBotonImagen(fraPaso1, "cmdBuscar1", QStringLiteral("&Buscar"), "system-search", 8220,
                                cnArribaBotones, cnAnchoAceptar, cnAltoBotones);
  cmdBuscar1->setEnabled(false);
  CrearBotonesDePaso(fraPaso1, 0, cmdSalir1, "cmdSalir1", QStringLiteral("&Salir"), "application-exit");
  OrdenTabulacion({optBusquedaEsp1, optBusquedaHeb1, txtBusquedaEsp1, cmdTecladoEsp1, txtBusquedaHeb1, cmdTecladoHeb1,
                   cboTipoBusqueda1, cboDistanciaMaxima1, cmdAceptar1, cmdBuscar1, cmdFechas1(0), cmdLexico(0),
                   cmdSalir1});
}

void frmPrincipal::CrearPaso2() {
  fraPaso2 = CrearMarco(centralWidget(), "fraPaso2", cnIzquierdaMarco, cnArribaMarco, cnAnchoMarco, cnAltoMarco);
  lblBuscando2 = CrearEtiqueta(fraPaso2, "lblBuscando2", QStringLiteral("Buscando:"), 300, cnFila1);
  CrearFilaTermino(fraPaso2, cnFila1, "lblBuscadosEsp2", "lblBuscadosSep2", "lblBuscadosHeb2", lblBuscadosEsp2,
                   lblBuscadosSep2, lblBuscadosHeb2);
  CrearProgresoDePaso(fraPaso2, 2, 6390, lblCoincidencias2, prgProgreso2, lblPorcentaje2, lblTiempoEstimado2,
                      lblTiempo2);
  CrearBotonesDePaso(fraPaso2, 1, cmdCancelar2, "cmdCancelar2", QStringLiteral("&Cancelar"), "process-stop");
  fraPaso2->hide();
}

void frmPrincipal::CrearPaso3() {
  fraPaso3 = CrearMarco(centralWidget(), "fraPaso3", cnIzquierdaMarco, cnArribaMarco, cnAnchoMarco, cnAltoMarco);
  lblCoincidencias3 =
      CrearEtiqueta(fraPaso3, "lblCoincidencias3", QStringLiteral("XXXXXXX coincidencias de:"), 300, cnFila1);
  CrearFilaTermino(fraPaso3, cnFila1, "lblBuscadosEsp3", "lblBuscadosSep3", "lblBuscadosHeb3", lblBuscadosEsp3,
                   lblBuscadosSep3, lblBuscadosHeb3);
  optBusquedaEsp3 = CrearOpcion(fraPaso3, "optBusquedaEsp3", csOpcionLatina, 300, 660);
  optBusquedaEsp3->setChecked(true);
  optBusquedaHeb3 = CrearOpcion(fraPaso3, "optBusquedaHeb3", csOpcionHebrea, 300, 1020);
  optBusquedaTematica3 = CrearOpcion(fraPaso3, "optBusquedaTematica3", QStringLiteral("Búsqueda temática:"), 300, 1380);
  CrearCajasDeTermino(fraPaso3, "cmdTecladoEsp3", "cmdTecladoHeb3", "txtBusquedaEsp3", "txtBusquedaHeb3",
                      cmdTecladoEsp3, cmdTecladoHeb3, txtBusquedaEsp3, txtBusquedaHeb3);
  cboBusquedaTematica3 = CrearLista(fraPaso3, "cboBusquedaTematica3", 2160, 1320, 2595, 315);
  cboBusquedaTematica3->setEnabled(false);
  lblFechas3 = CrearEtiqueta(fraPaso3, "lblFechas3", QStringLiteral("Fechas:"), 5040, 1380);
  cboFechas3 = CrearLista(fraPaso3, "cboFechas3", 5760, 1320, 1575, 315);
  cmdAceptar3 = CrearBotonImagen(fraPaso3, "cmdAceptar3", QStringLiteral("&Aceptar"), "dialog-ok-apply", 7440,
                                 cnArribaBotones, cnAnchoAceptar, cnAltoBotones);
  cmdBuscar3 = CrearBotonImagen(fraPaso3, "cmdBuscar3", QStringLiteral("&Buscar"), "system-search", 8220,
                                cnArribaBotones, cnAnchoAceptar, cnAltoBotones);
  cmdBuscar3->setEnabled(false);
  CrearBotonesDePaso(fraPaso3, 2, cmdAtras3, "cmdAtras3", QStringLiteral("Atrá&s"), "go-previous-view");
  OrdenTabulacion({optBusquedaEsp3, optBusquedaHeb3, optBusquedaTematica3, txtBusquedaEsp3, cmdTecladoEsp3,
                   txtBusquedaHeb3, cmdTecladoHeb3, cboBusquedaTematica3, cboFechas3, cmdAceptar3, cmdBuscar3,
                   cmdFechas1(2), cmdLexico(2), cmdAtras3});
  fraPaso3->hide();
}

void frmPrincipal::CrearPaso4() {
  fraPaso4 = CrearMarco(centralWidget(), "fraPaso4", cnIzquierdaMarco, cnArribaMarco, cnAnchoMarco, cnAltoMarco);
  lblBuscando4 = CrearEtiqueta(fraPaso4, "lblBuscando4", QStringLiteral("Buscando:"), 300, cnFila1);
  CrearFilaPalabras(fraPaso4, 4, lblBuscadosEsp4, lblBuscadosSep4, lblBuscadosHeb4);
  lblBuscandoSobre4 = CrearEtiqueta(fraPaso4, "lblBuscandoSobre4", QStringLiteral("Sobre:"), 300, cnFila2);
  CrearFilaTermino(fraPaso4, cnFila2, "lblBuscadosSobreEsp4", "lblBuscadosSobreSep4", "lblBuscadosSobreHeb4",
                   lblBuscadosSobreEsp4, lblBuscadosSobreSep4, lblBuscadosSobreHeb4);
  CrearProgresoDePaso(fraPaso4, 4, 6360, lblCoincidencias4, prgProgreso4, lblPorcentaje4, lblTiempoEstimado4,
                      lblTiempo4);
  CrearBotonesDePaso(fraPaso4, 3, cmdCancelar4, "cmdCancelar4", QStringLiteral("&Cancelar"), "process-stop");
  fraPaso4->hide();
}

void frmPrincipal::CrearPaso5() {
  fraPaso5 = CrearMarco(centralWidget(), "fraPaso5", cnIzquierdaMarco, cnArribaMarco, cnAnchoMarco, cnAltoMarco);
  lblCoincidencias5 = CrearEtiqueta(fraPaso5, "lblCoincidencias5", QStringLiteral(" coincidencias de:"), 300, cnFila1);
  CrearFilaPalabras(fraPaso5, 5, lblBuscadosEsp5, lblBuscadosSep5, lblBuscadosHeb5);
  lblBuscandoSobre5 = CrearEtiqueta(fraPaso5, "lblBuscandoSobre5", QStringLiteral("Asociadas a:"), 300, cnFila2);
  CrearFilaTermino(fraPaso5, cnFila2, "lblBuscadosSobreEsp5", "lblBuscadosSobreSep5", "lblBuscadosSobreHeb5",
                   lblBuscadosSobreEsp5, lblBuscadosSobreSep5, lblBuscadosSobreHeb5);
  lblTipoBusqueda5a = CrearEtiqueta(fraPaso5, "lblTipoBusqueda5a", QStringLiteral("Tipo de búsqueda:"), 300, 1020);
  lblTipoBusqueda5b = CrearEtiqueta(fraPaso5, "lblTipoBusqueda5b", QString(), cnIzquierdaLatina, 1020);
  CrearBotonesDePaso(fraPaso5, 4, cmdAtras5, "cmdAtras5", QStringLiteral("Atrá&s"), "go-previous-view");
  fraPaso5->hide();
}

// The design places were made for a narrower font than the installed one: where a caption or a
// list's longest item now needs more room, the controls after it in its row move right just
// enough, and the buttons of every step frame with them, so that nothing overlaps.
void frmPrincipal::AjustarPasosAlTexto() {
  // The keyboard buttons and their boxes clear the longest option caption; the boxes keep
  // their right edge.
  int nTeclado = cmdTecladoEsp1->x();
  for (const QWidget* pOpcion : {optBusquedaEsp1, optBusquedaHeb1, optBusquedaEsp3, optBusquedaHeb3})
    nTeclado = std::max(nTeclado, nTrasDe(pOpcion, cnHueco));
  // The right edge of the term entry: its boxes, and its rows of lists.
  int nDerecha = txtBusquedaEsp1->x() + txtBusquedaEsp1->width();
  const std::array<std::pair<QPushButton*, CajaTexto*>, 4> aTerminos = {{{cmdTecladoEsp1, txtBusquedaEsp1},
                                                                          {cmdTecladoHeb1, txtBusquedaHeb1},
                                                                          {cmdTecladoEsp3, txtBusquedaEsp3},
                                                                          {cmdTecladoHeb3, txtBusquedaHeb3}}};
  for (const auto& [pTeclado, pCaja] : aTerminos) {
    pTeclado->move(nTeclado, pTeclado->y());
    Apartar(pTeclado, pCaja);
  }
  const std::array<std::array<QWidget*, 4>, 2> aFilas = {
      {{lblTipoBusqueda1, cboTipoBusqueda1, Label1, cboDistanciaMaxima1},
       {optBusquedaTematica3, cboBusquedaTematica3, lblFechas3, cboFechas3}}};
  for (const auto& aFila : aFilas) {
    for (size_t i = 1; i < aFila.size(); ++i) Apartar(aFila[i - 1], aFila[i]);
    nDerecha = std::max(nDerecha, aFila.back()->x() + aFila.back()->width());
  }
  // One right edge for the boxes and the last list of each row.
  for (const auto& [pTeclado, pCaja] : aTerminos) pCaja->resize(nDerecha - pCaja->x(), pCaja->height());
  for (QWidget* pLista : {static_cast<QWidget*>(cboDistanciaMaxima1), static_cast<QWidget*>(cboFechas3)})
    pLista->resize(nDerecha - pLista->x(), pLista->height());

  // The buttons, the same in steps 1 and 3; the picture buttons at one place in every frame.
  const int nAceptar = std::max(cmdAceptar1->x(), nDerecha + gnPixeles(cnHuecoAceptar));
  for (QPushButton* pAceptar : {cmdAceptar1, cmdAceptar3}) pAceptar->move(nAceptar, pAceptar->y());
  for (QPushButton* pBuscar : {cmdBuscar1, cmdBuscar3}) Apartar(cmdAceptar1, pBuscar);
  const std::array<QPushButton*, 5> aSalidas = {cmdSalir1, cmdCancelar2, cmdAtras3, cmdCancelar4, cmdAtras5};
  for (int i = 0; i < 5; ++i) {
    Apartar(cmdBuscar1, cmdFechas1(i));
    Apartar(cmdFechas1(i), cmdLexico(i));
    Apartar(cmdLexico(i), aSalidas[static_cast<size_t>(i)]);
  }
}
