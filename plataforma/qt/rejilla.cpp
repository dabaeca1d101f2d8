/*
 * A scrollable grid whose cells live row after row in one vector, with each column width and row
 * height held in pixels converted from twips. Every setter repaints the viewport, and the size
 * setters also readjust the scroll bars. pintar is the one drawing routine; paintEvent, imagen and
 * dibujar all call it, each giving the area to cover and the font. The current cell and the
 * selection end are only stored; nothing here draws them.
 */
#include "plataforma/qt/rejilla.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <numeric>
#include <stdexcept>

#include "plataforma/qt/twips.h"

namespace {
const QColor ccLineas(192, 192, 192);
const QColor ccFondoSinCeldas(128, 128, 128);
constexpr int cnMedidaInicial = 64;  // pixels, before the window sets its own
}  // namespace

// Columns start 64 pixels wide and rows 16 pixels high; every cell starts empty on white.
RejillaLetras::RejillaLetras(int nFilas, int nColumnas, QWidget* pPadre)
    : QAbstractScrollArea(pPadre),
      m_nFilas(nFilas),
      m_nColumnas(nColumnas),
      m_aCeldas(static_cast<size_t>(nFilas) * nColumnas),
      m_anAnchos(nColumnas, cnMedidaInicial),
      m_anAltos(nFilas, cnMedidaInicial / 4) {
  viewport()->setBackgroundRole(QPalette::Base);
  setFrameShape(QFrame::StyledPanel);
  ajustarBarras();
}

// Row-major position with a range check: with 3 columns, row 2 column 1 gives 2 * 3 + 1 = 7. Any
// coordinate outside the grid throws out_of_range.
size_t RejillaLetras::indice(int nFila, int nColumna) const {
  if (nFila < 0 || nFila >= m_nFilas || nColumna < 0 || nColumna >= m_nColumnas)
    throw std::out_of_range("celda fuera de la rejilla");
  return static_cast<size_t>(nFila) * m_nColumnas + nColumna;
}

void RejillaLetras::ponerAnchoColumna(int nColumna, int nTwips) {
  // at() throws for a column outside the grid before anything is changed or repainted.
  m_anAnchos.at(nColumna) = gnPixeles(nTwips);
  ajustarBarras();
  viewport()->update();
}

void RejillaLetras::ponerAltoFila(int nFila, int nTwips) {
  m_anAltos.at(nFila) = gnPixeles(nTwips);
  ajustarBarras();
  viewport()->update();
}

void RejillaLetras::ponerTextoCelda(int nFila, int nColumna, const QString& sTexto) {
  m_aCeldas[indice(nFila, nColumna)].sTexto = sTexto;
  viewport()->update();
}

void RejillaLetras::ponerFondoCelda(int nFila, int nColumna, const QColor& cFondo) {
  m_aCeldas[indice(nFila, nColumna)].cFondo = cFondo;
  viewport()->update();
}

void RejillaLetras::ponerCeldaActual(int nFila, int nColumna) {
  // Called only for its check, so a cell outside the grid throws before the current cell changes.
  indice(nFila, nColumna);
  // Setting the current cell also collapses the selection end onto it.
  m_nFilaActual = m_nFilaFin = nFila;
  m_nColumnaActual = m_nColumnaFin = nColumna;
}

void RejillaLetras::ponerFinSeleccion(int nFila, int nColumna) {
  indice(nFila, nColumna);
  m_nFilaFin = nFila;
  m_nColumnaFin = nColumna;
}

QSize RejillaLetras::tamanoContenido() const {
  return {std::accumulate(m_anAnchos.begin(), m_anAnchos.end(), 0),
          std::accumulate(m_anAltos.begin(), m_anAltos.end(), 0)};
}

