/*
 * Shows a fixed-size dialog for the print colour and resolution, with its controls laid out in
 * twips inside one framed box. The constructor builds the controls, then Form_Load sets them from
 * gnColorImpresion and gnResolucionImpresion, and only then are the buttons connected. Accepting
 * writes the choices back into those globals and sets gbImprimir; cancelling clears gbImprimir and
 * leaves the other two as they were. Colour is coded 1 for black and white and any other value for
 * colour, and resolution is one of 150, 300 or 600.
 */
#include "resultados/frmImpresora.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "plataforma/qt/boton_imagen.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/imagenes.h"
#include "plataforma/qt/teclas_ventana.h"
#include "plataforma/qt/twips.h"

namespace {
// Caption while the dialog is built; Form_Load then puts the program title in front of it.
constexpr const char* csTituloDiseno = "Imprimir";
// The frame and the margin around it.
constexpr int cnMargen = 120;
// Size of the framed box in twips; every control is placed inside it in twips relative to its
// corner.
constexpr int cnAnchoMarco = 4755;
constexpr int cnAltoMarco = 1455;

// Each control is created as a child of pPadre, so the parent owns and deletes it.
template <class Control>
Control* Crear(QWidget* pPadre, const char* sNombre) {
  auto* p = new Control(pPadre);
  p->setObjectName(QString::fromLatin1(sNombre));
  return p;
}
}  // namespace

frmImpresora::frmImpresora() : QDialog(nullptr) {
  setObjectName(QStringLiteral("frmImpresora"));
  // A fixed dialog without control box, minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QString::fromLatin1(csTituloDiseno));
  setFont(gFuenteSans());
  // The dialog is the frame plus the margin on both sides: 4755 + 2 × 120 = 4995 by 1455 + 2 × 120
  // = 1695 twips, turned into pixels.
  setFixedSize(gnPixeles(cnAnchoMarco + 2 * cnMargen), gnPixeles(cnAltoMarco + 2 * cnMargen));

  fraFechas = Crear<QFrame>(this, "fraFechas");
  fraFechas->setFrameStyle(QFrame::Box | QFrame::Sunken);
  gColocar(fraFechas, cnMargen, cnMargen, cnAnchoMarco, cnAltoMarco);

  optColor1 = Crear<QRadioButton>(fraFechas, "optColor1");
  optColor1->setText(QStringLiteral("Color"));
  gColocar(optColor1, 180, 300, 675, 195);
  optColor2 = Crear<QRadioButton>(fraFechas, "optColor2");
  optColor2->setText(QStringLiteral("Blanco y Negro"));
  gColocar(optColor2, 1140, 300, 1455, 195);
  // The captions whole, whatever this platform's indicator and font take.
  for (QRadioButton* p : {optColor1, optColor2}) p->resize(std::max(p->width(), p->sizeHint().width()), p->height());

  lblResoluciones = Crear<QLabel>(fraFechas, "lblResoluciones");
  lblResoluciones->setText(QStringLiteral("&Resolución:"));
  gColocar(lblResoluciones, 180, 780);
  // Only a position is given above, so the label takes its natural size from its text.
  lblResoluciones->resize(lblResoluciones->sizeHint());
  cboResoluciones = Crear<QComboBox>(fraFechas, "cboResoluciones");
  gColocar(cboResoluciones, 1140, 720, 1395, 315);
  // The "&R" mnemonic in the label's text moves focus to the combo box.
  lblResoluciones->setBuddy(cboResoluciones);

  cmdAceptar = new BotonImagen(QStringLiteral("&Aceptar"), gIconoTema("document-print"), fraFechas);
  cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
  gColocar(cmdAceptar, 2760, 240, 855, 1035);
  cmdAceptar->setDefault(true);
  cmdCancelar = new BotonImagen(QStringLiteral("&Cancelar"), gIconoTema("dialog-cancel"), fraFechas);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  gColocar(cmdCancelar, 3720, 240, 855, 1035);

  // Needs every control to exist already, since it sets the radio buttons and fills the combo box.
  Form_Load();

  connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  // Esc presses the cancel button.
  gPonerBotonCancelar(this, cmdCancelar);
}

void frmImpresora::Form_Load() {
  setWindowIcon(gIconoPrograma());
  setWindowTitle(QString::fromUtf8(csTitulo) + QStringLiteral(" - ") + QString::fromLatin1(csTituloDiseno));
  // Only 1 selects black and white; any other value, 0 included, selects colour.
  if (gnColorImpresion == 1) {
    optColor2->setChecked(true);
  } else {
    optColor1->setChecked(true);
  }
  // Cleared first so that loading twice does not repeat the three entries.
  cboResoluciones->clear();
  cboResoluciones->addItems({QStringLiteral("150 ppp"), QStringLiteral("300 ppp"), QStringLiteral("600 ppp")});
  // Any value other than 150 or 600 selects 300 ppp; for example 0 or 200 both give index 1.
  cboResoluciones->setCurrentIndex(gnResolucionImpresion == 150 ? 0 : gnResolucionImpresion == 600 ? 2 : 1);
}

void frmImpresora::cmdAceptar_Click() {
  // Stores 1 for black and white and 2 for colour, the same codes Form_Load reads.
  gnColorImpresion = optColor2->isChecked() ? 1 : 2;
  const int nIndice = cboResoluciones->currentIndex();
  // Index 0 gives 150 and index 2 gives 600; anything else, including -1 for no selection, gives
  // 300.
  gnResolucionImpresion = nIndice == 0 ? 150 : nIndice == 2 ? 600 : 300;
  gbImprimir = true;
  accept();
}

void frmImpresora::cmdCancelar_Click() {
  // Only gbImprimir changes; the colour and resolution globals keep their earlier values.
  gbImprimir = false;
  reject();
}
