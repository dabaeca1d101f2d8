// The search panel's box of random Hebrew letters. Its caption is groups of Hebrew letters
// (display order) each followed by a space; every group is drawn on a row of its own, centred,
// in the label's font made as much smaller as the box needs for every letter to stay inside
// it: the rows' widest letters side by side must fit its width, and the rows with the tallest
// and the deepest letters its height. A line-wrapping label would cut the rows on both sides
// and through the top row instead.
#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>

class LetrasAnimadas : public QLabel {
 public:
  explicit LetrasAnimadas(QWidget* pPadre = nullptr);

  // The font that nFilas rows of nLetras letters of any kind are drawn with in the box.
  QFont fuenteFilas(int nFilas, int nLetras) const;

 protected:
  void paintEvent(QPaintEvent* pEvento) override;

 private:
  // The last fitted font and what it was fitted for.
  mutable QFont m_fuenteAjustada;
  mutable QFont m_fuenteBase;
  mutable QSize m_tamanoAjustado;
  mutable int m_nFilasAjustadas = -1;
  mutable int m_nLetrasAjustadas = -1;
};
