/*
 * Builds and runs the on-screen keyboard, a fixed-size frameless dialog whose keys are placed from
 * coordinate tables in the units gColocar and gnPixeles take. The constructor lays out the letter
 * keys row by row from csTeclasLatinas, the nine digit keys, and disabled blank keys that only
 * complete the picture. Preparar must run before any key is clicked, because every handler reads
 * and rewrites the whole text of the box it records. gMostrarTeclado builds a fresh dialog for
 * each use, places it against the box and runs it modally.
 */
#include "ventanas/frmTeclado.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <iterator>
#include <qdrawutil.h>

#include "hebreo/basVariables.h"
#include "plataforma/qt/caja_texto.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/imagenes.h"
#include "plataforma/qt/teclas_ventana.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/qt/twips.h"

namespace {

constexpr int cnAnchoVentana = 6540;
constexpr int cnAltoVentana = 2940;
constexpr int cnLadoTecla = 375;
// One key's side plus the gap to the next key: 420 - 375 leaves 45 between neighbours.
constexpr int cnPasoTeclas = 420;

// The letter keys by index, as their Latin captions (Windows-1252), and where each row starts.
constexpr const char* csTeclasLatinas = "QWERTYUIOPASDFGHJKL\xD1ZXCVBNM";
// A letter row: the index of its first key in csTeclasLatinas, and the left and top of that key.
struct FilaLetras {
  int nPrimera;
  int nIzquierda;
  int nArriba;
};
// The rows hold indices 0–9, 10–19 and 20–26.
constexpr FilaLetras caFilasLetras[] = {{0, 780, 1140}, {10, 900, 1560}, {20, 1140, 1980}};
// Must match the length of csTeclasLatinas: 10 + 10 + 7 = 27.
constexpr int cnTeclasLetras = 27;
constexpr int cnTeclasNumeros = 9;

// The blank keys that complete the picture of a keyboard: left, top, width, height.
struct Hueco {
  int nIzquierda;
  int nArriba;
  int nAncho = cnLadoTecla;
  int nAlto = cnLadoTecla;
};
const Hueco caHuecos[] = {
    {960, 180}, {1380, 180}, {1800, 180}, {2220, 180}, {2820, 180}, {3240, 180}, {3660, 180}, {4080, 180},
    {4680, 180}, {5100, 180}, {5520, 180}, {5940, 180},
    {120, 720}, {4320, 720}, {4740, 720}, {5160, 720},
    {120, 1140, 615}, {4980, 1140}, {5400, 1140, 495}, {5940, 1140, cnLadoTecla, 795},
    {120, 1560, 735}, {5100, 1560}, {5520, 1560},
    {120, 1980, 555}, {720, 1980}, {4080, 1980}, {4500, 1980}, {4920, 1980}, {5340, 1980, 975},
    {120, 2400, 675}, {840, 2400, 435}, {1320, 2400, 435}, {4440, 2400, 435}, {4920, 2400, 435},
    {5400, 2400, 435}, {5880, 2400, 435},
};

QPushButton* Tecla(QWidget* pPadre, const char* sNombre, const QString& sTitulo, int nIzquierda, int nArriba,
                   int nAncho = cnLadoTecla, int nAlto = cnLadoTecla) {
  auto* pTecla = new QPushButton(sTitulo, pPadre);
  pTecla->setObjectName(QLatin1String(sNombre));
  pTecla->setFont(gFuenteSans(9.75, true));
  gColocar(pTecla, nIzquierda, nArriba, nAncho, nAlto);
  return pTecla;
}

// Element i of a key array: made from element 0, then placed and captioned.
void ColocarElemento(MatrizControles<QPushButton>& matriz, int i, const QString& sTitulo, int nIzquierda, int nArriba,
                     int nAncho = cnLadoTecla, int nAlto = cnLadoTecla) {
  // Element 0 is the template button passed to the array, so it is reused rather than created
  // again.
  QPushButton* pTecla = i == 0 ? matriz(0) : matriz.crear(i);
  pTecla->setText(sTitulo);
  gColocar(pTecla, nIzquierda, nArriba, nAncho, nAlto);
  pTecla->show();
}

}  // namespace

