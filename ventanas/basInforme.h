// The report file ZARVELIN.TXT: one record appended per save, summing up the first search and,
// in step 5, the second.
#pragma once

#include <cstdint>
#include <string>

// The record of a save made at lMomento (seconds of the program's clock, shown in local time),
// read from the search globals: Windows-1252 bytes, every line ended by CR LF; lines 9 to 11
// (the second search) only when gnPaso is 5. The two empty lines that separate it from an
// earlier record are not part of it.
std::string gsRegistroInforme(int64_t lMomento);

// The folder the report goes to, ending in "/": the user's home folder when it lists
// something and is not the file system's root, else the program's folder when it lists
// something; the empty text when neither does.
std::string gsCarpetaInforme();

// "&Guardar": appends the record to ZARVELIN.TXT in that folder and confirms it, or says in a
// warning why nothing was saved. Earlier records are never touched, the file is never left
// open, and a record that cannot be written whole is not left half written.
void gGuardarInforme();
