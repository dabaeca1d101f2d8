/*
 * A status-bar label that draws a picture to the left of its caption. QLabel still lays out and
 * paints the text, and the picture's width is pushed into the label's indent so the text starts
 * after it. sizeHint makes room for the picture's height, and paintEvent draws the picture over
 * QLabel's painting. ponerImagen is the only place the indent is recomputed.
 */
#include "plataforma/qt/panel_estado.h"

#include <QPainter>

namespace {
constexpr int cnMargen = 4;  // pixels on each side, and between the picture and the caption
}

PanelEstado::PanelEstado(QWidget* pPadre) : QLabel(pPadre) {
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setTextFormat(Qt::PlainText);
  setIndent(cnMargen);
}

int PanelEstado::anchoImagen() const {
  if (m_imagen.isNull()) return 0;
  const qreal dEscala = m_imagen.devicePixelRatio();
  // Width in logical pixels plus the gap before the caption: a 32-pixel-wide pixmap at ratio 2
  // gives 16 + 4 = 20.
  return static_cast<int>(m_imagen.width() / dEscala) + cnMargen;
}

void PanelEstado::ponerImagen(const QPixmap& imagen) {
  m_imagen = imagen;
  // The indent becomes margin, picture and gap, so 4 + 20 = 24 in that example.
  setIndent(cnMargen + anchoImagen());
  updateGeometry();
  update();
}

QSize PanelEstado::sizeHint() const {
  const QSize texto = QLabel::sizeHint();
  const int nAltoImagen = m_imagen.isNull() ? 0 : static_cast<int>(m_imagen.height() / m_imagen.devicePixelRatio());
  // The height keeps 2 spare pixels around the picture.
  return {texto.width() + cnMargen, std::max(texto.height(), nAltoImagen + 2)};
}

void PanelEstado::paintEvent(QPaintEvent* pEvento) {
  QLabel::paintEvent(pEvento);
  if (m_imagen.isNull()) return;
  QPainter pintor(this);
  const int nAlto = static_cast<int>(m_imagen.height() / m_imagen.devicePixelRatio());
  pintor.drawPixmap(cnMargen, (height() - nAlto) / 2, m_imagen);
}
