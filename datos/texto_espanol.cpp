/*
 * Cleans one rendered verse with two expressions that are built once and reused, then converts it
 * to Windows-1252 bytes.
 */
#include "datos/texto_espanol.h"

#include <QRegularExpression>

std::string gsLimpiarVersiculo(const QString& sTexto) {
  static const QRegularExpression reStrong(QStringLiteral(R"(\s*<H\d+>)"));
  static const QRegularExpression reBlancosFinales(QStringLiteral(R"(\s+$)"));
  QString sLimpio = sTexto;
  sLimpio.remove(reStrong);
  sLimpio.remove(reBlancosFinales);
  return gsAWindows1252(sLimpio);
}