frmTeclado::frmTeclado(QWidget* pPadre) : QDialog(pPadre, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmTeclado"));
  setWindowIcon(gIconoPrograma());
  setModal(true);
  setFixedSize(gnPixeles(cnAnchoVentana), gnPixeles(cnAltoVentana));

  fraTeclado = new QFrame(this);
  fraTeclado->setObjectName(QStringLiteral("fraTeclado"));
  fraTeclado->setFrameStyle(QFrame::Box | QFrame::Sunken);
  gColocar(fraTeclado, 60, 0, 6435, 2895);

  cmdEsc = Tecla(fraTeclado, "cmdEsc", QStringLiteral("Esc"), 120, 180, 555);
  cmdBorrar = Tecla(fraTeclado, "cmdBorrar", QStringLiteral("<---"), 5580, 720, 735);
  cmdEspacio = Tecla(fraTeclado, "cmdEspacio", QStringLiteral("Espacio"), 1800, 2400, 2595);

  // The template starts at 0,0 and becomes element 0, which ColocarElemento then places like the
  // others.
  cmdTecla = MatrizControles<QPushButton>(Tecla(fraTeclado, "cmdTecla", QString(), 0, 0));
  for (const FilaLetras& f : caFilasLetras) {
    // The last row is shorter, so it stops at 27 instead of 20 + 10.
    const int nUltima = f.nPrimera == 20 ? cnTeclasLetras : f.nPrimera + 10;
    // The x step is taken from the row's first key: key 12 lands at 900 + 420 × 2 = 1740, top
    // 1560.
    for (int i = f.nPrimera; i < nUltima; ++i)
      ColocarElemento(cmdTecla, i, gsLatinoAPantalla(std::string(1, csTeclasLatinas[i])),
                      f.nIzquierda + cnPasoTeclas * (i - f.nPrimera), f.nArriba);
  }
  cmdNum = MatrizControles<QPushButton>(Tecla(fraTeclado, "cmdNum", QString(), 0, 0));
  for (int i = 0; i < cnTeclasNumeros; ++i)
    ColocarElemento(cmdNum, i, QString::number(i + 1), 540 + cnPasoTeclas * i, 720);
  cmdNada = MatrizControles<QPushButton>(Tecla(fraTeclado, "cmdNada", QString(), 0, 0));
  for (int i = 0; i < static_cast<int>(std::size(caHuecos)); ++i) {
    const Hueco& h = caHuecos[i];
    ColocarElemento(cmdNada, i, QString(), h.nIzquierda, h.nArriba, h.nAncho, h.nAlto);
    // Disabled, so blank keys draw like keys but give no clicks.
    cmdNada(i)->setEnabled(false);
  }

  for (int i = 0; i < cnTeclasLetras; ++i)
    connect(cmdTecla(i), &QPushButton::clicked, this, [this, i] { cmdTecla_Click(i); });
  for (int i = 0; i < cnTeclasNumeros; ++i)
    connect(cmdNum(i), &QPushButton::clicked, this, [this, i] { cmdNum_Click(i); });
  connect(cmdEspacio, &QPushButton::clicked, this, [this] { cmdEspacio_Click(); });
  connect(cmdBorrar, &QPushButton::clicked, this, [this] { cmdBorrar_Click(); });
  connect(cmdEsc, &QPushButton::clicked, this, [this] { cmdEsc_Click(); });
  // "Esc" is the window's cancel button.
  gPonerBotonCancelar(this, cmdEsc);
}

void frmTeclado::Preparar(QLineEdit* pCaja, const std::string& sTipo) {
  // Any other kind keeps the Latin captions set by the constructor.
  if (sTipo == "H") {
    for (int i = 0; i < cnTeclasLetras; ++i) {
      // The Hebrew letter at the place of the key's Latin letter in the alphabet.
      const size_t nLugar = gsLetrasEsp.find(csTeclasLatinas[i]);
      cmdTecla(i)->setFont(gFuenteHebrea(14, true));
      cmdTecla(i)->setText(gsHebreoAPantalla(gsLetrasHeb.substr(nLugar, 1)));
    }
    for (int i = 0; i < cnTeclasNumeros; ++i) {
      cmdNum(i)->setText(QString());
      cmdNum(i)->setEnabled(false);
    }
  }
  m_pCaja = pCaja;
  m_sTipo = sTipo;
}

std::string frmTeclado::TextoCaja() const {
  // A CajaTexto hands over its text directly; a plain QLineEdit's screen text is converted first.
  if (const auto* pCaja = dynamic_cast<const CajaTexto*>(m_pCaja)) return pCaja->texto();
  return gsPantallaAPrograma(m_pCaja->text());
}

