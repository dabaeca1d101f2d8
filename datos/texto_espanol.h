// The Spanish text of a verse as the data folder stores it.
#pragma once

#include <QString>
#include <string>

#include "plataforma/windows1252.h"

// A verse of the plain-text rendering of the Reina-Valera 1909 module, cleaned: the stray
// Strong's tokens ("<H1234>", left where a phrase carries two numbers) go with the blanks
// before them, trailing blanks go; the result is in Windows-1252.
std::string gsLimpiarVersiculo(const QString& sTexto);
