// The pictures of the search slideshow: a Hebrew letter or a short Hebrew word over a
// colour gradient, each picture with its own colours.
#pragma once

#include <QImage>
#include <QString>

constexpr int cnIlustraciones = 36;
// Wide, like the background picture they are stretched into (the window's width by its
// height less the lower strip, a little over twice as wide as high).
constexpr int cnAnchoIlustracion = 800;
constexpr int cnAltoIlustracion = 360;

// The font file the pictures are drawn with (package culmus).
constexpr const char* csFuenteIlustraciones = "/usr/share/fonts/truetype/culmus/StamAshkenazCLM.ttf";

// Picture n (1 to 36). Needs a QGuiApplication; throws std::runtime_error when the font
// file cannot be loaded.
QImage gImagenIlustracion(int nNumero, const QString& sFicheroFuente);
