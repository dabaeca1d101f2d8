// The main window: its creation, the load sequence, the lists, the small handlers and the close.
#include "ventanas/frmPrincipal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

#include "busqueda/basBusquedas.h"
#include "consulta/frmAyuda.h"
#include "consulta/frmFechas.h"
#include "consulta/frmLexico.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/cuadros.h"
#include "plataforma/ficheros.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/imagenes.h"
#include "plataforma/qt/teclas_ventana.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/reloj.h"
#include "plataforma/rutas.h"
#include "resultados/basResultados.h"
#include "ventanas/principal_controles.h"

namespace {
// The live main window: set by the constructor, cleared by closeEvent and the destructor.
// instancia() returns it, so gpCargarPrincipal hands out the same window while it lives.
frmPrincipal* gpInstancia = nullptr;

// The step frames' colour; the option buttons on them take it too.
const QColor ccFondoPasos(248, 198, 163);
// Used for both column widths and row heights, so the grid's cells are square.
constexpr int cnAnchoCelda = 220;  // twips, cells of the results grid
// The year list runs from 5660 to 5860 inclusive: 201 years after the placeholder, so list index i
// is year 5659 + i.
constexpr int cnAnioPrimero = 5660;
constexpr int cnAnioUltimo = 5860;
constexpr int cnTeclaF1 = Qt::Key_F1;

const char* const csAvisoCierre =
    "En este momento se está realizando una búsqueda. Si desea salir, pulse el botón 'Cancelar'.";
const char* const csPreguntaSalir = "¿Está seguro de que desea salir del programa?";
}  // namespace

frmPrincipal* frmPrincipal::instancia() { return gpInstancia; }

// gpInstancia is set first, so instancia() already finds the window while its parts are being
// built.
frmPrincipal::frmPrincipal() {
  gpInstancia = this;
  setObjectName(QStringLiteral("frmPrincipal"));
  setWindowTitle(QStringLiteral("Form1"));
  setWindowIcon(gIconoPrograma());
  setFont(gFuenteSans());
  setAttribute(Qt::WA_DeleteOnClose);
  resize(gnPixeles(11880), gnPixeles(8490));

  auto* pCentro = new QWidget(this);
  pCentro->setObjectName(QStringLiteral("frmPrincipal_centro"));
  setCentralWidget(pCentro);
  CrearPaso1();
  CrearPaso2();
  CrearPaso3();
  CrearPaso4();
  CrearPaso5();
  CrearBiblia(pCentro);
  CrearBuscando(pCentro);
  CrearResultados(pCentro);
  CrearFranjaLogo(pCentro);
  CrearBarraEstado();

  // Enter presses the button that has the keyboard focus, as buttons do on the desktop.
  for (QPushButton* pBoton : findChildren<QPushButton*>()) pBoton->setAutoDefault(true);
  PonerBotonCancelar(cmdSalir1);
  Conectar();
  // Key preview: the window sees F1 before the focused control does.
  gVistaPreviaTeclas(this, [this](const QKeyEvent& tecla) { Form_KeyDown(tecla.key()); });
  // The clicks on the status panels.
  for (int n = 1; n <= 4; ++n) m_aPaneles[static_cast<size_t>(n)]->installEventFilter(this);
  gRegistrarPrincipal(this);
}

// Registration is cleared only if it still points to this window. closeEvent may already have
// cleared it, or another window may have registered since.
frmPrincipal::~frmPrincipal() {
  if (&gPrincipal() == static_cast<InterfazPrincipal*>(this)) gRegistrarPrincipal(nullptr);
  if (gpInstancia == this) gpInstancia = nullptr;
}

