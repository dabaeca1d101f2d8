// A grid of letter cells, each with its own text and background, painted cell by cell like a
// character map. Column widths and row heights are set in twips; when the cells do not fit,
// scroll bars appear. The grid can paint its whole contents into a picture (for printing).
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

class RejillaLetras : public QAbstractScrollArea {
 public:
  RejillaLetras(int nFilas, int nColumnas, QWidget* pPadre = nullptr);

  int filas() const { return m_nFilas; }
  int columnas() const { return m_nColumnas; }

  void ponerAnchoColumna(int nColumna, int nTwips);
  void ponerAltoFila(int nFila, int nTwips);
  int anchoColumna(int nColumna) const { return m_anAnchos.at(nColumna); }  // pixels
  int altoFila(int nFila) const { return m_anAltos.at(nFila); }              // pixels

  void ponerTextoCelda(int nFila, int nColumna, const QString& sTexto);
  void ponerFondoCelda(int nFila, int nColumna, const QColor& cFondo);
  QString textoCelda(int nFila, int nColumna) const { return celda(nFila, nColumna).sTexto; }
  QColor fondoCelda(int nFila, int nColumna) const { return celda(nFila, nColumna).cFondo; }

  // The current cell and the cell that ends the selection.
  void ponerCeldaActual(int nFila, int nColumna);
  void ponerFinSeleccion(int nFila, int nColumna);
  int filaActual() const { return m_nFilaActual; }
  int columnaActual() const { return m_nColumnaActual; }
  int filaFinSeleccion() const { return m_nFilaFin; }
  int columnaFinSeleccion() const { return m_nColumnaFin; }

  // The whole contents, every cell, at the grid's own scale.
  QImage imagen() const;
  // The same contents painted onto any painter, from (0, 0), at the grid's own scale in pixels
  // (tamanoContenido); a page scales the painter to its place and size, and the letters keep
  // their size relative to the cells whatever the device's resolution.
  void dibujar(QPainter& pintor) const;
  // Pixels of all columns and of all rows.
  QSize tamanoContenido() const;

 protected:
  void paintEvent(QPaintEvent* pEvento) override;
  void resizeEvent(QResizeEvent* pEvento) override;

 private:
  struct Celda {
    QString sTexto;
    QColor cFondo = Qt::white;
  };
  const Celda& celda(int nFila, int nColumna) const { return m_aCeldas.at(indice(nFila, nColumna)); }
  size_t indice(int nFila, int nColumna) const;
  void pintar(QPainter& pintor, const QRect& zona, const QFont& fuente) const;
  void ajustarBarras();

  int m_nFilas;
  int m_nColumnas;
  std::vector<Celda> m_aCeldas;
  std::vector<int> m_anAnchos;
  std::vector<int> m_anAltos;
  int m_nFilaActual = 0;
  int m_nColumnaActual = 0;
  int m_nFilaFin = 0;
  int m_nColumnaFin = 0;
};
