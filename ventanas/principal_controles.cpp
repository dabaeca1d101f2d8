/*
 * Builds the main window's controls at places given in twips, each named from a Latin-1 string so
 * it can be found by name. Every creator takes the parent, places the control through gColocar and
 * returns it to the caller. Option buttons share one style that narrows the gap between indicator
 * and caption. Lists are filled through LlenarLista, which keeps their handlers quiet while
 * filling.
 */
#include "ventanas/principal_controles.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>

#include "plataforma/ceder.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/lista.h"

namespace principal {

namespace {
// The option captions were laid out for a narrower indicator gap: with the usual gap the
// longest one would run under the keyboard button beside it.
class EstiloOpcion : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric eMedida, const QStyleOption* pOpcion, const QWidget* pWidget) const override {
    // Three pixels whatever the base style says; every other metric passes through unchanged.
    if (eMedida == PM_RadioButtonLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(eMedida, pOpcion, pWidget);
  }
};

QStyle* gpEstiloOpcion() {
  // One style for every option button, made on the first call; the QPointer goes null if the style
  // is ever destroyed, so the next call makes a new one. It is parented to the application because
  // a widget does not own a style set on it.
  static QPointer<QStyle> pEstilo;
  if (!pEstilo) {
    pEstilo = new EstiloOpcion;
    pEstilo->setParent(qApp);
  }
  return pEstilo;
}
}  // namespace

Etiqueta* CrearEtiqueta(QWidget* pPadre, const char* sNombre, const QString& sTitulo, int nIzquierda, int nArriba) {
  auto* p = new Etiqueta(pPadre);
  p->setObjectName(QString::fromLatin1(sNombre));
  // Plain text, so a caption with markup characters is shown as written.
  p->setTextFormat(Qt::PlainText);
  gColocar(p, nIzquierda, nArriba);
  p->ponerAutoTamano(true);
  p->ponerTitulo(sTitulo);
  return p;
}

Etiqueta* CrearEtiquetaTermino(QWidget* pPadre, const char* sNombre, int nIzquierda, int nArriba, bool bHebrea) {
  Etiqueta* p = CrearEtiqueta(pPadre, sNombre, QString(), nIzquierda, nArriba);
  // Hebrew labels take the Hebrew font at 9.75 points; the others keep the font they inherit.
  if (bHebrea) p->setFont(gFuenteHebrea(9.75));
  p->setAutoFillBackground(true);
  p->ponerTitulo(QString());
  return p;
}

QRadioButton* CrearOpcion(QWidget* pPadre, const char* sNombre, const QString& sTitulo, int nIzquierda, int nArriba) {
  auto* p = new QRadioButton(sTitulo, pPadre);
  p->setObjectName(QString::fromLatin1(sNombre));
  // The style is set before the size hint is read, so the width below already counts the narrower
  // gap; the height is fixed at 255 twips.
  p->setStyle(gpEstiloOpcion());
  gColocar(p, nIzquierda, nArriba);
  p->resize(p->sizeHint().width(), gnPixeles(255));
  return p;
}

QPushButton* CrearBoton(QWidget* pPadre, const char* sNombre, const QString& sTitulo, int nIzquierda, int nArriba,
                        int nAncho, int nAlto) {
  auto* p = new QPushButton(sTitulo, pPadre);
  p->setObjectName(QString::fromLatin1(sNombre));
  // Not turned into the default button when it takes focus.
  p->setAutoDefault(false);
  gColocar(p, nIzquierda, nArriba, nAncho, nAlto);
  return p;
}

BotonImagen* CrearBotonImagen(QWidget* pPadre, const char* sNombre, const QString& sTitulo, const char* sIcono,
                              int nIzquierda, int nArriba, int nAncho, int nAlto) {
  // gpBotonImagen makes the picture button; only its place and size are set here.
  BotonImagen* p = gpBotonImagen(pPadre, sNombre, sTitulo, sIcono);
  gColocar(p, nIzquierda, nArriba, nAncho, nAlto);
  return p;
}

QLineEdit* CrearCaja(QWidget* pPadre, const char* sNombre, int nIzquierda, int nArriba, int nAncho, int nAlto) {
  auto* p = new QLineEdit(pPadre);
  p->setObjectName(QString::fromLatin1(sNombre));
  gColocar(p, nIzquierda, nArriba, nAncho, nAlto);
  return p;
}

QComboBox* CrearLista(QWidget* pPadre, const char* sNombre, int nIzquierda, int nArriba, int nAncho, int nAlto) {
  auto* p = new QComboBox(pPadre);
  p->setObjectName(QString::fromLatin1(sNombre));
  p->setEditable(false);
  gColocar(p, nIzquierda, nArriba, nAncho, nAlto);
  return p;
}

QProgressBar* CrearProgreso(QWidget* pPadre, const char* sNombre, int nIzquierda, int nArriba, int nAncho, int nAlto) {
  auto* p = new QProgressBar(pPadre);
  p->setObjectName(QString::fromLatin1(sNombre));
  // Starts empty at 0 of 100 with no text; ponerMaximoProgreso later sets the real maximum.
  p->setTextVisible(false);
  p->setRange(0, 100);
  p->setValue(0);
  gColocar(p, nIzquierda, nArriba, nAncho, nAlto);
  return p;
}

QFrame* CrearMarco(QWidget* pPadre, const char* sNombre, int nIzquierda, int nArriba, int nAncho, int nAlto) {
  auto* p = new QFrame(pPadre);
  p->setObjectName(QString::fromLatin1(sNombre));
  p->setFrameShape(QFrame::StyledPanel);
  p->setFrameShadow(QFrame::Sunken);
  gColocar(p, nIzquierda, nArriba, nAncho, nAlto);
  return p;
}

void LlenarLista(QComboBox* pLista, const QStringList& asElementos, bool bCeder) {
  // Held to the end, so clearing, adding and the final deselection emit no signals.
  const QSignalBlocker bloqueo(pLista);
  pLista->clear();
  for (const QString& s : asElementos) {
    // CargarCapitulos asks for this, so filling 50 chapters yields 50 times.
    if (bCeder) gCederEventos();
    pLista->addItem(s);
  }
  // A list that gets items selects its first one by itself; the program's lists start with none.
  pLista->setCurrentIndex(-1);
  gAnchoListaAlContenido(pLista);
}

}  // namespace principal