// The four helpers bind controls to member handlers. alSeleccionar calls its handler only when an
// option becomes checked, so switching options runs the new option's handler and not also the one
// being unchecked. alCambiar assigns the box's single callback, so a second call would replace the
// first.
void frmPrincipal::Conectar() {
  auto alElegir = [this](QComboBox* pLista, void (frmPrincipal::*fManejador)()) {
    connect(pLista, &QComboBox::currentIndexChanged, this, [this, fManejador] { (this->*fManejador)(); });
  };
  auto alPulsar = [this](QAbstractButton* pBoton, void (frmPrincipal::*fManejador)()) {
    connect(pBoton, &QAbstractButton::clicked, this, [this, fManejador] { (this->*fManejador)(); });
  };
  auto alSeleccionar = [this](QRadioButton* pOpcion, void (frmPrincipal::*fManejador)()) {
    connect(pOpcion, &QRadioButton::toggled, this, [this, fManejador](bool bMarcada) {
      if (bMarcada) (this->*fManejador)();
    });
  };
  auto alCambiar = [this](CajaTexto* pCaja, void (frmPrincipal::*fManejador)()) {
    pCaja->alCambiar = [this, fManejador] { (this->*fManejador)(); };
  };

  alElegir(cboTipoBusqueda1, &frmPrincipal::cboTipoBusqueda1_Click);
  alElegir(cboDistanciaMaxima1, &frmPrincipal::cboDistanciaMaxima1_Click);
  alElegir(cboBusquedaTematica3, &frmPrincipal::cboBusquedaTematica3_Click);
  alElegir(cboFechas3, &frmPrincipal::cboFechas3_Click);
  alElegir(cboLibros, &frmPrincipal::cboLibros_Click);
  alElegir(cboCapituloLibro, &frmPrincipal::cboCapituloLibro_Click);
  alElegir(cboIdiomaLibro, &frmPrincipal::cboIdiomaLibro_Click);

  // Five date buttons and five lexicon buttons, indexes 0 to 4. The index is passed along, but
  // both handlers ignore it.
  for (int i = 0; i < 5; ++i) {
    connect(cmdFechas1(i), &QAbstractButton::clicked, this, [this, i] { cmdFechas1_Click(i); });
    connect(cmdLexico(i), &QAbstractButton::clicked, this, [this, i] { cmdLexico_Click(i); });
  }
  alPulsar(cmdSalir1, &frmPrincipal::cmdSalir1_Click);
  alPulsar(cmdAceptar1, &frmPrincipal::cmdAceptar1_Click);
  alPulsar(cmdAceptar3, &frmPrincipal::cmdAceptar3_Click);
  alPulsar(cmdBuscar1, &frmPrincipal::cmdBuscar1_Click);
  alPulsar(cmdBuscar3, &frmPrincipal::cmdBuscar3_Click);
  alPulsar(cmdAtras3, &frmPrincipal::cmdAtras3_Click);
  alPulsar(cmdAtras5, &frmPrincipal::cmdAtras5_Click);
  alPulsar(cmdCancelar2, &frmPrincipal::cmdCancelar2_Click);
  alPulsar(cmdCancelar4, &frmPrincipal::cmdCancelar4_Click);
  alPulsar(cmdTecladoEsp1, &frmPrincipal::cmdTecladoEsp1_Click);
  alPulsar(cmdTecladoHeb1, &frmPrincipal::cmdTecladoHeb1_Click);
  alPulsar(cmdTecladoEsp3, &frmPrincipal::cmdTecladoEsp3_Click);
  alPulsar(cmdTecladoHeb3, &frmPrincipal::cmdTecladoHeb3_Click);
  alPulsar(cmdAnteriorResultado, &frmPrincipal::cmdAnteriorResultado_Click);
  alPulsar(cmdSiguienteResultado, &frmPrincipal::cmdSiguienteResultado_Click);
  alPulsar(cmdImprimirResultado, &frmPrincipal::cmdImprimirResultado_Click);
  alPulsar(cmdGuardarResultado, &frmPrincipal::cmdGuardarResultado_Click);

  alSeleccionar(optBusquedaEsp1, &frmPrincipal::optBusquedaEsp1_Click);
  alSeleccionar(optBusquedaHeb1, &frmPrincipal::optBusquedaHeb1_Click);
  alSeleccionar(optBusquedaEsp3, &frmPrincipal::optBusquedaEsp3_Click);
  alSeleccionar(optBusquedaHeb3, &frmPrincipal::optBusquedaHeb3_Click);
  alSeleccionar(optBusquedaTematica3, &frmPrincipal::optBusquedaTematica3_Click);
  alCambiar(txtBusquedaEsp1, &frmPrincipal::txtBusquedaEsp1_Change);
  alCambiar(txtBusquedaHeb1, &frmPrincipal::txtBusquedaHeb1_Change);
  alCambiar(txtBusquedaEsp3, &frmPrincipal::txtBusquedaEsp3_Change);
  alCambiar(txtBusquedaHeb3, &frmPrincipal::txtBusquedaHeb3_Change);
  txtBusquedaHeb1->alPulsarTecla = [this](unsigned char c) { return txtBusquedaHeb1_KeyPress(c); };
  txtBusquedaHeb3->alPulsarTecla = [this](unsigned char c) { return txtBusquedaHeb3_KeyPress(c); };

  connect(tmrBuscandoAnimado, &QTimer::timeout, this, [this] { tmrBuscandoAnimado_Timer(); });
  connect(tmrIlus, &QTimer::timeout, this, [this] { tmrIlus_Timer(); });
  connect(tmrTiempoUso, &QTimer::timeout, this, [this] { tmrTiempoUso_Timer(); });
}

