// Writing the files of the data folder, checked to the last byte: a disk that fills up
// during the preparation must stop it, never leave a file empty or cut short.
#pragma once

#include <QString>
#include <string>
#include <sys/types.h>

// Writes the bytes as the whole contents of the file (created, or emptied first), with the
// permissions nModo less the umask. Every write and the closing are checked; a link at the
// file's place is not written through. Throws std::runtime_error with the reason in Spanish.
void gEscribirFichero(const QString& sRuta, const std::string& sBytes, mode_t nModo = 0666);
