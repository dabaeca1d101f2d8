// The Jewish calendar arithmetic: known days, the postponements of the new year, the edges of
// the count, and the date test of the converter.
#include <gtest/gtest.h>

#include <QDate>

#include "consulta/basFechas.h"
#include "consulta/calendario_judio.h"
#include "plataforma/fechas.h"

namespace {

using namespace calendario;

struct Dia {
  int32_t lAnoG, lMesG, lDiaG;
  int32_t lSerial;
  int32_t lAno, lMes, lDia;
  const char* sPorQue;
};

// The rows run from 1 January 1900 to 31 December 2099. Consecutive rows such as 29 and 30
// September 2000 have serials one apart (2451817, 2451818), yet they cross from 29 Elul 5760
// (month 13) to 1 Tishri 5761.
const Dia cDias[] = {
    {1900, 1, 1, 2415021, 5660, 5, 1, "first day the converter offers"},
    {1900, 1, 2, 2415022, 5660, 5, 2, ""},
    {1900, 11, 25, 2415349, 5661, 3, 3, "Kislev reached counting forward"},
    {1901, 9, 14, 2415642, 5662, 1, 1, "molad after noon on a Friday: Saturday"},
    {1906, 9, 20, 2417474, 5667, 1, 1, "Tuesday rule, then Wednesday moves on to Thursday"},
    {1927, 9, 27, 2425151, 5688, 1, 1, "Monday rule after a leap year"},
    {2000, 1, 1, 2451545, 5760, 4, 23, "Tevet counted back from the next year"},
    {2000, 3, 7, 2451611, 5760, 6, 30, "last day of Adar I"},
    {2000, 4, 5, 2451640, 5760, 7, 29, "last day of Adar II"},
    {2000, 9, 29, 2451817, 5760, 13, 29, "last day of a year"},
    {2000, 9, 30, 2451818, 5761, 1, 1, "first day of the next"},
    {2001, 12, 15, 2452259, 5762, 3, 30, "a full Kislev"},
    {2002, 11, 5, 2452584, 5763, 2, 30, "a full Heshvan"},
    {2003, 9, 27, 2452910, 5764, 1, 1, ""},
    {2005, 3, 11, 2453441, 5765, 6, 30, "Adar I of a leap year"},
    {2005, 3, 12, 2453442, 5765, 7, 1, "Adar II begins"},
    {2006, 3, 14, 2453809, 5766, 6, 14, "Adar of a common year"},
    {2099, 12, 31, 2488069, 5860, 4, 19, "last day the converter offers"},
};

// Each day goes through two paths that must agree: Gregorian to serial to Jewish, and QDate
// straight to Jewish through gDeFechaCristianaAJudia.
TEST(Calendario, DiasConocidos) {
  for (const Dia& c : cDias) {
    SCOPED_TRACE(testing::Message() << c.lDiaG << "/" << c.lMesG << "/" << c.lAnoG << " " << c.sPorQue);
    EXPECT_EQ(GregorianaADiaSerial(c.lAnoG, c.lMesG, c.lDiaG), c.lSerial);
    // The outputs start at -1 so that a call which leaves them unset fails instead of passing on
    // values from an earlier row.
    int32_t lAno = -1, lMes = -1, lDia = -1;
    DiaSerialAJudia(c.lSerial, lAno, lMes, lDia);
    EXPECT_EQ((std::array{lAno, lMes, lDia}), (std::array{c.lAno, c.lMes, c.lDia}));
    lAno = lMes = lDia = -1;
    gDeFechaCristianaAJudia(QDate(c.lAnoG, c.lMesG, c.lDiaG), lAno, lMes, lDia);
    EXPECT_EQ((std::array{lAno, lMes, lDia}), (std::array{c.lAno, c.lMes, c.lDia}));
  }
}

// Each rule that postpones 1 Tishri, on a molad built for it. Jewish day 7 is a Sunday.
TEST(Calendario, AplazamientosDelAnoNuevo) {
  // lAnoCiclo is the year's place in the 19-year cycle, where 2 and 18 are leap years. lDiaMolad
  // and lPartes give the molad, with 25920 parts to a day. lEsperado is the day 1 Tishri must fall
  // on.
  struct Caso {
    int32_t lAnoCiclo, lDiaMolad, lPartes, lEsperado;
    const char* sPorQue;
  };
  // A worked case: {0, 13, 19440, 15} is a Saturday molad at 19440 parts, three quarters of the
  // day. It goes to Sunday (14), and Sunday is itself barred, so it lands on Monday (15).
  const Caso casos[] = {
      {0, 7, 0, 8, "Sunday moves on"},
      {0, 10, 0, 11, "Wednesday moves on"},
      {0, 12, 0, 13, "Friday moves on"},
      {0, 8, 0, 8, "Monday stays"},
      {0, 13, 19439, 13, "Saturday just before noon stays"},
      {0, 13, 19440, 15, "Saturday at noon: Sunday, then Monday"},
      {0, 11, 19440, 13, "Thursday at noon: Friday, then Saturday"},
      {0, 9, 9924, 11, "common year, Tuesday at the limit: Wednesday, then Thursday"},
      {0, 9, 9923, 9, "common year, Tuesday before the limit"},
      {2, 9, 9924, 9, "no Tuesday rule in a leap year"},
      {3, 8, 16789, 9, "after a leap year, Monday at the limit"},
      {0, 8, 16789, 9, "year 0 follows leap year 18"},
      {3, 8, 16788, 8, "after a leap year, Monday before the limit"},
      {1, 8, 16789, 8, "no Monday rule after a common year"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PrimeroDeTishri(c.lAnoCiclo, c.lDiaMolad, c.lPartes), c.lEsperado) << c.sPorQue;
}

TEST(Calendario, PrincipioDeLaCuenta) {
  int32_t lDiaMolad = -1, lPartes = -1;
  // Cycle 0's molad is day 1 and 5604 parts. That day is a Monday, since day 7 is a Sunday, so 1
  // Tishri of year 1 is not postponed.
  MoladDelCiclo(0, lDiaMolad, lPartes);
  EXPECT_EQ(lDiaMolad, 1);
  EXPECT_EQ(lPartes, 5604);
  EXPECT_EQ(PrimeroDeTishri(0, 1, 5604), 1);

  // Cycle 303 holds the years of the converter: its molad lies beyond 32-bit parts.
  MoladDelCiclo(303, lDiaMolad, lPartes);
  // 31524 is cycle 0's molad in parts (25920 + 5604). 303 × 179876755 is about 5.45e10, so the
  // expected value is computed in int64_t.
  const int64_t llPartes = 31524 + int64_t{303} * 179876755;
  EXPECT_EQ(lDiaMolad, llPartes / 25920);
  EXPECT_EQ(lPartes, llPartes % 25920);

  struct Caso {
    int32_t lSerial, lAno, lMes, lDia;
  };
  // Serial 347998 is 1 Tishri of year 1. Every earlier serial, including 0 and negatives, must
  // give 0/0/0.
  const Caso casos[] = {
      {347998, 1, 1, 1}, {347997, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {-5, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    int32_t lAno = -1, lMes = -1, lDia = -1;
    DiaSerialAJudia(c.lSerial, lAno, lMes, lDia);
    EXPECT_EQ((std::array{lAno, lMes, lDia}), (std::array{c.lAno, c.lMes, c.lDia})) << c.lSerial;
  }
}

TEST(Calendario, DiaSerialFueraDeIntervalo) {
  // Serial 1 is 25 November -4714. Any earlier day, year 0, or month or day outside 1–12 and 1–31
  // gives 0.
  EXPECT_EQ(GregorianaADiaSerial(-4714, 11, 25), 1);
  EXPECT_EQ(GregorianaADiaSerial(-4714, 11, 24), 0);
  EXPECT_EQ(GregorianaADiaSerial(-4714, 10, 30), 0);
  EXPECT_EQ(GregorianaADiaSerial(-4715, 12, 31), 0);
  EXPECT_EQ(GregorianaADiaSerial(0, 6, 1), 0);
  EXPECT_EQ(GregorianaADiaSerial(2000, 0, 1), 0);
  EXPECT_EQ(GregorianaADiaSerial(2000, 13, 1), 0);
  EXPECT_EQ(GregorianaADiaSerial(2000, 1, 0), 0);
  EXPECT_EQ(GregorianaADiaSerial(2000, 1, 32), 0);
  // The day counts on past the end of its month.
  EXPECT_EQ(GregorianaADiaSerial(2003, 2, 31), GregorianaADiaSerial(2003, 3, 3));
  // Before the Christian era there is no year 0: 31 December of year -1 is the eve of 1 January 1.
  EXPECT_EQ(GregorianaADiaSerial(-1, 12, 31) + 1, GregorianaADiaSerial(1, 1, 1));
  // Even for years before the era, the serial agrees with Qt's Julian day.
  EXPECT_EQ(GregorianaADiaSerial(-1, 12, 31), QDate(-1, 12, 31).toJulianDay());

  int32_t lAno = -1, lMes = -1, lDia = -1;
  // An invalid QDate gives 0/0/0 rather than leaving the -1s.
  gDeFechaCristianaAJudia(QDate(), lAno, lMes, lDia);
  EXPECT_EQ((std::array{lAno, lMes, lDia}), (std::array{0, 0, 0}));
}

// Text is day/month/year. One-digit fields, surrounding spaces and '-' as separator pass. Mixed
// separators, two-digit years, year 0099, trailing text and days that do not exist (29/02/1900,
// 31/04) fail.
TEST(Calendario, FechaCorrecta) {
  struct Caso {
    const char* sTexto;
    bool bCorrecta;
  };
  const Caso casos[] = {
      {"05/11/2002", true},  {"29/02/2000", true},   {"31/12/2099", true},   {"01/01/1900", true},
      {"1/2/2003", true},    {" 01/02/2003 ", true}, {"01-02-2003", true},   {"29/02/1900", false},
      {"31/04/2005", false}, {"30/02/2004", false},  {"32/01/2000", false},  {"00/01/2000", false},
      {"01/13/2000", false}, {"01/00/2000", false},  {"01/02-2003", false},  {"01/02/03", false},
      {"01/02/0099", false}, {"", false},            {"hoy", false},         {"01/02/2003x", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(gbEsFechaCorrecta(c.sTexto), c.bCorrecta) << "\"" << c.sTexto << "\"";
  // Day first, always.
  EXPECT_EQ(gdFechaDeTexto("05/11/2002"), QDate(2002, 11, 5));
  // 12/01/2002 could be read either way; it must be 12 January.
  EXPECT_EQ(gdFechaDeTexto("12/01/2002"), QDate(2002, 1, 12));
}

}  // namespace
