// The program's own pictures, drawn when first asked for, and the picture buttons' icons,
// taken from the installed freedesktop icon theme.
#pragma once

#include <QIcon>
#include <QPixmap>

// The program icon: every window takes it.
QIcon gIconoPrograma();
// The logo of the top strip and of the printed page (black, sized for 1740 x 390 twips).
QPixmap gImagenLogo();
// The splash picture (5985 x 6000 twips).
QPixmap gImagenPresentacion();
// The small picture beside a probability in the status bar.
QPixmap gImagenEstadistica();
// The picture behind the search animation until the slideshow loads its first file.
QPixmap gImagenFondoBusqueda();
// The small picture of the help panel of the status bar.
QPixmap gImagenAyuda();

// An icon of the theme by its standard name ("go-previous", "document-print"...); the theme
// is set explicitly so that it is found outside a desktop session too.
QIcon gIconoTema(const char* sNombre);
