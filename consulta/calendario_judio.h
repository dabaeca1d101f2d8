// The steps of the Jewish calendar arithmetic behind gDeFechaCristianaAJudia, open to the tests.
//
// Days are counted two ways: the serial day number (the Julian Day Number) and the Jewish day
// number, Jewish day n being serial day cnDiaSerialCero + n (Jewish day 1 is 1 Tishri of year 1;
// Jewish day 0 is a Sunday). A molad (mean new moon) is held as its Jewish day and the parts of
// an hour (1080 to the hour) elapsed since that day began.
#pragma once

#include <array>
#include <cstdint>

namespace calendario {

constexpr int32_t cnPartesDia = 25920;        // 24 hours of 1080 parts
constexpr int32_t cnPartesMes = 765433;       // a mean lunar month: 29 days 12 hours 793 parts
constexpr int32_t cnPartesCiclo = 179876755;  // 235 lunar months, the 19-year cycle
constexpr int32_t cnPrimerMolad = 31524;      // from the start of Jewish day 0: 1 day 5 hours 204 parts
constexpr int32_t cnDiaSerialCero = 347997;   // serial day of Jewish day 0

// Months in each year of the 19-year cycle (years 2, 5, 7, 10, 13, 16 and 18 are leap years).
const std::array<int32_t, 19>& MesesPorAno();

// The serial day of a Gregorian date (negative years before the Christian era, no year 0), or 0
// when the year, month or day is out of range. The day is not checked against the length of its
// month: 31 February counts on into March.
int32_t GregorianaADiaSerial(const int32_t& lAno, const int32_t& lMes, const int32_t& lDia);

// The Jewish year, month number and day of a serial day; 0, 0, 0 up to serial day cnDiaSerialCero.
void DiaSerialAJudia(int32_t lDiaSerial, int32_t& lAno, int32_t& lMes, int32_t& lDia);

// The molad of Tishri of the first year of cycle lCiclo.
void MoladDelCiclo(int32_t lCiclo, int32_t& lDiaMolad, int32_t& lPartes);

// The cycle, the year of the cycle (0 to 18) and the molad of Tishri of the first year of that
// cycle whose molad falls after Jewish day lDia - 74 (year 18 at the latest): 1 Tishri of that year
// lies on or before lDia, and lDia belongs to that year, or after it, and lDia belongs to the year
// before.
void BuscarMoladTishri(int32_t lDia, int32_t& lCiclo, int32_t& lAnoCiclo, int32_t& lDiaMolad, int32_t& lPartes);

// The Jewish day of 1 Tishri of year lAnoCiclo of a cycle whose molad of Tishri is given: the molad
// day, postponed by the rules that keep the year's length and its first weekday lawful.
int32_t PrimeroDeTishri(int32_t lAnoCiclo, int32_t lDiaMolad, int32_t lPartes);

}  // namespace calendario
