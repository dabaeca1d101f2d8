/*
 * Parses day/month/year text into a QDate, which is invalid when the text does not fit the
 * pattern.
 */
#include "fechas.h"

#include <QRegularExpression>
#include <QString>

QDate gdFechaDeTexto(const std::string& sTexto) {
  // The \2 makes the second separator repeat the first, so 3/4-2005 fails; a year written 099
  // passes here and is refused below.
  static const QRegularExpression cPatron(QStringLiteral("^(\\d{1,2})([/-])(\\d{1,2})\\2(\\d{3,4})$"));
  const QRegularExpressionMatch m = cPatron.match(QString::fromUtf8(sTexto.c_str()).trimmed());
  if (!m.hasMatch()) return QDate();
  const int nAno = m.captured(4).toInt();
  if (nAno < 100) return QDate();
  return QDate(nAno, m.captured(3).toInt(), m.captured(1).toInt());  // invalid for a day its month lacks
}