// Runs after the constructor, which has already connected every list. Selections made here
// therefore go through their handlers whenever the index actually changes.
void frmPrincipal::Form_Load() {
  setWindowTitle(QString::fromUtf8(csTitulo));
  m_aPaneles[1]->setText(QStringLiteral("  ") + QString::fromUtf8(csFraseTitulo) + QStringLiteral("    "));
  m_aPaneles[4]->setText(QStringLiteral("00:00:00"));
  gnPaso = 1;
  gnErroresTiempoUso = 0;
  CargarCombos();
  AjustarPasosAlTexto();
  gsModo1 = "L";
  gsModo3 = "L";
  MostrarMarco("Biblia");

  QFont fuenteRejilla = flxResultados->font();
  fuenteRejilla.setFamily(txtFuenteResultados->font().family());
  fuenteRejilla.setPointSizeF(txtFuenteResultados->font().pointSizeF());
  fuenteRejilla.setBold(txtFuenteResultados->font().bold());
  flxResultados->setFont(fuenteRejilla);
  // Pending events are let run between each column and each row, so the window keeps answering
  // while the grid is sized.
  for (int c = 0; c < flxResultados->columnas(); ++c) {
    gCederEventos();
    flxResultados->ponerAnchoColumna(c, cnAnchoCelda);
  }
  for (int f = 0; f < flxResultados->filas(); ++f) {
    gCederEventos();
    flxResultados->ponerAltoFila(f, cnAnchoCelda);
  }

  gdLongitudTexto = 0;
  // The text's length is 0 when the file is missing. glLongitudRuta can throw, so a file removed
  // since the check also counts as missing.
  const std::string sTexto = gsRutaPrograma(csCarpetaBiblia) + "/" + csFicheroTexto;
  if (!gsBuscarFichero(sTexto).empty()) {
    try {
      gdLongitudTexto = static_cast<double>(glLongitudRuta(sTexto));
    } catch (const std::exception&) {
      gdLongitudTexto = 0;  // gone since it was found: as if missing
    }
  }

  // Every step frame is put at step 1's position, moving x and then y; only one is shown at a
  // time.
  for (QFrame* pMarco : {fraPaso2, fraPaso3, fraPaso4, fraPaso5}) {
    pMarco->move(fraPaso1->x(), pMarco->y());
    pMarco->move(pMarco->x(), fraPaso1->y());
  }
  gPonerFondo(fraPaso1, ccFondoPasos);
  // Frames 2–5 and the option buttons copy the colour that gPonerFondo has just given fraPaso1.
  for (QWidget* p : std::initializer_list<QWidget*>{fraPaso2, fraPaso3, fraPaso4, fraPaso5, optBusquedaEsp1,
                                                    optBusquedaHeb1, optBusquedaEsp3, optBusquedaHeb3,
                                                    optBusquedaTematica3})
    gPonerFondo(p, fraPaso1->palette().color(QPalette::Window));

  gRellenarColores();
  TraerFranjaLogoAlFrente();
  gnIlusActual = 1;
  gnColorImpresion = 2;
  gnResolucionImpresion = 300;
  gRellenarTablasLetras();
  gRellenarTemas();
  // The start of the use time that tmrTiempoUso counts from; panel 4 begins at "00:00:00".
  gdInicioUso = static_cast<double>(glSegundosReloj());
  tmrTiempoUso->start();
  // Step 1 opens ready for typing: the window gives the focus to its Latin term box when it is
  // first activated, whichever window shows it.
  txtBusquedaEsp1->setFocus();
}

void frmPrincipal::CargarCombos() {
  using principal::LlenarLista;
  LlenarLista(cboTipoBusqueda1, {QStringLiteral("Estándar"), QStringLiteral("Atbash (inversión alfabética)"),
                                 QStringLiteral("Letra siguiente"), QStringLiteral("Letra anterior")});
  // Filling an empty combo box already makes index 0 current, so no change may fire here; the
  // global is therefore set directly.
  cboTipoBusqueda1->setCurrentIndex(0);
  gnTipoBusqueda = cnTipoEstandar;

  LlenarLista(cboDistanciaMaxima1, {QStringLiteral("Simple (1.000)"), QStringLiteral("Extendida (5.000)"),
                                    QStringLiteral("Avanzada (10.000)")});
  // The index changes from 0, so cboDistanciaMaxima1_Click runs and sets gdDistanciaMaxima to
  // 10000.
  cboDistanciaMaxima1->setCurrentIndex(2);

  QStringList asTemas{QStringLiteral("<Elegir tema>")};
  // Theme names are read from index 1 up to cnTemas, so list index n is theme n, with the
  // placeholder at 0.
  for (int n = 1; n <= cnTemas; ++n) asTemas << QString::fromUtf8(csNombresTemas[n]);
  LlenarLista(cboBusquedaTematica3, asTemas);
  cboBusquedaTematica3->setCurrentIndex(0);

  QStringList asAnios{QStringLiteral("<Elegir fecha>")};
  for (int n = cnAnioPrimero; n <= cnAnioUltimo; ++n) asAnios << QString::number(n);
  LlenarLista(cboFechas3, asAnios, true);

  // The book indexes are held at −1 while their lists are filled; the chosen values are set once
  // each list has its index.
  gnIdiomaLibro = -1;
  gnLibro = -1;
  gnCapituloLibro = -1;
  LlenarLista(cboIdiomaLibro, {QStringLiteral("Hebreo"), QStringLiteral("Español")});
  cboIdiomaLibro->setCurrentIndex(0);
  gnIdiomaLibro = 0;
  LlenarLista(cboLibros, {QStringLiteral("Génesis"), QStringLiteral("Éxodo"), QStringLiteral("Levítico"),
                          QStringLiteral("Números"), QStringLiteral("Deuteronomio")});
  cboLibros->setCurrentIndex(0);
  gnLibro = 0;
  CargarCapitulos(0);
}

