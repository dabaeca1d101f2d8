// Removing a folder of the preparation in a parent folder that others may write to: a link
// met on the way is removed itself, never followed, so nothing outside the folder is lost.
#pragma once

#include <QByteArray>
#include <string>

// Removes the file, link or folder at ruta (its path as bytes) with everything below it.
// Empty when it is gone (or was not there); otherwise why something could not be removed,
// naming where, and what could is gone.
std::string gsBorrarSinSeguirEnlaces(const QByteArray& ruta);
