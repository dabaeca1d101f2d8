// The date converter: a Christian date chosen from three lists, shown as the Jewish date of
// the same day (day, month number, year).
#include "consulta/frmFechas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "consulta/basFechas.h"
#include "consulta/frmAyuda.h"
#include "hebreo/basFormatos.h"
#include "plataforma/fechas.h"
#include "plataforma/qt/boton_imagen.h"
#include "plataforma/qt/etiqueta.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/imagenes.h"
#include "plataforma/qt/teclas_ventana.h"
#include "plataforma/qt/twips.h"
#include "plataforma/reloj.h"

namespace {

// The year list runs from 1900 to 2099, 200 entries, and an entry's index is its year minus
// cnPrimerAno.
constexpr int cnPrimerAno = 1900;
constexpr int cnUltimoAno = 2099;
constexpr int16_t cnTemaFechas = 3;  // help topic "Conversión de fechas"

// Zero-pads to at least two digits: 7 gives "07" and 0 gives "00"; the 4-digit version turns 987
// into "0987".
QString sDosCifras(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
QString sCuatroCifras(int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

// A top-level widget with no parent, deleted on close, and reached only through gpFechas.
class frmFechas : public QWidget {
 public:
  frmFechas();
  void Form_Load();

 protected:
  bool eventFilter(QObject* pObjeto, QEvent* pEvento) override;
  void closeEvent(QCloseEvent* pEvento) override;

 private:
  Etiqueta* crearEtiqueta(QWidget* pPadre, const char* sNombre, const QString& sTitulo, int nIzquierda,
                          int nArriba);
  QComboBox* crearLista(const char* sNombre, int nIzquierda, int nArriba, int nAncho);
  QLineEdit* crearCaja(const char* sNombre, int nIzquierda, int nArriba, int nAncho);
  BotonImagen* crearBoton(const char* sNombre, const QString& sTitulo, const char* sIcono, int nIzquierda);

  void cboDiaF_Click();
  void cboMesF_Click();
  void cboAnoF_Click();
  void cmdConvertirF_Click();
  void cmdSalirF_Click();
  void LimpiarFechaJudia();

  QFrame* fraFechas;
  QComboBox* cboDiaF;
  QComboBox* cboMesF;
  QComboBox* cboAnoF;
  QLineEdit* txtDiaFH;
  QLineEdit* txtMesFH;
  QLineEdit* txtAnoFH;
  BotonImagen* cmdConvertirF;
  BotonImagen* cmdSalirF;

  // The index each list showed last: only a real change of the chosen date clears the result.
  int16_t nDiaAnterior = 0;
  int16_t nMesAnterior = 0;
  int16_t nAnoAnterior = 0;
};

// Set to null in closeEvent, before the deferred deletion that WA_DeleteOnClose asks for, so a
// later gMostrarFechas never finds a window that is closing.
QPointer<frmFechas> gpFechas;

frmFechas::frmFechas() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("frmFechas"));
  // Closing deletes the object, so each opening after a close starts a fresh window holding
  // today's date.
  setAttribute(Qt::WA_DeleteOnClose);
  // A fixed dialog: title and close button, no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFont(gFuenteSans());
  // The design's sizes are in twips, turned into pixels for Qt; every later gColocar is also in
  // twips.
  setFixedSize(gnPixeles(6240), gnPixeles(2220));

  fraFechas = new QFrame(this);
  fraFechas->setObjectName(QStringLiteral("fraFechas"));
  fraFechas->setFrameStyle(QFrame::Box | QFrame::Sunken);
  gColocar(fraFechas, 120, 120, 6015, 1695);

  gPonerFondoTransparente(crearEtiqueta(fraFechas, "lblFechaEspF", QStringLiteral("Fecha Cristiana:"), 120, 240));
  crearEtiqueta(fraFechas, "Label1", QStringLiteral("Día:"), 120, 600);
  cboDiaF = crearLista("cboDiaF", 540, 540, 735);
  crearEtiqueta(fraFechas, "Label2", QStringLiteral("Mes:"), 1320, 600);
  cboMesF = crearLista("cboMesF", 1740, 540, 735);
  crearEtiqueta(fraFechas, "Label3", QStringLiteral("Año:"), 2520, 600);
  cboAnoF = crearLista("cboAnoF", 2940, 540, 975);

  gPonerFondoTransparente(crearEtiqueta(fraFechas, "lblFechaHebF", QStringLiteral("Fecha Judía:"), 120, 960));
  crearEtiqueta(fraFechas, "Label4", QStringLiteral("Día:"), 120, 1320);
  txtDiaFH = crearCaja("txtDiaFH", 540, 1260, 735);
  crearEtiqueta(fraFechas, "Label5", QStringLiteral("Mes:"), 1320, 1320);
  txtMesFH = crearCaja("txtMesFH", 1740, 1260, 735);
  crearEtiqueta(fraFechas, "Label6", QStringLiteral("Año:"), 2520, 1320);
  txtAnoFH = crearCaja("txtAnoFH", 2940, 1260, 975);

  cmdConvertirF = crearBoton("cmdConvertirF", QStringLiteral("&Aceptar"), "dialog-ok", 4080);
  cmdSalirF = crearBoton("cmdSalirF", QStringLiteral("&Salir"), "application-exit", 5040);

  // Parented to the window itself, not the frame, and placed below it: the frame ends at 120 +
  // 1695 = 1815 twips and this label starts at 1920.
  crearEtiqueta(this, "lblBrask",
                QStringLiteral("Calendario hebreo fijo: molad, ciclo de 19 años y reglas de aplazamiento."), 240,
                1920);

  // Enter presses the default button (or the focused one), Esc the cancel button.
  gPonerBotonPredeterminado(this, cmdConvertirF);
  gPonerBotonCancelar(this, cmdSalirF);

  // The window sees every key before its controls do.
  installEventFilter(this);
  // findChildren searches at every depth, so the lists, boxes and buttons inside the frame are
  // filtered too; this must come after every control is created, because a control added later
  // would not be filtered.
  for (QWidget* pHijo : findChildren<QWidget*>()) pHijo->installEventFilter(this);

  // Also fires when Form_Load sets the index in code, which is why Form_Load sets the stored index
  // first.
  connect(cboDiaF, &QComboBox::currentIndexChanged, this, [this] { cboDiaF_Click(); });
  connect(cboMesF, &QComboBox::currentIndexChanged, this, [this] { cboMesF_Click(); });
  connect(cboAnoF, &QComboBox::currentIndexChanged, this, [this] { cboAnoF_Click(); });
  connect(cmdConvertirF, &QAbstractButton::clicked, this, [this] { cmdConvertirF_Click(); });
  connect(cmdSalirF, &QAbstractButton::clicked, this, [this] { cmdSalirF_Click(); });
}

Etiqueta* frmFechas::crearEtiqueta(QWidget* pPadre, const char* sNombre, const QString& sTitulo, int nIzquierda,
                                   int nArriba) {
  auto* pEtiqueta = new Etiqueta(pPadre);
  pEtiqueta->setObjectName(QLatin1String(sNombre));
  gColocar(pEtiqueta, nIzquierda, nArriba);
  pEtiqueta->ponerAutoTamano(true);
  pEtiqueta->ponerTitulo(sTitulo);
  return pEtiqueta;
}

QComboBox* frmFechas::crearLista(const char* sNombre, int nIzquierda, int nArriba, int nAncho) {
  // The lists, boxes and buttons all sit in the frame, so their positions are measured from the
  // frame's corner.
  auto* pLista = new QComboBox(fraFechas);
  pLista->setObjectName(QLatin1String(sNombre));
  gColocar(pLista, nIzquierda, nArriba, nAncho, 315);
  pLista->setMaxVisibleItems(8);
  return pLista;
}

QLineEdit* frmFechas::crearCaja(const char* sNombre, int nIzquierda, int nArriba, int nAncho) {
  auto* pCaja = new QLineEdit(fraFechas);
  pCaja->setObjectName(QLatin1String(sNombre));
  pCaja->setReadOnly(true);
  gColocar(pCaja, nIzquierda, nArriba, nAncho, 285);
  return pCaja;
}

BotonImagen* frmFechas::crearBoton(const char* sNombre, const QString& sTitulo, const char* sIcono,
                                   int nIzquierda) {
  BotonImagen* pBoton = gpBotonImagen(fraFechas, sNombre, sTitulo, sIcono);
  gColocar(pBoton, nIzquierda, 540, 855, 1035);
  return pBoton;
}

void frmFechas::Form_Load() {
  setWindowIcon(gIconoPrograma());
  setWindowTitle(QStringLiteral("Zarvelin - Conversor de Fechas"));

  // Today comes from glSegundosReloj, read as seconds since the epoch and converted to a local
  // date.
  const QDate dHoy = QDateTime::fromSecsSinceEpoch(glSegundosReloj()).date();

  cboDiaF->clear();
  for (int d = 1; d <= 31; ++d) cboDiaF->addItem(sDosCifras(d));
  // Set before the index so that the signal from the change finds an equal index, and the handler
  // returns without clearing anything; a day of 1 to 31 becomes index 0 to 30.
  nDiaAnterior = static_cast<int16_t>(dHoy.day() - 1);
  cboDiaF->setCurrentIndex(nDiaAnterior);

  cboMesF->clear();
  for (int m = 1; m <= 12; ++m) cboMesF->addItem(sDosCifras(m));
  nMesAnterior = static_cast<int16_t>(dHoy.month() - 1);
  cboMesF->setCurrentIndex(nMesAnterior);

  // A today outside the list's years selects its nearest end.
  cboAnoF->clear();
  for (int a = cnPrimerAno; a <= cnUltimoAno; ++a) cboAnoF->addItem(sCuatroCifras(a));
  // Example: 2024 gives index 124; 2150 is clamped to 2099, index 199; 1850 is clamped to 1900,
  // index 0.
  nAnoAnterior = static_cast<int16_t>(std::clamp(dHoy.year(), cnPrimerAno, cnUltimoAno) - cnPrimerAno);
  cboAnoF->setCurrentIndex(nAnoAnterior);

  // The result boxes start empty whether or not any list's handler ran.
  LimpiarFechaJudia();
}

void frmFechas::cboDiaF_Click() {
  // Choosing the entry already shown, or a change made with the stored index already set, leaves
  // the shown result in place.
  if (cboDiaF->currentIndex() == nDiaAnterior) return;
  LimpiarFechaJudia();
  nDiaAnterior = static_cast<int16_t>(cboDiaF->currentIndex());
}

void frmFechas::cboMesF_Click() {
  if (cboMesF->currentIndex() == nMesAnterior) return;
  LimpiarFechaJudia();
  nMesAnterior = static_cast<int16_t>(cboMesF->currentIndex());
}

void frmFechas::cboAnoF_Click() {
  if (cboAnoF->currentIndex() == nAnoAnterior) return;
  LimpiarFechaJudia();
  nAnoAnterior = static_cast<int16_t>(cboAnoF->currentIndex());
}

// Clears only the Jewish date; the chosen Christian date stays as it is.
void frmFechas::LimpiarFechaJudia() {
  txtDiaFH->clear();
  txtMesFH->clear();
  txtAnoFH->clear();
}

void frmFechas::cmdConvertirF_Click() {
  // Builds text in day/month/year order; the month comes from the index plus 1. Example: day 05,
  // month index 2, year 2024 gives "05/03/2024".
  const QString sFecha =
      cboDiaF->currentText() + QLatin1Char('/') + sDosCifras(cboMesF->currentIndex() + 1) + QLatin1Char('/') +
      cboAnoF->currentText();
  const std::string sTexto = sFecha.toStdString();
  // A text that does not read as a valid date shows a warning and returns, leaving the boxes as
  // they were: cleared if a list changed since the last result, otherwise holding that result.
  if (!gbEsFechaCorrecta(sTexto)) {
    gMostrarAviso("La fecha elegida no es una fecha correcta.");
    return;
  }
  int32_t lAno, lMes, lDia;
  // The same text is parsed a second time here; the check above catches any exception, but this
  // call does not.
  gDeFechaCristianaAJudia(gdFechaDeTexto(sTexto), lAno, lMes, lDia);
  // A day with no Jewish date comes back as 0, 0, 0 and shows as "00", "00", "0000"; months are
  // shown as numbers 1 to 13.
  txtDiaFH->setText(sDosCifras(lDia));
  txtMesFH->setText(sDosCifras(lMes));
  txtAnoFH->setText(sCuatroCifras(lAno));
}

void frmFechas::cmdSalirF_Click() { close(); }

// F1, whatever the shift state, opens the help topic of the converter. No control here uses
// F1, so the key ends here: left to go on, a control that ignores it would pass it up to its
// parent, and the help would be asked for again.
bool frmFechas::eventFilter(QObject* pObjeto, QEvent* pEvento) {
  // Every child has this filter, so an F1 press is caught at the first object that receives it and
  // handled only once.
  if (pEvento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvento)->key() == Qt::Key_F1) {
    // Passes true for bDesdeFuera so the help window comes forward; the converter has no start-up
    // mode.
    MostrarAyuda(cnTemaFechas, false, true);
    return true;
  }
  return QWidget::eventFilter(pObjeto, pEvento);
}

void frmFechas::closeEvent(QCloseEvent* pEvento) {
  // Cleared even though the deletion is deferred, so that a call arriving in between builds a new
  // window.
  gpFechas = nullptr;
  QWidget::closeEvent(pEvento);
}

}  // namespace

void gMostrarFechas() {
  // An open window keeps its chosen date and its result, because Form_Load does not run again.
  if (gpFechas) {
    gpFechas->show();
    gpFechas->raise();
    gpFechas->activateWindow();
    return;
  }
  gpFechas = new frmFechas();
  gpFechas->Form_Load();
  // Centred on the screen.
  if (const QScreen* pPantalla = QGuiApplication::primaryScreen()) {
    const QRect zona = pPantalla->availableGeometry();
    // rect() starts at 0,0, so this lines up the two centres. Example: an area of 1920×1040 at 0,0
    // has its centre at 959,519; a window of 416×148 has its centre at 207,73, so it moves to
    // 752,446.
    gpFechas->move(zona.center() - gpFechas->rect().center());
  }
  gpFechas->show();
  gpFechas->raise();
  // Raising and activating bring the new window to the front with the keyboard focus, in the same
  // way as a window that is already open.
  gpFechas->activateWindow();
}
