// The Jewish date of a Christian (Gregorian) day, and the date test of the date converter.
#pragma once

#include <QDate>
#include <cstdint>
#include <string>

// Writes the Jewish year, month number (1 Tishri, 2 Heshvan, 3 Kislev, 4 Tevet, 5 Shevat,
// 6 Adar or Adar I, 7 Adar II, 8 Nisan, 9 Iyyar, 10 Sivan, 11 Tammuz, 12 Av, 13 Elul) and day
// of the same day as dFecha; 0, 0, 0 when the day has none (before the first Jewish day, or
// an invalid date).
void gDeFechaCristianaAJudia(const QDate& dFecha, int32_t& lAno, int32_t& lMes, int32_t& lDia);

// True when the text reads as a date written day/month/year (see gdFechaDeTexto); never shows
// a message.
bool gbEsFechaCorrecta(const std::string& sFecha);
