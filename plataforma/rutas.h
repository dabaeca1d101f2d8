// Where the program's files lie. The data folder DATOS stands beside the executable; the
// paths keep the names the program has always used, with "/" between their parts.
#pragma once

#include <string>

// The folder that holds the executable (tests and tools may set another).
std::string gsCarpetaPrograma();
void gFijarCarpetaPrograma(const std::string& sCarpeta);

// The program folder joined with a relative path written either way ("DATOS\BIBLIA" or
// "DATOS/BIBLIA"): backslashes become "/".
std::string gsRutaPrograma(const std::string& sRelativa);

constexpr const char* csCarpetaBiblia = "DATOS\\BIBLIA";
constexpr const char* csCarpetaInfo = "DATOS\\INFO";
constexpr const char* csCarpetaAyuda = "DATOS\\AYUDA";
