/*
 * Draws the program's pictures with QPainter on transparent pixmaps: the icon in six sizes, the
 * logo, the splash, two 16-pixel pictures and the search background. Each public function hands
 * its drawing to Dibujar as a lambda that receives the pixmap's rectangle. The icon is drawn once
 * and kept; the other pictures are drawn again on every call. Theme icons are looked up only after
 * the first call has set the search paths and the theme name.
 */
#include "plataforma/qt/imagenes.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStandardPaths>

#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/twips.h"

namespace {

const QColor ccOro(255, 204, 51);
const QColor ccAzulNoche(16, 24, 64);

// The tav of the program icon and the splash, in logical order (Qt lays Hebrew out itself).
const QString csTora = QStringLiteral("\u05EA\u05D5\u05E8\u05D4");

// Fills the pixmap with transparency first, so whatever the lambda leaves unpainted stays
// see-through, such as the corners of the icon's rounded square.
QPixmap Dibujar(QSize tamano, const std::function<void(QPainter&, const QRect&)>& fDibujo) {
  QPixmap imagen(tamano);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  fDibujo(pintor, imagen.rect());
  return imagen;
}

// A square of letters fading from the centre: the picture of a letter window.
void DibujarRejillaDeLetras(QPainter& p, const QRectF& zona, int nLado, const QColor& cLetra) {
  // Cells are square and sized by the zone's width alone, so the grid's height equals its width
  // whatever the zone's height.
  const double dCelda = zona.width() / nLado;
  QFont fuente = gFuenteHebrea(6);
  // Letters take 80% of a cell, never under 6 pixels: a 360-pixel zone with 13 cells gives cells
  // of about 27.7 pixels and 22-pixel letters.
  fuente.setPixelSize(std::max(6, static_cast<int>(dCelda * 0.8)));
  p.setFont(fuente);
  for (int f = 0; f < nLado; ++f) {
    for (int c = 0; c < nLado; ++c) {
      // The distance from the grid's centre is in half-sides. With 15 cells, cell (7,7) is at 0
      // and stays at alpha 0.55. Corner (0,0) is at hypot(-7,-7)/7.5, about 1.32, which gives
      // about -0.04 and is clamped to 0.05.
      const double dDistancia = std::hypot(f - nLado / 2.0 + 0.5, c - nLado / 2.0 + 0.5) / (nLado / 2.0);
      QColor cColor = cLetra;
      cColor.setAlphaF(std::clamp(0.55 - 0.45 * dDistancia, 0.05, 0.55));
      p.setPen(cColor);
      // Picks one of the 27 codes from U+05D0 to U+05EA in a fixed pattern. For example, row 1 and
      // column 2 give (7+6)%27 = 13, which is U+05DD.
      const QChar cLetra(static_cast<char16_t>(0x05D0 + (f * 7 + c * 3) % 27));
      p.drawText(QRectF(zona.left() + c * dCelda, zona.top() + f * dCelda, dCelda, dCelda), Qt::AlignCenter,
                 QString(cLetra));
    }
  }
}

}  // namespace

QIcon gIconoPrograma() {
  // The static lambda draws every size only on the first call; later calls return the same icon.
  static const QIcon icono = [] {
    QIcon i;
    for (int nLado : {16, 32, 48, 64, 128, 256}) {
      i.addPixmap(Dibujar(QSize(nLado, nLado), [nLado](QPainter& p, const QRect& r) {
        QLinearGradient degradado(r.topLeft(), r.bottomRight());
        degradado.setColorAt(0, QColor(40, 56, 120));
        degradado.setColorAt(1, ccAzulNoche);
        p.setBrush(degradado);
        p.setPen(Qt::NoPen);
        // The half-pixel inset keeps the antialiased edge inside the pixmap; the corner radius is
        // 18% of the side.
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), nLado * 0.18, nLado * 0.18);
        QFont fuente = gFuenteHebrea(10, true);
        fuente.setPixelSize(static_cast<int>(nLado * 0.78));
        p.setFont(fuente);
        p.setPen(ccOro);
        // The tav is 78% of the side and is raised by 6% of the side inside the rounded square.
        p.drawText(QRectF(r).adjusted(0, -nLado * 0.06, 0, 0), Qt::AlignCenter, QStringLiteral("\u05EA"));
      }));
    }
    return i;
  }();
  return icono;
}

QPixmap gImagenLogo() {
  return Dibujar(QSize(gnPixeles(1740), gnPixeles(390)), [](QPainter& p, const QRect& r) {
    p.fillRect(r, Qt::black);
    QFont fuente = gFuenteSans(12, true);
    fuente.setPixelSize(static_cast<int>(r.height() * 0.72));
    // Letters are spaced at 112% of their normal advance.
    fuente.setLetterSpacing(QFont::PercentageSpacing, 112);
    p.setFont(fuente);
    QLinearGradient oro(0, r.top(), 0, r.bottom());
    oro.setColorAt(0, QColor(255, 236, 150));
    oro.setColorAt(1, QColor(214, 150, 20));
    p.setPen(QPen(QBrush(oro), 1));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("ZARVELIN"));
  });
}

