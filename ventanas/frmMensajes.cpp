/*
 * Builds the modal stop-search dialog from design-unit positions, lays out its two button rows,
 * and hands back the pressed button's code through a file-level answer that outlives the dialog.
 * The constructor creates every label and button hidden and spreads each row with RepartirFila.
 * Form_Load then shows only the label and buttons of screen 2 or 4, and disables "Detener" when
 * nothing has been found yet. Every button goes through Responder, which stores its code and marks
 * the dialog answered; until then reject and closeEvent refuse to close it. gnMostrarMensaje
 * builds the dialog on the stack, centres it, runs it with exec and returns the stored answer.
 */
#include "ventanas/frmMensajes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "hebreo/basConstantes.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/imagenes.h"
#include "plataforma/qt/twips.h"

namespace {

// The answer of the last dialog; it outlives the window.
int16_t nResultado = 0;

// Design sizes in the units that gnPixeles and gColocar convert: the dialog's width and height,
// and the top and height shared by every button.
constexpr int cnAnchoVentana = 6045;
constexpr int cnAltoVentana = 1860;
constexpr int cnArribaBotones = 1260;
constexpr int cnAltoBotones = 495;

const QString csAvisoDetener = QStringLiteral("Está a punto de detener el proceso de búsqueda.");
const QString csSinCoincidencias = QStringLiteral("Aún no se ha encontrado ninguna coincidencia.");
const QString csSaltoLinea = QStringLiteral("\r\n");

// Every button is made hidden on the shared button row; Form_Load shows only the row of the
// requested screen.
QPushButton* Boton(QWidget* pPadre, const char* sNombre, const QString& sTitulo, int nIzquierda, int nAncho) {
  auto* pBoton = new QPushButton(sTitulo, pPadre);
  pBoton->setObjectName(QLatin1String(sNombre));
  gColocar(pBoton, nIzquierda, cnArribaBotones, nAncho, cnAltoBotones);
  pBoton->hide();
  return pBoton;
}

// The width (pixels) a button's caption needs: its text and the style's margins around it.
int nAnchoTitulo(const QPushButton* pBoton) {
  // The caption is measured with mnemonic handling, as the button draws it. The style's button
  // margin is added once and its frame width twice, once for each side.
  const QStyle* pEstilo = pBoton->style();
  return pBoton->fontMetrics().size(Qt::TextShowMnemonic, pBoton->text()).width() +
         pEstilo->pixelMetric(QStyle::PM_ButtonMargin, nullptr, pBoton) +
         2 * pEstilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pBoton);
}

// A row of buttons keeps its span and its gaps; its width is shared out as evenly as the
// captions allow: a caption that needs more than an even share gets what it needs and the
// other buttons share the rest. With the design's font every share is the design width. A
// row whose captions need more than its span widens the dialog.
void RepartirFila(QDialog* pDialogo, const std::vector<QPushButton*>& aBotones) {
  // Needs at least two buttons, since the gap is read from the first pair and used between all of
  // them. Example in design units for row 2 (180, 2160, 4140, each 1755 wide): gap = 2160 − (180 +
  // 1755) = 225, and span = 4140 + 1755 − 180 − 2·225 = 5265.
  const size_t n = aBotones.size();
  const int nIzquierda = aBotones.front()->x();
  const int nHueco = aBotones[1]->x() - (aBotones[0]->x() + aBotones[0]->width());
  int nEspacio = aBotones.back()->x() + aBotones.back()->width() - nIzquierda - nHueco * static_cast<int>(n - 1);
  std::vector<int> anNecesario;
  for (const QPushButton* p : aBotones) anNecesario.push_back(nAnchoTitulo(p));
  int nTotal = 0;
  for (int nAncho : anNecesario) nTotal += nAncho;
  // The dialog grows by exactly the shortfall, computed from its width at this moment. When both
  // rows fall short, both shortfalls are added. After this the captions' total equals the space.
  if (nTotal > nEspacio) {
    pDialogo->setFixedSize(pDialogo->width() + nTotal - nEspacio, pDialogo->height());
    nEspacio = nTotal;
  }
  std::vector<bool> abPropio(n, false);
  int nParte = 0;
  // Repeats until stable. Each pass shares what is left, after the buttons already given their own
  // need, among the free buttons; any free button needing more than that share gets its own width,
  // which lowers the share for the rest. Example: space 300, needs 50/150/60. Pass 1 gives a share
  // of 100, so button 2 is fixed. Pass 2 gives 150/2 = 75, and both others fit. The widths are 75,
  // 150, 75.
  for (bool bCambio = true; bCambio;) {
    bCambio = false;
    int nResto = nEspacio;
    int nLibres = 0;
    for (size_t i = 0; i < n; ++i) {
      if (abPropio[i]) {
        nResto -= anNecesario[i];
      } else {
        ++nLibres;
      }
    }
    // When every button has its own width, the share is 0 and is not used.
    nParte = nLibres ? nResto / nLibres : 0;
    for (size_t i = 0; i < n; ++i)
      if (!abPropio[i] && anNecesario[i] > nParte) abPropio[i] = bCambio = true;
  }
  // Laid out from the original left edge with the original gap. The remainder of the integer
  // division is left as spare room after the last button.
  int x = nIzquierda;
  for (size_t i = 0; i < n; ++i) {
    const int nAncho = abPropio[i] ? anNecesario[i] : nParte;
    aBotones[i]->setGeometry(x, aBotones[i]->y(), nAncho, aBotones[i]->height());
    x += nAncho + nHueco;
  }
}

