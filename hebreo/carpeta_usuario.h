// Where the program puts what it writes for the user: the report and the printed page kept as
// a PDF file. Both make the same choice, so that the user finds them side by side.
#pragma once

#include <string>

struct CarpetaUsuario {
  // Ends in "/"; the empty text when no folder is usable.
  std::string sRuta;
  // The folder is the user's home folder (else the program's).
  bool bCasa = false;
};

// The user's home folder (HOME) when it lists something and is not the file system's root,
// else the program's folder when it lists something; neither: the empty path. A folder that lists nothing may be missing, unreadable or
// brand new: nothing is ever created in its place.
CarpetaUsuario gCarpetaUsuario();
