#include "plataforma/qt/fuentes.h"

QString gsFamiliaInstalada(const QString& sNombreDiseno) {
  // Liberation Sans runs close to the design font's width, so captions still fit the fixed
  // sizes of the controls; Frank Ruehl is a classic book face for the Hebrew letters.
  if (sNombreDiseno == QLatin1String(csFuenteSans)) return QStringLiteral("Liberation Sans");
  if (sNombreDiseno == QLatin1String(csFuenteHebrea)) return QStringLiteral("Frank Ruehl CLM");
  if (sNombreDiseno == QLatin1String(csFuenteCourier)) return QStringLiteral("Liberation Mono");
  return sNombreDiseno;
}

QFont gFuente(const QString& sNombreDiseno, double dPuntos, bool bNegrita, bool bCursiva) {
  QFont fuente(gsFamiliaInstalada(sNombreDiseno));
  fuente.setPointSizeF(dPuntos);
  fuente.setBold(bNegrita);
  fuente.setItalic(bCursiva);
  return fuente;
}

QFont gFuenteSans(double dPuntos, bool bNegrita, bool bCursiva) {
  return gFuente(QLatin1String(csFuenteSans), dPuntos, bNegrita, bCursiva);
}

QFont gFuenteHebrea(double dPuntos, bool bNegrita) {
  return gFuente(QLatin1String(csFuenteHebrea), dPuntos, bNegrita);
}
