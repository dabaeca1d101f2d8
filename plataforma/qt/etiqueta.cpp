/*
 * Shows a label's caption with its line breaks folded and stored-order Hebrew kept in a
 * left-to-right paragraph, refits a self-sizing label after each change, and turns the program's
 * colour numbers into palette entries for labels and frames.
 */
#include "plataforma/qt/etiqueta.h"

#include "plataforma/qt/texto_pantalla.h"

void Etiqueta::ponerTitulo(const QString& sTitulo) {
  m_sTitulo = sTitulo;
  QString sPantalla = sTitulo;
  // "\n\r" is folded before "\r\n", so "a\n\rb" and "a\r\nb" both show as "a\nb"; m_sTitulo keeps
  // the unfolded text.
  sPantalla.replace(QLatin1String("\n\r"), QLatin1String("\n")).replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // Hebrew in stored order keeps a left-to-right paragraph, its spaces where they stand.
  if (sPantalla.startsWith(QChar(ccInicioIzquierdaADerecha)))
    sPantalla = QChar(ccInicioAislado) + sPantalla + QChar(ccFinAislado);
  setText(sPantalla);
  if (m_bAutoTamano) resize(sizeHint());
}

void Etiqueta::ponerAutoTamano(bool bAuto) {
  m_bAutoTamano = bAuto;
  if (bAuto) resize(sizeHint());
}

// The low byte is red, the next green, the third blue, and the top byte is ignored: 0x336699 gives
// red 153, green 102, blue 51.
QColor gColorDesdeLargo(int32_t lColor) { return QColor(lColor & 0xFF, (lColor >> 8) & 0xFF, (lColor >> 16) & 0xFF); }

void gPonerFondo(QWidget* w, const QColor& cColor) {
  QPalette paleta = w->palette();
  paleta.setColor(QPalette::Window, cColor);
  paleta.setColor(QPalette::Button, cColor);
  w->setPalette(paleta);
  w->setAutoFillBackground(true);
}

void gPonerFondoTransparente(QWidget* w) { w->setAutoFillBackground(false); }

void gPonerColorTexto(QWidget* w, const QColor& cColor) {
  QPalette paleta = w->palette();
  paleta.setColor(QPalette::WindowText, cColor);
  paleta.setColor(QPalette::ButtonText, cColor);
  paleta.setColor(QPalette::Text, cColor);
  w->setPalette(paleta);
}