QPixmap gImagenPresentacion() {
  // From top to bottom: the Hebrew word between 1/6 and 1/2 of the height, the name between 1/2
  // and 2/3, and the motto from 2/3, over a grid of 15 by 15 letters inset 20 pixels.
  return Dibujar(QSize(gnPixeles(5985), gnPixeles(6000)), [](QPainter& p, const QRect& r) {
    QRadialGradient fondo(r.center(), r.width() * 0.75);
    fondo.setColorAt(0, QColor(52, 70, 140));
    fondo.setColorAt(1, ccAzulNoche);
    p.fillRect(r, fondo);
    DibujarRejillaDeLetras(p, QRectF(r).adjusted(20, 20, -20, -20), 15, QColor(200, 210, 255));
    QFont fuenteHebrea = gFuenteHebrea(10, true);
    fuenteHebrea.setPixelSize(r.height() / 4);
    p.setFont(fuenteHebrea);
    p.setPen(ccOro);
    p.drawText(QRect(r.left(), r.top() + r.height() / 6, r.width(), r.height() / 3), Qt::AlignCenter, csTora);
    QFont fuenteTitulo = gFuenteSans(10, true);
    fuenteTitulo.setPixelSize(r.height() / 9);
    fuenteTitulo.setLetterSpacing(QFont::PercentageSpacing, 110);
    p.setFont(fuenteTitulo);
    p.setPen(Qt::white);
    p.drawText(QRect(r.left(), r.top() + r.height() / 2, r.width(), r.height() / 6), Qt::AlignCenter,
               QStringLiteral("ZARVELIN"));
    QFont fuenteLema = gFuenteSans(10, false, true);
    fuenteLema.setPixelSize(r.height() / 30);
    p.setFont(fuenteLema);
    p.setPen(QColor(230, 230, 240));
    p.drawText(QRect(r.left(), r.top() + r.height() * 2 / 3, r.width(), r.height() / 10), Qt::AlignCenter,
               QStringLiteral("Secuencias de letras equidistantes en la Torá"));
    p.setPen(QPen(ccOro, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(6, 6, -6, -6));
  });
}

QPixmap gImagenEstadistica() {
  return Dibujar(QSize(16, 16), [](QPainter& p, const QRect&) {
    p.setPen(Qt::NoPen);
    const QColor acColores[] = {QColor(0, 128, 255), QColor(0, 192, 0), QColor(255, 158, 0), QColor(255, 64, 64)};
    const int anAltos[] = {6, 11, 8, 14};
    for (int i = 0; i < 4; ++i) {
      p.setBrush(acColores[i]);
      // Bars are 3 pixels wide every 3.6 pixels, starting at x = 1, and they rise from y = 15 by
      // their heights.
      p.drawRect(QRectF(1 + i * 3.6, 15 - anAltos[i], 3, anAltos[i]));
    }
    p.setPen(QPen(Qt::black, 1));
    // The .5 coordinates put the one-pixel axis exactly on pixel row 15.
    p.drawLine(QPointF(0.5, 15.5), QPointF(15.5, 15.5));
  });
}

QPixmap gImagenFondoBusqueda() {
  return Dibujar(QSize(800, 360), [](QPainter& p, const QRect& r) {
    QLinearGradient degradado(r.topLeft(), r.bottomRight());
    degradado.setColorAt(0, QColor(248, 232, 200));
    degradado.setColorAt(1, QColor(214, 178, 130));
    p.fillRect(r, degradado);
    // The grid is a square as tall as the picture, starting at 30% of its width, with 13 letters
    // per side.
    DibujarRejillaDeLetras(p, QRectF(r.width() * 0.3, 0, r.height(), r.height()), 13, QColor(110, 70, 30));
  });
}

QPixmap gImagenAyuda() {
  return Dibujar(QSize(16, 16), [](QPainter& p, const QRect& r) {
    p.setBrush(QColor(40, 110, 220));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    QFont fuente = gFuenteSans(8, true);
    fuente.setPixelSize(12);
    p.setFont(fuente);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
  });
}

QIcon gIconoTema(const char* sNombre) {
  // Runs once per process: it adds each "icons" directory of the generic data locations that is
  // not already a search path, then sets the theme name for the whole application.
  static const bool bTema = [] {
    // Outside a desktop session Qt knows neither the theme nor where themes lie.
    QStringList asRutas = QIcon::themeSearchPaths();
    for (const QString& sRuta :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory)) {
      if (!asRutas.contains(sRuta)) asRutas << sRuta;
    }
    QIcon::setThemeSearchPaths(asRutas);
    QIcon::setThemeName(QStringLiteral("breeze"));
    return true;
  }();
  (void)bTema;
  return QIcon::fromTheme(QString::fromLatin1(sNombre));
}
