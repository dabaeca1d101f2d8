/*
 * Draws a push button's bevel through the style, then its icon centred above its caption, moving
 * both one pixel when it is pressed or checked. gpBotonImagen builds one with a theme icon.
 */
#include "plataforma/qt/boton_imagen.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "plataforma/qt/imagenes.h"

BotonImagen::BotonImagen(const QString& sTitulo, const QIcon& icono, QWidget* pPadre) : QPushButton(sTitulo, pPadre) {
  setIcon(icono);
}

void BotonImagen::paintEvent(QPaintEvent*) {
  QStylePainter pintor(this);
  QStyleOptionButton opcion;
  initStyleOption(&opcion);
  // The bevel alone: the picture and the caption are placed here, one above the other.
  pintor.drawControl(QStyle::CE_PushButtonBevel, opcion);

  const QRect zona = rect().adjusted(3, 4, -3, -3);
  const int nAltoTexto = fontMetrics().height();
  // The icon's side is kept between 8 and 32 and fits both the width and the height left under the
  // caption. For an 80×60 button with 16-pixel text, the zone is 74×53, so the side is min(32, 70,
  // 31) = 31.
  const int nLado = std::max(8, std::min({32, zona.width() - 4, zona.height() - nAltoTexto - 6}));
  const bool bActivo = isEnabled();
  const bool bPulsado = isDown() || isChecked();
  const QPoint desplazamiento = bPulsado ? QPoint(1, 1) : QPoint(0, 0);

  // Centres the icon and the caption below it vertically as one block within the zone.
  const int nArribaIcono = zona.top() + (zona.height() - nAltoTexto - 4 - nLado) / 2;
  const QRect zonaIcono(zona.left() + (zona.width() - nLado) / 2, nArribaIcono, nLado, nLado);
  icon().paint(&pintor, zonaIcono.translated(desplazamiento), Qt::AlignCenter, bActivo ? QIcon::Normal : QIcon::Disabled);

  // Lets the caption spread 2 pixels past the zone on each side, so a wide caption is clipped
  // less.
  const QRect zonaTexto(zona.left() - 2, zonaIcono.bottom() + 4, zona.width() + 4, nAltoTexto);
  pintor.drawItemText(zonaTexto.translated(desplazamiento), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                      palette(), bActivo, text(), QPalette::ButtonText);
  if (hasFocus()) {
    QStyleOptionFocusRect foco;
    foco.initFrom(this);
    foco.rect = rect().adjusted(3, 3, -3, -3);
    pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
  }
}

BotonImagen* gpBotonImagen(QWidget* pPadre, const char* sNombre, const QString& sTitulo, const char* sIcono) {
  auto* pBoton = new BotonImagen(sTitulo, gIconoTema(sIcono), pPadre);
  pBoton->setObjectName(QString::fromLatin1(sNombre));
  pBoton->setAutoDefault(false);
  pBoton->setFocusPolicy(Qt::StrongFocus);
  return pBoton;
}