// Both labels take the same place; only one is ever shown, chosen by the screen.
QLabel* Texto(QWidget* pPadre, const char* sNombre) {
  auto* pTexto = new QLabel(pPadre);
  pTexto->setObjectName(QLatin1String(sNombre));
  gColocar(pTexto, 960, 120, 4935, 975);
  pTexto->setWordWrap(true);
  pTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pTexto->hide();
  return pTexto;
}

}  // namespace

// The flags ask for a title bar without the other window buttons; closing is left to the buttons.
frmMensajes::frmMensajes(int16_t nPantalla, bool bYaHayResultados, QWidget* pPadre)
    : QDialog(pPadre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_nPantalla(nPantalla),
      m_bYaHayResultados(bYaHayResultados) {
  setObjectName(QStringLiteral("frmMensajes"));
  setFont(gFuenteSans());
  setModal(true);
  // The starting size; RepartirFila may widen it.
  setFixedSize(gnPixeles(cnAnchoVentana), gnPixeles(cnAltoVentana));

  imgMensajes = new QLabel(this);
  imgMensajes->setObjectName(QStringLiteral("imgMensajes"));
  gColocar(imgMensajes, 120, 180, 585, 585);
  imgMensajes->setScaledContents(true);
  // The icon is requested at twice the label's pixel size, and setScaledContents fits it into the
  // label.
  imgMensajes->setPixmap(gIconoTema("dialog-warning").pixmap(gnPixeles(585) * 2));
  lblTexto2 = Texto(this, "lblTexto2");
  lblTexto4 = Texto(this, "lblTexto4");
  cmdAbortar2 = Boton(this, "cmdAbortar2", QStringLiteral("Abortar búsqueda"), 180, 1755);
  cmdDetener2 = Boton(this, "cmdDetener2", QStringLiteral("Detener búsqueda"), 2160, 1755);
  cmdContinuar2 = Boton(this, "cmdContinuar2", QStringLiteral("Continuar"), 4140, 1755);
  cmdAbortar42 = Boton(this, "cmdAbortar42", QStringLiteral("Abortar totalmente"), 180, 1395);
  cmdAbortar41 = Boton(this, "cmdAbortar41", QStringLiteral("Abortar 2º proceso"), 1620, 1395);
  cmdDetener4 = Boton(this, "cmdDetener4", QStringLiteral("Detener búsqueda"), 3060, 1395);
  cmdContinuar4 = Boton(this, "cmdContinuar4", QStringLiteral("Continuar"), 4500, 1395);
  // Both rows are spread, including the one that stays hidden, so either row's captions can widen
  // the dialog.
  RepartirFila(this, {cmdAbortar2, cmdDetener2, cmdContinuar2});
  RepartirFila(this, {cmdAbortar42, cmdAbortar41, cmdDetener4, cmdContinuar4});

  Form_Load();

  connect(cmdAbortar2, &QPushButton::clicked, this, [this] { Responder(cnMensajeAbortar); });
  connect(cmdDetener2, &QPushButton::clicked, this, [this] { Responder(cnMensajeDetener); });
  connect(cmdContinuar2, &QPushButton::clicked, this, [this] { Responder(cnMensajeContinuar); });
  connect(cmdAbortar42, &QPushButton::clicked, this, [this] { Responder(cnMensajeAbortarTodo); });
  // "Abortar 2º proceso" answers with the same code as "Abortar búsqueda"; the caller tells them
  // apart by the screen it asked for.
  connect(cmdAbortar41, &QPushButton::clicked, this, [this] { Responder(cnMensajeAbortar); });
  connect(cmdDetener4, &QPushButton::clicked, this, [this] { Responder(cnMensajeDetener); });
  connect(cmdContinuar4, &QPushButton::clicked, this, [this] { Responder(cnMensajeContinuar); });
}

void frmMensajes::Form_Load() {
  setWindowTitle(QLatin1String(csTitulo));
  setWindowIcon(gIconoPrograma());
  // Only screens 2 and 4 have a text and buttons.
  if (m_nPantalla == 2) {
    if (m_bYaHayResultados) {
      lblTexto2->setText(csAvisoDetener + csSaltoLinea +
                         QStringLiteral("¿Desea 'Abortar la búsqueda' y volver a la pantalla principal, 'Detener la "
                                        "búsqueda' y mostrar los resultados obtenidos hasta el momento o 'Continuar' "
                                        "con el proceso?"));
    } else {
      lblTexto2->setText(csAvisoDetener + csSaltoLinea + csSinCoincidencias + csSaltoLinea +
                         QStringLiteral("¿Desea 'Abortar la búsqueda' y volver a la pantalla principal o 'Continuar' "
                                        "con el proceso?"));
      // With nothing found there is nothing to show: the button stays visible but disabled, and
      // the question leaves that choice out.
      cmdDetener2->setEnabled(false);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblTexto2), static_cast<QWidget*>(cmdAbortar2),
                       static_cast<QWidget*>(cmdDetener2), static_cast<QWidget*>(cmdContinuar2)})
      w->show();
  }
  if (m_nPantalla == 4) {
    if (m_bYaHayResultados) {
      lblTexto4->setText(csAvisoDetener + csSaltoLinea +
                         QStringLiteral("¿Desea 'Abortar totalmente' la búsqueda y volver a la pantalla principal, "
                                        "'Abortar el 2º proceso' y volver a la pantalla anterior, 'Detener la "
                                        "búsqueda' y mostrar los resultados obtenidos hasta el momento o 'Continuar' "
                                        "con el proceso?"));
    } else {
      lblTexto4->setText(csAvisoDetener + csSaltoLinea + csSinCoincidencias + csSaltoLinea +
                         QStringLiteral("¿Desea 'Abortar totalmente' la búsqueda y volver a la pantalla principal, "
                                        "'Abortar el 2º proceso' y volver a la pantalla anterior o 'Continuar' con el "
                                        "proceso?"));
      cmdDetener4->setEnabled(false);
    }
    // Screen 4 adds "Abortar totalmente" to the three choices of screen 2.
    for (QWidget* w : {static_cast<QWidget*>(lblTexto4), static_cast<QWidget*>(cmdAbortar41),
                       static_cast<QWidget*>(cmdAbortar42), static_cast<QWidget*>(cmdDetener4),
                       static_cast<QWidget*>(cmdContinuar4)})
      w->show();
  }
}