// Any other index, such as −1 for an emptied list, leaves the distance as it was.
void frmPrincipal::cboDistanciaMaxima1_Click() {
  switch (cboDistanciaMaxima1->currentIndex()) {
    case 0: gdDistanciaMaxima = 1000; break;
    case 1: gdDistanciaMaxima = 5000; break;
    case 2: gdDistanciaMaxima = 10000; break;
    default: break;
  }
}

void frmPrincipal::cboBusquedaTematica3_Click() {
  // The theme list enables searching only in theme mode; the placeholder at index 0 keeps it
  // disabled.
  if (gsModo3 != "T") return;
  cmdBuscar3->setEnabled(cboBusquedaTematica3->currentIndex() > 0);
}

// The year is part of what the step-3 "Aceptar" checks, so that check must run again.
void frmPrincipal::cboFechas3_Click() { cmdBuscar3->setEnabled(false); }

void frmPrincipal::cmdFechas1_Click(int) { gMostrarFechas(); }

void frmPrincipal::cmdLexico_Click(int) { MostrarLexico("A", true); }

void frmPrincipal::cmdSalir1_Click() {
  // close() goes through closeEvent, which may still refuse.
  if (gnPreguntar(csPreguntaSalir) == cnRespuestaSi) close();
}

// Only panel 3 acts. It opens help topic 1 in steps 1–2 and topic 2 in steps 3–5; any other step
// does nothing.
void frmPrincipal::stbEstado_PanelClick(int nPanel) {
  if (nPanel != 3) return;
  if (gnPaso == 1 || gnPaso == 2) {
    MostrarAyuda(1, false, true);
  } else if (gnPaso >= 3 && gnPaso <= 5) {
    MostrarAyuda(2, false, true);
  }
}

void frmPrincipal::Form_KeyDown(int nTecla) {
  // F1 reaches here through the key preview and acts as a click on panel 3.
  if (nTecla == cnTeclaF1) stbEstado_PanelClick(3);
}

void frmPrincipal::closeEvent(QCloseEvent* pEvento) {
  // Steps 2 and 4 are the running searches. Any close is refused then, including the title bar's,
  // and the user is told to use "Cancelar".
  if (gnPaso == 2 || gnPaso == 4) {
    pEvento->ignore();
    gMostrarAviso(csAvisoCierre);
    return;
  }
  // Files are closed and gbAbortar is set before the timers stop, so no engine or timer keeps
  // working on a closing window.
  gCerrarTodosLosFicheros();
  gbAbortar = true;
  tmrTiempoUso->stop();
  tmrBuscandoAnimado->stop();
  tmrIlus->stop();
  // From here on the engines talk to no window; the window itself goes when the event loop
  // is back at the level the close came from.
  gRegistrarPrincipal(nullptr);
  // gpInstancia is cleared while gbCargada stays set, so gpCargarPrincipal returns nullptr from
  // now on instead of loading again.
  if (gpInstancia == this) gpInstancia = nullptr;
  pEvento->accept();
}

// Only a left-button release inside the panel counts, so a press dragged off the panel does
// nothing. Returning false lets the panel still receive the event.
bool frmPrincipal::eventFilter(QObject* pObjeto, QEvent* pEvento) {
  if (pEvento->type() == QEvent::MouseButtonRelease) {
    for (int n = 1; n <= 4; ++n) {
      if (pObjeto != m_aPaneles[static_cast<size_t>(n)]) continue;
      auto* pRaton = static_cast<QMouseEvent*>(pEvento);
      if (pRaton->button() == Qt::LeftButton && m_aPaneles[static_cast<size_t>(n)]->rect().contains(pRaton->position().toPoint()))
        stbEstado_PanelClick(n);
      return false;
    }
  }
  return QMainWindow::eventFilter(pObjeto, pEvento);
}
