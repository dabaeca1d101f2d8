// The text of the clipboard or of the X selection for a paste. Qt waits up to five seconds for
// each answer of the program that holds them, several times for one paste, and the window
// stands still meanwhile; an owner that never answers would freeze it for a quarter of a minute.
#pragma once

#include <QClipboard>
#include <QString>

// The text held in that mode, as QClipboard gives it; empty when another program holds it and
// has not answered within about a second.
QString gsTextoPortapapeles(QClipboard::Mode eModo);
