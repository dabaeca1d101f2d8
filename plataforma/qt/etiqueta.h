// A label that can size itself to its caption, and the colours of labels and frames.
#pragma once

#include <QColor>
#include <QLabel>
#include <cstdint>

class Etiqueta : public QLabel {
 public:
  explicit Etiqueta(QWidget* pPadre = nullptr) : QLabel(pPadre) {}

  // Sets the caption; a label that sizes itself then fits it, its top-left corner staying put.
  // A line feed and a carriage return together, in either order, show as one line break;
  // titulo() gives the caption back as it was set.
  void ponerTitulo(const QString& sTitulo);
  const QString& titulo() const { return m_sTitulo; }
  void ponerAutoTamano(bool bAuto);
  bool autoTamano() const { return m_bAutoTamano; }

 private:
  bool m_bAutoTamano = false;
  QString m_sTitulo;
};

// A colour of the program: red + 256 x green + 65536 x blue.
QColor gColorDesdeLargo(int32_t lColor);
// Opaque background of the given colour, or a transparent one (the parent shows through).
void gPonerFondo(QWidget* w, const QColor& cColor);
void gPonerFondoTransparente(QWidget* w);
void gPonerColorTexto(QWidget* w, const QColor& cColor);