// The code is stored before accept(), so it is in place when exec returns. The flag lets the
// reject and closeEvent overrides through from then on.
void frmMensajes::Responder(int16_t nCodigo) {
  nResultado = nCodigo;
  m_bRespondido = true;
  accept();
}

// Esc and similar requests do nothing until a button has answered; the dialog stays open.
void frmMensajes::reject() {
  if (m_bRespondido) QDialog::reject();
}

// A close request from the system is ignored while unanswered.
void frmMensajes::closeEvent(QCloseEvent* pEvento) {
  if (m_bRespondido) {
    QDialog::closeEvent(pEvento);
  } else {
    pEvento->ignore();
  }
}

int16_t gnMostrarMensaje(int16_t nPantalla, bool bYaHayResultados) {
  // Over the window whose "&Cancelar" was pressed, so it has no taskbar button of its own.
  frmMensajes dialogo(nPantalla, bYaHayResultados, QApplication::activeWindow());
  // The dialog is centred on the parent's screen. With no active window at the call it has no
  // parent, and the primary screen is used.
  const QScreen* pPantalla = dialogo.parentWidget() ? dialogo.parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (pPantalla) {
    QRect marco = dialogo.frameGeometry();
    marco.moveCenter(pPantalla->availableGeometry().center());
    dialogo.move(marco.topLeft());
  }
  dialogo.exec();
  // The window it was opened over takes the keyboard back (Esc and the mnemonics act there).
  if (QWidget* pPadre = dialogo.parentWidget()) pPadre->activateWindow();
  // The stack dialog is gone by now; the answer survives in the file-level variable set by
  // Responder.
  return nResultado;
}
