// The logo strip, the three lower panels and the status bar, in their design state.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

#include "hebreo/basConstantes.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/letras_animadas.h"
#include "ventanas/frmPrincipal.h"
#include "ventanas/principal_controles.h"

using namespace principal;

namespace {
// Height of the three reader lists, in twips.
constexpr int cnAltoLista = 315;
// Size of the four picture buttons of the results panel; ColocarControles reads their actual size
// to place the grid between them.
constexpr int cnAnchoBotonResultado = 855;
constexpr int cnAltoBotonResultado = 1035;

// A read-only box of several lines with a vertical scroll bar, for one chapter.
QPlainTextEdit* CrearTextoBiblia(QWidget* pPadre, const char* sNombre, const QFont& fuente) {
  auto* p = new QPlainTextEdit(pPadre);
  p->setObjectName(QString::fromLatin1(sNombre));
  p->setReadOnly(true);
  p->setFont(fuente);
  // The bar is always shown, so the wrapping width stays the same whether a chapter is short or
  // long; lines wrap at the box width instead of scrolling sideways.
  p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  p->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  p->setUndoRedoEnabled(false);
  return p;
}

// The label is not sized to the picture here; callers place or size it.
QLabel* CrearImagen(QWidget* pPadre, const char* sNombre, const QPixmap& imagen) {
  auto* p = new QLabel(pPadre);
  p->setObjectName(QString::fromLatin1(sNombre));
  p->setPixmap(imagen);
  return p;
}
}  // namespace

// A black strip across the top with the motto in yellow; the logo picture is a sibling on the
// central widget, not inside the strip, and sits over it at 3960 twips. ColocarControles later
// stretches the strip to the window width and pushes the picture to its right end, and
// TraerFranjaLogoAlFrente raises both above the panels.
void frmPrincipal::CrearFranjaLogo(QWidget* pCentro) {
  picLogo0 = new QLabel(pCentro);
  picLogo0->setObjectName(QStringLiteral("picLogo0"));
  gPonerFondo(picLogo0, Qt::black);
  gColocar(picLogo0, 0, 0, 11880, 390);
  lblLogo1 = CrearEtiqueta(picLogo0, "lblLogo1", QString(), 120, 60);
  lblLogo1->setFont(gFuenteSans(9.75, false, true));
  gPonerColorTexto(lblLogo1, QColor(255, 255, 0));
  lblLogo1->ponerTitulo(QStringLiteral("\"Todo lo que ha sido, es y será, está en la Torá\""));
  picLogo1 = CrearImagen(pCentro, "picLogo1", gImagenLogo());
  gPonerFondo(picLogo1, Qt::black);
  gColocar(picLogo1, 3960, 0);
  // The device-independent size divides the pixmap by its pixel ratio, so a 400-pixel-wide logo at
  // ratio 2 takes 200 pixels.
  picLogo1->resize(picLogo1->pixmap().deviceIndependentSize().toSize());
}

void frmPrincipal::CrearBiblia(QWidget* pCentro) {
  // These label and list places hold only until ColocarControles, which puts each list 200 twips
  // right of its label.
  fraBiblia = CrearMarco(pCentro, "fraBiblia", 5, 2060, 11870, 5500);
  lblLibros = CrearEtiqueta(fraBiblia, "lblLibros", QStringLiteral("Libro:"), 300, 300);
  cboLibros = CrearLista(fraBiblia, "cboLibros", 900, 300, 1800, cnAltoLista);
  lblCapituloLibro = CrearEtiqueta(fraBiblia, "lblCapituloLibro", QStringLiteral("Capítulo:"), 2900, 300);
  cboCapituloLibro = CrearLista(fraBiblia, "cboCapituloLibro", 3700, 300, 800, cnAltoLista);
  lblIdiomaLibro = CrearEtiqueta(fraBiblia, "lblIdiomaLibro", QStringLiteral("Idioma:"), 4700, 300);
  cboIdiomaLibro = CrearLista(fraBiblia, "cboIdiomaLibro", 5400, 300, 1300, cnAltoLista);
  txtBibliaHeb = CrearTextoBiblia(fraBiblia, "txtBibliaHeb", gFuenteHebrea(14.25));
  // Right-aligned, and its lines run right to left (the reader gives them in reading order).
  QTextOption opcion = txtBibliaHeb->document()->defaultTextOption();
  // Without AlignAbsolute, the right-to-left direction would turn AlignRight into the left edge.
  opcion.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  opcion.setTextDirection(Qt::RightToLeft);
  txtBibliaHeb->document()->setDefaultTextOption(opcion);
  // Both boxes share the frame and, through ColocarControles, one geometry; MostrarCapitulo shows
  // only the one of the chosen language.
  txtBibliaEsp = CrearTextoBiblia(fraBiblia, "txtBibliaEsp", gFuenteSans(9.75, true));
}

