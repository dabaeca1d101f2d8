// Profile files (INI): "[section]" lines, each followed by "key=value" lines.
//
// Section and key names match without regard to case, the way the program's settings file
// has always been read. Writing changes only the one line it must: every other line, the
// order and the line ends of the file stay as they were; a missing file or section is
// created. Texts are the bytes of the file; a UTF-8 byte-order mark at its start is not part
// of the first line and stays where it is.
#pragma once

#include <string>

// The value of the key, cut to nTamano - 1 characters; sPredeterminado, without its trailing
// blanks, when the file, the section or the key is missing. Only a regular file is read, and
// never waited for: a FIFO, a device or a socket of that name reads as no file.
std::string gsLeerCadenaPerfil(const std::string& sSeccion, const std::string& sClave,
                               const std::string& sPredeterminado, size_t nTamano, const std::string& sFichero);
// True when the value was written. False, with the file left as it was, when the file is
// there but cannot be read (its other lines would be lost) or is not a regular file, or
// cannot be replaced (a read-only file or folder, a missing folder).
bool gbEscribirCadenaPerfil(const std::string& sSeccion, const std::string& sClave, const std::string& sValor,
                            const std::string& sFichero);
