/*
 * Runs the single help window, whose instance is tracked by the guarded pointer gpAyuda. Pages
 * load through the topic list: MostrarAyuda creates the window if needed and sets the list's
 * index, and that change fires cboAyuda_Click, which calls MostrarAyuda again with the same topic.
 * The file-scope flag bInicio carries the start-up mode from MostrarAyuda into Form_Load and into
 * later list clicks. Start-up mode shows Iniciar and the checkbox, and hands over to the main
 * window through the test hooks or gpCargarPrincipal and gMostrarPrincipal.
 */
#include "consulta/frmAyuda.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QPointer>
#include <optional>

#include "consulta/ventana_consulta.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basInis.h"
#include "plataforma/formatos_numero.h"
#include "plataforma/qt/cursor_espera.h"
#include "plataforma/qt/etiqueta.h"
#include "plataforma/qt/twips.h"
#include "plataforma/rutas.h"
#include "ventanas/Principal.h"

namespace {

// Sizes the topic name table and the list, and bounds the range check in MostrarAyuda, so every
// index used here stays within 0 to 5.
constexpr int16_t cnTemasAyuda = 6;

// Live as long as the program: the help window is its one instance.
int16_t nTemaActual = 0;
// Start-up mode as given by the latest MostrarAyuda call; cboAyuda_Click passes it back in, so
// picking a topic keeps the mode.
bool bInicio = false;
// Test hooks set by gFijarPrincipalDeAyuda; while they are empty, Form_Load and cmdIniciar_Click
// fall back to gpCargarPrincipal and gMostrarPrincipal.
std::function<QWidget*()> fCargarPrincipal;
std::function<void()> fMostrarPrincipal;

QString TextoTema(int16_t nTema) {
  // Indexed directly with no check, so callers must keep nTema within 0 to 5.
  static const char* const casTemas[cnTemasAyuda] = {csTitulo,
                                                "Búsqueda principal",
                                                "Búsqueda secundaria",
                                                "Conversión de fechas",
                                                "Imprimir y guardar",
                                                "Léxico español/hebreo"};
  return QString::fromUtf8(casTemas[nTema]);
}

std::string RutaTema(int16_t nTema) {
  return gsRutaPrograma(std::string(csCarpetaAyuda) + "\\AYUDA_" + gsFormatoCeros(nTema, 2) + ".RTF");
}

class frmAyuda : public VentanaConsulta {
 public:
  frmAyuda();
  void Form_Load();

  QComboBox* cboAyuda;
  QTextBrowser* txtAyuda;

 protected:
  void ColocarControles() override;
  void closeEvent(QCloseEvent* pEvento) override;

 private:
  void CargarTemas();
  void cboAyuda_Click();
  void cmdIniciar_Click();
  void cmdSalir_Click() { close(); }

