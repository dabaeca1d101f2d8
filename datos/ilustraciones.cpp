#include "datos/ilustraciones.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <stdexcept>

namespace {

// What each picture shows, in reading order: the 22 letters, and between them words of
// the Torah: light, peace, truth, life, covenant, heavens, earth, water, fire, heart,
// wisdom, blessing, hear, Torah.
const char16_t* const caMotivos[cnIlustraciones] = {
    u"א", u"אור",  u"ב", u"ג", u"שלום", u"ד", u"ה", u"אמת", u"ו", u"ז", u"חיים", u"ח",
    u"ט", u"ברית", u"י", u"כ", u"שמים", u"ל", u"מ", u"ארץ", u"נ", u"ס", u"מים",  u"ע",
    u"אש", u"פ",   u"צ", u"לב", u"ק",   u"חכמה", u"ר", u"ברכה", u"ש", u"שמע", u"ת", u"תורה"};

QString FamiliaFuente(const QString& sFicheroFuente) {
  static QString sFamilia;
  if (sFamilia.isEmpty()) {
    const int nId = QFontDatabase::addApplicationFont(sFicheroFuente);
    const QStringList familias = QFontDatabase::applicationFontFamilies(nId);
    if (nId < 0 || familias.isEmpty()) {
      throw std::runtime_error("no se puede cargar la fuente " + sFicheroFuente.toStdString() + " (paquete culmus)");
    }
    sFamilia = familias.first();
  }
  return sFamilia;
}

// The largest font of the family whose drawing of the text fits the box.
QFont FuenteAjustada(const QString& sFamilia, const QString& sTexto, const QSizeF& caja) {
  QFont fuente(sFamilia);
  fuente.setPixelSize(100);
  const QRectF medida = QFontMetricsF(fuente).tightBoundingRect(sTexto);
  const double dEscala = std::min(caja.width() / medida.width(), caja.height() / medida.height());
  fuente.setPixelSize(std::max(10, static_cast<int>(100 * dEscala)));
  return fuente;
}

}  // namespace

QImage gImagenIlustracion(int nNumero, const QString& sFicheroFuente) {
  const QString sMotivo = QString::fromUtf16(caMotivos[(nNumero - 1) % cnIlustraciones]);
  const int nTono = (nNumero - 1) * 360 / cnIlustraciones;
  const QRectF lienzo(0, 0, cnAnchoIlustracion, cnAltoIlustracion);

  QImage imagen(cnAnchoIlustracion, cnAltoIlustracion, QImage::Format_RGB32);
  QPainter pintor(&imagen);
  pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

  // A deep diagonal gradient from the picture's hue to a neighbouring one.
  QLinearGradient fondo(lienzo.topLeft(), lienzo.bottomRight());
  fondo.setColorAt(0, QColor::fromHsv(nTono, 200, 70));
  fondo.setColorAt(0.55, QColor::fromHsv((nTono + 25) % 360, 170, 150));
  fondo.setColorAt(1, QColor::fromHsv((nTono + 50) % 360, 140, 215));
  pintor.fillRect(lienzo, fondo);

  // A soft light behind the motif, right of the animation box in the upper left corner.
  const QPointF centro(lienzo.width() * 0.62, lienzo.height() * 0.5);
  QRadialGradient luz(centro, lienzo.height() * 0.75);
  luz.setColorAt(0, QColor(255, 255, 240, 110));
  luz.setColorAt(1, QColor(255, 255, 240, 0));
  pintor.fillRect(lienzo, luz);

  const QSizeF caja(lienzo.width() * 0.55, lienzo.height() * 0.62);
  pintor.setFont(FuenteAjustada(FamiliaFuente(sFicheroFuente), sMotivo, caja));
  const QRectF medida = QFontMetricsF(pintor.font()).tightBoundingRect(sMotivo);
  const QPointF base = centro - medida.center();  // draws the ink centred on the light
  pintor.setPen(QColor(0, 0, 0, 90));
  pintor.drawText(base + QPointF(5, 6), sMotivo);
  pintor.setPen(QColor::fromHsv(nTono, 25, 255));
  pintor.drawText(base, sMotivo);
  return imagen;
}
