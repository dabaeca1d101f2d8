#include "plataforma/qt/letras_animadas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "plataforma/qt/texto_pantalla.h"

namespace {

// Clear space kept between the letters and the edges of the box (pixels): antialiasing may
// tint a pixel beyond a glyph's measured ink.
constexpr double cdMargen = 2.0;
// Space between two rows, as a share of a row's height.
constexpr double cdEntreFilas = 0.12;
constexpr double cdPuntosMinimos = 4.0;
constexpr double cdPasoPuntos = 0.25;
// The letter codes, alef to tav.
constexpr unsigned ccPrimeraLetra = 0xE0;
constexpr unsigned ccUltimaLetra = 0xFA;

// What the letters of a font take, measured over every Hebrew letter (final forms included).
struct MedidasLetras {
  double dAvanceMaximo = 0;      // the widest advance
  double dSalienteIzquierda = 0; // ink left of a letter's own place
  double dSalienteDerecha = 0;   // ink right of its advance
  double dSobreLinea = 0;        // ink above the baseline
  double dBajoLinea = 0;         // ink below it
};

MedidasLetras gMedir(const QFont& fuente) {
  const QFontMetricsF medidas(fuente);
  MedidasLetras m;
  for (unsigned c = ccPrimeraLetra; c <= ccUltimaLetra; ++c) {
    const QString sLetra(gcLetraAPantalla(static_cast<unsigned char>(c)));
    const double dAvance = medidas.horizontalAdvance(sLetra);
    const QRectF tinta = medidas.tightBoundingRect(sLetra);
    m.dAvanceMaximo = std::max(m.dAvanceMaximo, dAvance);
    m.dSalienteIzquierda = std::max(m.dSalienteIzquierda, -tinta.left());
    m.dSalienteDerecha = std::max(m.dSalienteDerecha, tinta.right() - dAvance);
    m.dSobreLinea = std::max(m.dSobreLinea, -tinta.top());
    m.dBajoLinea = std::max(m.dBajoLinea, tinta.bottom());
  }
  return m;
}

double gdAltoFila(const MedidasLetras& m) { return m.dSobreLinea + m.dBajoLinea; }

bool gbCabe(const MedidasLetras& m, int nFilas, int nLetras, const QSize& caja) {
  const double dAncho = nLetras * m.dAvanceMaximo + m.dSalienteIzquierda + m.dSalienteDerecha;
  const double dAlto = nFilas * gdAltoFila(m) + (nFilas - 1) * cdEntreFilas * gdAltoFila(m);
  return dAncho <= caja.width() - 2 * cdMargen && dAlto <= caja.height() - 2 * cdMargen;
}

// The groups of the caption, in the program's letter codes.
std::vector<std::string> gasGrupos(const QString& sTitulo) {
  std::vector<std::string> asGrupos;
  std::string sGrupo;
  for (const char c : gsPantallaAPrograma(sTitulo) + ' ') {
    if (c != ' ') {
      sGrupo += c;
    } else if (!sGrupo.empty()) {
      asGrupos.push_back(sGrupo);
      sGrupo.clear();
    }
  }
  return asGrupos;
}

}  // namespace

LetrasAnimadas::LetrasAnimadas(QWidget* pPadre) : QLabel(pPadre) {}

QFont LetrasAnimadas::fuenteFilas(int nFilas, int nLetras) const {
  if (nFilas == m_nFilasAjustadas && nLetras == m_nLetrasAjustadas && size() == m_tamanoAjustado &&
      font() == m_fuenteBase)
    return m_fuenteAjustada;
  QFont fuente = font();
  double dPuntos = fuente.pointSizeF();
  while (dPuntos > cdPuntosMinimos && !gbCabe(gMedir(fuente), nFilas, nLetras, size())) {
    dPuntos -= cdPasoPuntos;
    fuente.setPointSizeF(dPuntos);
  }
  m_fuenteAjustada = fuente;
  m_fuenteBase = font();
  m_tamanoAjustado = size();
  m_nFilasAjustadas = nFilas;
  m_nLetrasAjustadas = nLetras;
  return fuente;
}

void LetrasAnimadas::paintEvent(QPaintEvent*) {
  const std::vector<std::string> asGrupos = gasGrupos(text());
  if (asGrupos.empty()) return;
  size_t nLetras = 0;
  for (const auto& s : asGrupos) nLetras = std::max(nLetras, s.size());
  const int nFilas = static_cast<int>(asGrupos.size());
  const QFont fuente = fuenteFilas(nFilas, static_cast<int>(nLetras));
  const MedidasLetras m = gMedir(fuente);
  const QFontMetricsF medidas(fuente);

  QPainter pintor(this);
  pintor.setFont(fuente);
  pintor.setPen(palette().color(QPalette::WindowText));
  pintor.setLayoutDirection(Qt::LeftToRight);
  const double dAltoFila = gdAltoFila(m);
  const double dPaso = dAltoFila * (1 + cdEntreFilas);
  const double dAltoTotal = nFilas * dAltoFila + (nFilas - 1) * cdEntreFilas * dAltoFila;
  double dArriba = (height() - dAltoTotal) / 2;
  for (const auto& sGrupo : asGrupos) {
    // Drawn in stored order, first code left-most, like every Hebrew text of the program.
    const QString sFila = gsHebreoAPantalla(sGrupo);
    const double dAncho = medidas.horizontalAdvance(sFila);
    pintor.drawText(QPointF((width() - dAncho) / 2, dArriba + m.dSobreLinea), sFila);
    dArriba += dPaso;
  }
}