  Etiqueta* lblAyuda1;
  QToolButton* cmdSalir;
  QToolButton* cmdIniciar;
  QCheckBox* chkNoVolverAMostrar;
};

// Becomes null when the window object is destroyed, and closeEvent also clears it as soon as the
// window closes.
QPointer<frmAyuda> gpAyuda;

frmAyuda::frmAyuda() : VentanaConsulta("frmAyuda", QStringLiteral(" - Ayuda")) {
  lblAyuda1 = new Etiqueta(this);
  lblAyuda1->setObjectName(QStringLiteral("lblAyuda1"));
  gPonerFondoTransparente(lblAyuda1);
  gColocar(lblAyuda1, 120, 120);
  lblAyuda1->ponerAutoTamano(true);
  lblAyuda1->ponerTitulo(QStringLiteral("Temas de ayuda:"));

  cboAyuda = new QComboBox(this);
  cboAyuda->setObjectName(QStringLiteral("cboAyuda"));
  gColocar(cboAyuda, 120, 360, 3000, 315);

  cmdSalir = gpBotonConImagen(this, "cmdSalir", QStringLiteral("Salir"), "application-exit");
  // Salir and Iniciar share the same top row, and ColocarControles gives them the same left edge;
  // only one of them is shown, chosen by Form_Load.
  gPonerArriba(cmdSalir, 120);
  cmdIniciar = gpBotonConImagen(this, "cmdIniciar", QStringLiteral("Iniciar"), "go-next");
  gPonerArriba(cmdIniciar, 120);

  txtAyuda = gpCajaPagina(this, "txtAyuda");

  chkNoVolverAMostrar = new QCheckBox(QStringLiteral("Al iniciar, ir directamente a la ventana de inicio del programa"), this);
  chkNoVolverAMostrar->setObjectName(QStringLiteral("chkNoVolverAMostrar"));
  chkNoVolverAMostrar->setLayoutDirection(Qt::RightToLeft);  // the box on the right of its text
  // The stand-in font runs wider than the design's: the box grows to show its whole text.
  const QSize medida = chkNoVolverAMostrar->sizeHint();
  gDimensionar(chkNoVolverAMostrar, std::max(4575, gnTwips(medida.width())), std::max(195, gnTwips(medida.height())));

  cmdSalir->hide();
  cmdIniciar->hide();
  chkNoVolverAMostrar->hide();

  // The signal also fires on a change made in code, which is how MostrarAyuda and CargarTemas get
  // a page loaded.
  connect(cboAyuda, &QComboBox::currentIndexChanged, this, [this] { cboAyuda_Click(); });
  connect(cmdIniciar, &QToolButton::clicked, this, [this] { cmdIniciar_Click(); });
  connect(cmdSalir, &QToolButton::clicked, this, [this] { cmdSalir_Click(); });
}

void frmAyuda::Form_Load() {
  // The welcome page of a first run comes before the main window, which loads now, hidden,
  // so that its tables are built and its usage clock runs. Once closed it is never loaded again.
  if (bInicio) (fCargarPrincipal ? fCargarPrincipal : gpCargarPrincipal)();
  CargarTemas();
  if (bInicio) {
    chkNoVolverAMostrar->show();
    cmdSalir->hide();
    cmdIniciar->show();
    ponerBotonCancelar(cmdIniciar);
  } else {
    cmdIniciar->hide();
    cmdSalir->show();
    ponerBotonCancelar(cmdSalir);
  }
  ColocarControles();
}

void frmAyuda::CargarTemas() {
  {
    // Blocked while filling, because a QComboBox selects index 0 when its first item is added, and
    // that would load topic 0's page.
    const QSignalBlocker bloqueo(cboAyuda);
    for (int16_t i = 0; i < cnTemasAyuda; ++i) cboAyuda->addItem(TextoTema(i));
    // Index -1 makes the next setCurrentIndex a real change even for topic 0, so its signal always
    // fires.
    cboAyuda->setCurrentIndex(-1);
  }
  cboAyuda->setCurrentIndex(nTemaActual);  // a change: the topic's page loads through the list
}

void frmAyuda::cboAyuda_Click() {
  // An index of -1, from an empty or cleared list, loads nothing.
  if (cboAyuda->currentIndex() >= 0) MostrarAyuda(static_cast<int16_t>(cboAyuda->currentIndex()), bInicio, false);
}

void frmAyuda::cmdIniciar_Click() {
  // Written only when the box is ticked; an unticked box leaves the setting as it was.
  if (chkNoVolverAMostrar->isChecked()) gnEscribirIniLocal("AYUDA", "STARTUP", "N");
  (fMostrarPrincipal ? fMostrarPrincipal : gMostrarPrincipal)();
  close();
}

void frmAyuda::ColocarControles() {
  const int nAncho = gnTwips(width());
  const int nAlto = gnTwips(height());
  constexpr int cnArribaPagina = 1300;
  int nAltoPagina = nAlto - 200 - cnArribaPagina;
  // Uses isHidden rather than isVisible, because Form_Load lays out the window before it is shown,
  // when every control still counts as not visible. Example: a window 6000 twips high gives a page
  // 6000 - 200 - 1300 = 4500 twips high, or 4500 - 395 = 4105 with a checkbox 195 twips high.
  if (!chkNoVolverAMostrar->isHidden()) {
    const int nAltoCasilla = gnAlto(chkNoVolverAMostrar);
    nAltoPagina -= nAltoCasilla + 200;
    gColocar(chkNoVolverAMostrar, nAncho - gnAncho(chkNoVolverAMostrar) - 100, nAlto - nAltoCasilla - 100);
  }
  gColocar(txtAyuda, 100, cnArribaPagina, nAncho - 200, std::max(0, nAltoPagina));
  gPonerIzquierda(cmdSalir, nAncho - gnAncho(cmdSalir) - 100);
  gPonerIzquierda(cmdIniciar, gnIzquierda(cmdSalir));
  // The list stretches to 200 twips short of the Salir button, and never goes below zero width.
  gPonerAncho(cboAyuda, std::max(0, gnIzquierda(cmdSalir) - 200 - gnIzquierda(cboAyuda)));
}

void frmAyuda::closeEvent(QCloseEvent* pEvento) {
  if (gpAyuda == this) gpAyuda = nullptr;  // a later call opens a new window at once
  VentanaConsulta::closeEvent(pEvento);
}

}  // namespace

void MostrarAyuda(int16_t nTema, bool bSU, bool bDesdeFuera) {
  if (nTema < 0 || nTema >= cnTemasAyuda) return;  // the list's range; no caller passes anything else
  // Held in an optional so that the wait cursor ends before the window is brought forward, not
  // when the function returns.
  std::optional<CursorEspera> reloj(std::in_place);
  // Set before Form_Load and before the list change, both of which read it.
  bInicio = bSU;
  if (!gpAyuda) {
    gpAyuda = new frmAyuda;
    gpAyuda->Form_Load();
  }
  frmAyuda* pVentana = gpAyuda;
  pVentana->cboAyuda->setCurrentIndex(nTema);
  nTemaActual = nTema;
  gCargarPagina(pVentana->txtAyuda, RutaTema(nTema));
  reloj.reset();
  nTemaActual = nTema;
  // Only calls from outside bring the window forward; list clicks pass false, and the window is
  // already in front for them.
  if (bDesdeFuera) pVentana->mostrarDesdeFuera();
}

void gFijarPrincipalDeAyuda(std::function<QWidget*()> fCargar, std::function<void()> fMostrar) {
  // Moved in as given; per the header, empty functions restore the defaults.
  fCargarPrincipal = std::move(fCargar);
  fMostrarPrincipal = std::move(fMostrar);
}
