// The fonts the windows were designed with, and the installed fonts that stand in for them.
#pragma once

#include <QFont>
#include <QString>

// Design names.
constexpr const char* csFuenteSans = "MS Sans Serif";
constexpr const char* csFuenteHebrea = "Web Hebrew AD";
constexpr const char* csFuenteCourier = "Courier New";

// The installed family that draws a design font: a sans font of similar width (Liberation
// Sans), a Culmus Hebrew font and a monospaced one. Any other name is returned unchanged.
QString gsFamiliaInstalada(const QString& sNombreDiseno);

// A font by its design name, in points.
QFont gFuente(const QString& sNombreDiseno, double dPuntos, bool bNegrita = false, bool bCursiva = false);
// The window's ordinary font ("MS Sans Serif" 8.25) and the Hebrew screen font.
QFont gFuenteSans(double dPuntos = 8.25, bool bNegrita = false, bool bCursiva = false);
QFont gFuenteHebrea(double dPuntos, bool bNegrita = false);
