#include "consulta/frmLexico.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPointer>
#include <optional>

#include "consulta/frmAyuda.h"
#include "consulta/ventana_consulta.h"
#include "hebreo/basInis.h"
#include "plataforma/qt/cursor_espera.h"
#include "plataforma/qt/etiqueta.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/teclas_ventana.h"
#include "plataforma/qt/twips.h"
#include "plataforma/recortar.h"
#include "plataforma/rutas.h"

namespace {

// The Spanish alphabet, Ñ between N and O: one page per letter.
const char* const casLetras[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                 "Ñ", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

// The outside dictionary the window points to for modern words: a setting, so that a
// dictionary that moves can be followed without a new program.
constexpr const char* csSeccionLexico = "LEXICO";
constexpr const char* csClaveDiccionario = "DICCIONARIO_ONLINE";
constexpr const char* csDiccionarioOnline = "www.morfix.co.il";

// The sources the data tool builds the pages from; the label keeps the height of its design,
// so the credit stays within two lines.
const char* const csPresentacion =
    "En esta ventana podrá consultar el léxico bíblico español/hebreo de la Reina-Valera 1909 y del "
    "diccionario de Strong de Open Scriptures.";
const char* const csVocablosModernos =
    "Si desea localizar vocablos modernos, puede utilizar en Internet un diccionario online "
    "inglés/hebreo en la dirección:";

// The letter last asked for, exactly as the caller gave it.
std::string sLetraActual;

std::string RutaLetra(const std::string& sLetra) {
  const std::string sMayuscula = QString::fromStdString(gsRecortar(sLetra)).toUpper().toStdString();
  return gsRutaPrograma(std::string(csCarpetaInfo) + "\\LEXICO_" + sMayuscula + ".RTF");
}

class frmLexico : public VentanaConsulta {
 public:
  frmLexico();
  void Form_Load();

  QComboBox* cboLexico;
  QTextBrowser* txtLexico;

 protected:
  void ColocarControles() override;
  void closeEvent(QCloseEvent* pEvento) override;

 private:
  void CargarLetras();
  void cboLexico_Click() { MostrarLexico(cboLexico->currentText().toStdString(), false); }
  void cmdSalir_Click() { close(); }
  void Form_KeyDown(const QKeyEvent& tecla);

  QLabel* lblLexico1;
  Etiqueta* lblLexicoOnLine;
  Etiqueta* lblAyuda1;
  QToolButton* cmdSalir;
};

QPointer<frmLexico> gpLexico;

frmLexico::frmLexico()
    : VentanaConsulta("frmLexico", QString::fromUtf8(" - Léxico español/hebreo")) {
  lblLexico1 = new QLabel(QString::fromUtf8("En esta ventana podrá consultar el léxico bíblico español/hebreo."), this);
  lblLexico1->setObjectName(QStringLiteral("lblLexico1"));
  lblLexico1->setWordWrap(true);
  lblLexico1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  gPonerFondoTransparente(lblLexico1);
  gColocar(lblLexico1, 120, 180, 5000, 1035);

  lblLexicoOnLine = new Etiqueta(this);
  lblLexicoOnLine->setObjectName(QStringLiteral("lblLexicoOnLine"));
  lblLexicoOnLine->setFont(gFuenteSans(9.75, true));
  gPonerFondoTransparente(lblLexicoOnLine);
  gPonerArriba(lblLexicoOnLine, 1200);
  lblLexicoOnLine->ponerAutoTamano(true);

  lblAyuda1 = new Etiqueta(this);
  lblAyuda1->setObjectName(QStringLiteral("lblAyuda1"));
  gPonerFondoTransparente(lblAyuda1);
  gColocar(lblAyuda1, 120, 1740);
  lblAyuda1->ponerAutoTamano(true);
  lblAyuda1->ponerTitulo(QString::fromUtf8("Búsqueda alfabética:"));

  cboLexico = new QComboBox(this);
  cboLexico->setObjectName(QStringLiteral("cboLexico"));
  gColocar(cboLexico, 1980, 1680, 1095, 315);

  cmdSalir = gpBotonConImagen(this, "cmdSalir", QStringLiteral("Salir"), "application-exit");
  gPonerArriba(cmdSalir, 120);
  ponerBotonCancelar(cmdSalir);

  txtLexico = gpCajaPagina(this, "txtLexico");

  connect(cboLexico, &QComboBox::currentIndexChanged, this, [this] { cboLexico_Click(); });
  connect(cmdSalir, &QToolButton::clicked, this, [this] { cmdSalir_Click(); });
  gVistaPreviaTeclas(this, [this](const QKeyEvent& tecla) { Form_KeyDown(tecla); });
}

void frmLexico::Form_Load() {
  lblLexico1->setText(QString::fromUtf8(csPresentacion) + QStringLiteral("\n\n") + QString::fromUtf8(csVocablosModernos));
  lblLexicoOnLine->ponerTitulo(
      QString::fromStdString(gsLeerIniLocal(csSeccionLexico, csClaveDiccionario, std::string(csDiccionarioOnline))));
  CargarLetras();
  ColocarControles();
}

void frmLexico::CargarLetras() {
  const QSignalBlocker bloqueo(cboLexico);
  for (const char* sLetra : casLetras) cboLexico->addItem(QString::fromUtf8(sLetra));
  cboLexico->setCurrentIndex(-1);
}

// F1, whatever the shift keys, opens the help on the lexicon; every key goes on.
void frmLexico::Form_KeyDown(const QKeyEvent& tecla) {
  if (tecla.key() == Qt::Key_F1) MostrarAyuda(5, false, true);
}

void frmLexico::ColocarControles() {
  const int nAncho = gnTwips(width());
  const int nAlto = gnTwips(height());
  constexpr int cnArribaPagina = 2145;
  gColocar(txtLexico, 100, cnArribaPagina, nAncho - 200, std::max(0, nAlto - 200 - cnArribaPagina));
  gPonerIzquierda(cmdSalir, nAncho - gnAncho(cmdSalir) - 100);
  gPonerAncho(lblLexico1, std::max(0, gnIzquierda(cmdSalir) - 350));
  gPonerIzquierda(lblLexicoOnLine, (nAncho - gnAncho(lblLexicoOnLine)) / 2);
}

void frmLexico::closeEvent(QCloseEvent* pEvento) {
  if (gpLexico == this) gpLexico = nullptr;  // a later call opens a new window at once
  VentanaConsulta::closeEvent(pEvento);
}

}  // namespace

void MostrarLexico(const std::string& sLetra, bool bDesdeFuera) {
  std::optional<CursorEspera> reloj(std::in_place);
  sLetraActual = sLetra;
  if (!gpLexico) {
    gpLexico = new frmLexico;
    gpLexico->Form_Load();
  }
  frmLexico* pVentana = gpLexico;
  gCargarPagina(pVentana->txtLexico, RutaLetra(sLetra));
  reloj.reset();
  if (bDesdeFuera) pVentana->mostrarDesdeFuera();
  // The list items are upper case and compared exactly: "a" loads the page of A but leaves
  // the selection as it was.
  for (int i = 0; i < pVentana->cboLexico->count(); ++i) {
    if (gsRecortar(pVentana->cboLexico->itemText(i).toStdString()) == sLetraActual) {
      pVentana->cboLexico->setCurrentIndex(i);
      break;
    }
  }
}