QImage RejillaLetras::imagen() const {
  const QSize tamano = tamanoContenido();
  // One extra pixel each way holds the right and bottom lines, which are drawn just past the last
  // cell.
  QImage imagen(tamano + QSize(1, 1), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  pintar(pintor, QRect(QPoint(0, 0), tamano + QSize(1, 1)), font());
  return imagen;
}

void RejillaLetras::dibujar(QPainter& pintor) const {
  // A font in points would be sized for the device (a printer has many more dots per inch),
  // so the letters take the pixel size they have on screen, which the painter then scales.
  QFont fuente = font();
  // A font set in points gets its screen pixel size: 9 points at 96 dpi gives qRound(9 * 96 / 72)
  // = 12 pixels.
  if (fuente.pixelSize() <= 0) fuente.setPixelSize(qRound(fuente.pointSizeF() * logicalDpiY() / 72.0));
  pintor.save();
  pintar(pintor, QRect(QPoint(0, 0), tamanoContenido() + QSize(1, 1)), fuente);
  pintor.restore();
}

void RejillaLetras::pintar(QPainter& pintor, const QRect& zona, const QFont& fuente) const {
  pintor.setFont(fuente);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  int y = 0;
  // y and x still advance past skipped rows and columns. Once a row or column starts beyond the
  // zone, the rest are left out.
  for (int f = 0; f < m_nFilas; y += m_anAltos[f], ++f) {
    if (y > zona.bottom()) break;
    if (y + m_anAltos[f] < zona.top()) continue;
    int x = 0;
    for (int c = 0; c < m_nColumnas; x += m_anAnchos[c], ++c) {
      if (x > zona.right()) break;
      if (x + m_anAnchos[c] < zona.left()) continue;
      const QRect rCelda(x, y, m_anAnchos[c], m_anAltos[f]);
      // Indexed directly, because f and c are within the grid here.
      const Celda& celdaActual = m_aCeldas[static_cast<size_t>(f) * m_nColumnas + c];
      pintor.fillRect(rCelda, celdaActual.cFondo);
      pintor.setPen(ccLineas);
      // Each cell draws only its right and bottom lines, at x + width and y + height, one pixel
      // outside its rectangle.
      pintor.drawLine(rCelda.topRight() + QPoint(1, 0), rCelda.bottomRight() + QPoint(1, 1));
      pintor.drawLine(rCelda.bottomLeft() + QPoint(0, 1), rCelda.bottomRight() + QPoint(1, 1));
      if (!celdaActual.sTexto.isEmpty()) {
        pintor.setPen(Qt::black);
        pintor.drawText(rCelda, Qt::AlignCenter, celdaActual.sTexto);
      }
    }
  }
}

void RejillaLetras::paintEvent(QPaintEvent* pEvento) {
  QPainter pintor(viewport());
  // Beyond the last row and column the grid shows its own dark background, as grids do, so
  // that the cells stand out from the unused space.
  pintor.fillRect(pEvento->rect(), ccFondoSinCeldas);
  // Painting happens in content coordinates, shifted by the scroll positions.
  pintor.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
  // The exposed area is moved into content coordinates so that the culling in pintar matches:
  // scrolled 100 to the right, an exposed x range of 0 to 50 becomes 100 to 150.
  pintar(pintor, pEvento->rect().translated(horizontalScrollBar()->value(), verticalScrollBar()->value()), font());
}

void RejillaLetras::resizeEvent(QResizeEvent* pEvento) {
  QAbstractScrollArea::resizeEvent(pEvento);
  // A new viewport size changes how far the grid can scroll.
  ajustarBarras();
}

void RejillaLetras::ajustarBarras() {
  const QSize contenido = tamanoContenido() + QSize(1, 1);
  const QSize visible = viewport()->size();
  // The range is the overflow: content 641 pixels wide in a 400-pixel viewport scrolls 0 to 241,
  // and content that fits gets 0, which means no scrolling.
  horizontalScrollBar()->setRange(0, std::max(0, contenido.width() - visible.width()));
  horizontalScrollBar()->setPageStep(visible.width());
  verticalScrollBar()->setRange(0, std::max(0, contenido.height() - visible.height()));
  verticalScrollBar()->setPageStep(visible.height());
}
