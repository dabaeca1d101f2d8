// Dates written as text, read the one way the program writes them: day/month/year.
#pragma once

#include <QDate>
#include <string>

// The date of a text "D/M/YYYY" (one or two digits for day and month, "/" or "-" between them,
// the year in three or four digits, 100 to 9999; spaces around the whole are ignored), or an
// invalid date when the text is not one or names a day its month does not have (31/04/2005,
// 29/02/1900).
QDate gdFechaDeTexto(const std::string& sTexto);
