#include "plataforma/qt/boton_imagen.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {
constexpr int cnLadoIcono = 32;  // pixels, when the button is tall enough
constexpr int cnMargen = 4;
}  // namespace

BotonImagen::BotonImagen(const QIcon& icono, const QString& sTitulo, QWidget* pPadre) : QPushButton(pPadre) {
  setIcon(icono);
  setText(sTitulo);
}

void BotonImagen::paintEvent(QPaintEvent*) {
  QStylePainter pintor(this);
  QStyleOptionButton opcion;
  initStyleOption(&opcion);
  // The style draws the bevel and the focus frame; the picture and the caption go one above
  // the other, which the style's own layout (side by side) does not do.
  opcion.text.clear();
  opcion.icon = QIcon();
  pintor.drawControl(QStyle::CE_PushButton, opcion);

  const QRect zona = rect().adjusted(cnMargen, cnMargen, -cnMargen, -cnMargen);
  const int nAltoTexto = fontMetrics().height();
  const int nLado = std::max(0, std::min({cnLadoIcono, zona.width(), zona.height() - nAltoTexto - cnMargen}));
  const int nArriba = zona.top() + (zona.height() - nLado - cnMargen - nAltoTexto) / 2;
  int nDesplazamiento = 0;
  if (isDown() || isChecked()) nDesplazamiento = style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opcion, this);
  const QRect rIcono(zona.left() + (zona.width() - nLado) / 2, nArriba + nDesplazamiento, nLado, nLado);
  icon().paint(&pintor, rIcono, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  const QRect rTexto(zona.left(), rIcono.bottom() + 1 + cnMargen, zona.width(), nAltoTexto);
  pintor.drawItemText(rTexto, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(),
                      text(), QPalette::ButtonText);
}
