// The Spanish text of a verse as the data folder stores it.
#pragma once

#include <QString>
#include <string>

// Windows-1252 bytes of the text. A character outside that code page becomes its base
// letter when it has one there (ā -> a), else "?".
std::string gsAWindows1252(const QString& sTexto);

// A verse of the plain-text rendering of the Reina-Valera 1909 module, cleaned: the stray
// Strong's tokens ("<H1234>", left where a phrase carries two numbers) go with the blanks
// before them, trailing blanks go; the result is in Windows-1252.
std::string gsLimpiarVersiculo(const QString& sTexto);