void frmTeclado::PonerTextoCaja(const std::string& sTexto) {
  if (auto* pCaja = dynamic_cast<CajaTexto*>(m_pCaja)) {
    pCaja->ponerTexto(sTexto);
  } else if (sTexto.empty()) {
    m_pCaja->clear();
  } else {
    m_pCaja->setText(hebreo() ? gsHebreoAPantalla(sTexto) : gsLatinoAPantalla(sTexto));
  }
}

// Hebrew letters go in front, so that clicking a word's letters in reading order gives it in
// display order; Latin letters are appended.
void frmTeclado::cmdTecla_Click(int nIndice) {
  // Read back from the caption, so in kind "H" this is the Hebrew letter Preparar set.
  const std::string sLetra = gsPantallaAPrograma(cmdTecla(nIndice)->text());
  PonerTextoCaja(hebreo() ? sLetra + TextoCaja() : TextoCaja() + sLetra);
}

void frmTeclado::cmdNum_Click(int nIndice) {
  // Digit keys are blank and disabled in kind "H"; this guard drops any call that still arrives.
  if (hebreo()) return;
  PonerTextoCaja(TextoCaja() + gsPantallaAPrograma(cmdNum(nIndice)->text()));
}

void frmTeclado::cmdEspacio_Click() { PonerTextoCaja(hebreo() ? " " + TextoCaja() : TextoCaja() + " "); }

// Removes the letter clicked last, in either kind.
void frmTeclado::cmdBorrar_Click() {
  const std::string sTexto = TextoCaja();
  // An empty box returns early, which also keeps size() - 1 from wrapping around.
  if (sTexto.empty()) return;
  // "abc" becomes "ab" in a Latin box; in a Hebrew box the first letter goes, since the newest
  // letter sits in front.
  PonerTextoCaja(hebreo() ? sTexto.substr(1) : sTexto.substr(0, sTexto.size() - 1));
}

// Keys write straight into the box, so closing has nothing to apply or undo.
void frmTeclado::cmdEsc_Click() { accept(); }

void frmTeclado::paintEvent(QPaintEvent*) {
  // The raised border of a fixed dialog without a title bar.
  QPainter pintor(this);
  // false draws the panel raised, not sunken.
  qDrawWinPanel(&pintor, rect(), palette(), false);
}

void gMostrarTeclado(QLineEdit* Ctrol, const std::string& sTipo) {
  if (!Ctrol || !Ctrol->isEnabled()) return;
  // Parented to the box's window and built on the stack, so it is destroyed when this function
  // returns.
  frmTeclado teclado(Ctrol->window());
  teclado.Preparar(Ctrol, sTipo);

  // The keyboard's top-left corner on the box's bottom-left one. Where the screen ends first,
  // it goes above the box instead, and it never leaves the screen sideways.
  const QRect rCaja(Ctrol->mapToGlobal(QPoint(0, 0)), Ctrol->size());
  // QRect::bottom() is inclusive, hence the + 1 to start just below the box.
  QPoint esquina(rCaja.left(), rCaja.bottom() + 1);
  if (const QScreen* pPantalla = Ctrol->screen()) {
    const QRect rPantalla = pPantalla->availableGeometry();
    const QSize tamano = teclado.size();
    // Example: available bottom 1079, box bottom 1000, dialog height 196: 1001 + 196 = 1197
    // exceeds 1080, so the dialog goes above the box.
    if (esquina.y() + tamano.height() > rPantalla.bottom() + 1) esquina.setY(rCaja.top() - tamano.height());
    // std::max keeps the clamp's upper bound from falling below its lower one when the dialog is
    // wider than the screen; it then sits at the left edge.
    esquina.setX(std::clamp(esquina.x(), rPantalla.left(), std::max(rPantalla.left(), rPantalla.right() + 1 - tamano.width())));
    esquina.setY(std::clamp(esquina.y(), rPantalla.top(), std::max(rPantalla.top(), rPantalla.bottom() + 1 - tamano.height())));
  }
  teclado.move(esquina);
  // exec blocks until Esc accepts the dialog.
  teclado.exec();
  // The box's window takes the keyboard back, with the box focused.
  Ctrol->activateWindow();
  Ctrol->setFocus();
}
