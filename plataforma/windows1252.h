// The Windows-1252 code page of the program's Latin texts, the Spanish books and the report.
#pragma once

#include <QString>
#include <string>

// Windows-1252 bytes of the text. A character outside that code page becomes its base
// letter when it has one there (ā -> a), else "?".
std::string gsAWindows1252(const QString& sTexto);

// The characters of Windows-1252 bytes; the five unused bytes stand for themselves.
QString gsDesdeWindows1252(const std::string& sBytes);
