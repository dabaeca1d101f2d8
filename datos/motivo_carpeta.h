// Why the tool cannot work in a folder, in Spanish, for its error messages.
#pragma once

#include <QString>
#include <string>

// The reason for the system's error number nError met while creating something in the
// folder sCarpeta. A folder the user may not write to because it belongs to someone else says
// whose it is; one of root's in the user's reach says how it got so and how to give it back.
std::string gsMotivoCarpeta(const QString& sCarpeta, int nError);
// The name of user uUsuario, or "número N" when the system knows no such user.
std::string gsNombreUsuario(unsigned uUsuario);
