// Removing a folder of the preparation in a parent folder that others may write to: a link
// met on the way is removed itself, never followed, so nothing outside the folder is lost.
#pragma once

#include <QString>

// Removes the file, link or folder at sRuta with everything below it. True when it is gone
// (or was not there); false when something could not be removed, and what could is gone.
bool gbBorrarSinSeguirEnlaces(const QString& sRuta);
