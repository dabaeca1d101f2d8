// Why the tool cannot work in a folder, in Spanish, for its error messages.
#pragma once

#include <QByteArray>
#include <string>

// The reason for the system's error number nError met while creating or removing something
// in the folder carpeta (its path as bytes, as the system takes it). A folder the user may
// not write to because it belongs to someone else says whose it is. Only for the build
// folder compilacion (the tool's own, left to root by a run as root) does it add how it got
// so and the order that gives it back: the same order on any other folder (/usr, /) would
// break the system.
std::string gsMotivoCarpeta(const QByteArray& carpeta, int nError, const QByteArray& compilacion = {});
// The name of user uUsuario, or "número N" when the system knows no such user.
std::string gsNombreUsuario(unsigned uUsuario);