void frmPrincipal::CrearBuscando(QWidget* pCentro) {
  fraBuscando = CrearMarco(pCentro, "fraBuscando", 0, 2045, 11890, 5500);
  fraBuscando->setFrameShape(QFrame::NoFrame);
  imgFondo = CrearImagen(fraBuscando, "imgFondo", gImagenFondoBusqueda());
  imgFondo->setScaledContents(true);
  gColocar(imgFondo, -10, -10, 11890, 5565);
  // Stays hidden; ColocarControles uses only its height to shorten the background.
  imgRefFondo = new QLabel(fraBuscando);
  imgRefFondo->setObjectName(QStringLiteral("imgRefFondo"));
  imgRefFondo->setScaledContents(true);
  gColocar(imgRefFondo, 0, 0, 2415, 2925);
  imgRefFondo->hide();
  Label2 = new QLabel(fraBuscando);
  Label2->setObjectName(QStringLiteral("Label2"));
  // Opaque box behind the animated letters, 60 twips larger on each side: 780 + 60 = 840 and 2115
  // − 2 × 60 = 1995.
  gColocar(Label2, 780, 540, 2115, 1635);
  Label2->setAutoFillBackground(true);
  lblBuscandoAnimado = new LetrasAnimadas(fraBuscando);
  lblBuscandoAnimado->setObjectName(QStringLiteral("lblBuscandoAnimado"));
  gColocar(lblBuscandoAnimado, 840, 600, 1995, 1515);
  lblBuscandoAnimado->setFont(gFuenteHebrea(21.75));
  gPonerFondo(lblBuscandoAnimado, palette().color(QPalette::ButtonText));
  gPonerColorTexto(lblBuscandoAnimado, Qt::white);

  // Both timers are created stopped, at 250 ms and 1 s; MostrarMarco starts them with the
  // searching panel, after zeroing gnSegundosIlus, and stops them with either other panel.
  tmrBuscandoAnimado = new QTimer(this);
  tmrBuscandoAnimado->setObjectName(QStringLiteral("tmrBuscandoAnimado"));
  tmrBuscandoAnimado->setInterval(250);
  tmrIlus = new QTimer(this);
  tmrIlus->setObjectName(QStringLiteral("tmrIlus"));
  tmrIlus->setInterval(1000);
  fraBuscando->hide();
}

void frmPrincipal::CrearResultados(QWidget* pCentro) {
  fraResultados = CrearMarco(pCentro, "fraResultados", 5, 2060, 11870, 5500);
  lblCuentaResultados = CrearEtiqueta(fraResultados, "lblCuentaResultados", QStringLiteral("X de X"), 200, 300);
  lblDistanciaResultados =
      CrearEtiqueta(fraResultados, "lblDistanciaResultados", QStringLiteral("Distancia:"), 200, 1000);
  cmdAnteriorResultado = CrearBotonImagen(fraResultados, "cmdAnteriorResultado", QStringLiteral("Anterior"),
                                          "go-previous", 200, 2000, cnAnchoBotonResultado, cnAltoBotonResultado);
  // The grid's size is fixed here; ponerCelda ignores any cell outside it.
  flxResultados = new RejillaLetras(cnFilasPano, cnColumnasPano, fraResultados);
  flxResultados->setObjectName(QStringLiteral("flxResultados"));
  cmdSiguienteResultado = CrearBotonImagen(fraResultados, "cmdSiguienteResultado", QStringLiteral("Siguiente"),
                                           "go-next", 9000, 2000, cnAnchoBotonResultado, cnAltoBotonResultado);
  cmdImprimirResultado = CrearBotonImagen(fraResultados, "cmdImprimirResultado", QStringLiteral("&Imprimir"),
                                          "document-print", 9000, 300, cnAnchoBotonResultado, cnAltoBotonResultado);
  cmdGuardarResultado = CrearBotonImagen(fraResultados, "cmdGuardarResultado", QStringLiteral("&Guardar"),
                                         "document-save", 9000, 1435, cnAnchoBotonResultado, cnAltoBotonResultado);
  // Carries the grid's font, as the design keeps it.
  txtFuenteResultados = CrearCaja(fraResultados, "txtFuenteResultados", 200, 4000, 855, 315);
  txtFuenteResultados->setFont(gFuenteHebrea(12, true));
  txtFuenteResultados->hide();
  fraResultados->hide();

  // Never shown itself: ponerEstado copies its picture into status panel 2.
  picEstadistica = CrearImagen(pCentro, "picEstadistica", gImagenEstadistica());
  picEstadistica->hide();
  tmrTiempoUso = new QTimer(this);
  tmrTiempoUso->setObjectName(QStringLiteral("tmrTiempoUso"));
  tmrTiempoUso->setInterval(1000);
}

void frmPrincipal::CrearBarraEstado() {
  stbEstado = new QStatusBar(this);
  stbEstado->setObjectName(QStringLiteral("stbEstado"));
  setStatusBar(stbEstado);
  // Panels go in slots 1 to 4 of m_aPaneles; slot 0 is not filled here.
  for (int n = 1; n <= 4; ++n) {
    auto* p = new PanelEstado(stbEstado);
    p->setObjectName(QStringLiteral("stbEstado_%1").arg(n));
    m_aPaneles[static_cast<size_t>(n)] = p;
  }
  m_aPaneles[3]->setText(QStringLiteral("Ayuda"));
  m_aPaneles[3]->ponerImagen(gImagenAyuda());
  // Wide enough for a clock of 100 hours, plus 12 pixels. Panel 4 gets no picture, so ponerEstado
  // uses its empty one to clear panel 2's.
  m_aPaneles[4]->setMinimumWidth(m_aPaneles[4]->fontMetrics().horizontalAdvance(QStringLiteral("100:00:00")) + 12);
  stbEstado->addWidget(m_aPaneles[1]);
  // Panel 2 takes the spare width; panels 3 and 4 stay at the right end.
  stbEstado->addWidget(m_aPaneles[2], 1);
  stbEstado->addPermanentWidget(m_aPaneles[3]);
  stbEstado->addPermanentWidget(m_aPaneles[4]);
}
