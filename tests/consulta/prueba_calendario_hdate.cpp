// Every day the date converter offers, compared with libhdate, an implementation of the
// fixed Hebrew calendar written apart from ours.
#include <gtest/gtest.h>

#include <QDate>
#include <hdate.h>

#include "consulta/basFechas.h"
#include "consulta/calendario_judio.h"

namespace {

// libhdate numbers the months 1 Tishri to 12 Elul and keeps Adar I and Adar II of a leap year
// as 13 and 14; our numbering gives Adar (Adar I) 6 and Adar II 7, so Nisan to Elul are 8 to 13.
// 0 for a month libhdate should not give in that kind of year.
int nMesNuestro(int nMesHdate, bool bBisiesto) {
  if (nMesHdate >= 1 && nMesHdate <= 5) return nMesHdate;
  if (nMesHdate == 6) return bBisiesto ? 0 : 6;
  if (nMesHdate >= 7 && nMesHdate <= 12) return nMesHdate + 1;
  if (nMesHdate == 13 || nMesHdate == 14) return bBisiesto ? nMesHdate - 7 : 0;
  return 0;
}

TEST(CalendarioHdate, TodosLosDiasDelConversor) {
  const QDate dPrimero(1900, 1, 1), dUltimo(2099, 12, 31);
  int nDias = 0, nFallos = 0;
  for (QDate d = dPrimero; d <= dUltimo; d = d.addDays(1), ++nDias) {
    hdate_struct h;
    hdate_set_gdate(&h, d.day(), d.month(), d.year());
    const bool bBisiesto = h.hd_size_of_year > 355;
    const int32_t lSerial = calendario::GregorianaADiaSerial(d.year(), d.month(), d.day());
    int32_t lAno, lMes, lDia;
    gDeFechaCristianaAJudia(d, lAno, lMes, lDia);
    const bool bIgual = lSerial == h.hd_jd && lSerial == d.toJulianDay() && lAno == h.hd_year &&
                        lMes == nMesNuestro(h.hd_mon, bBisiesto) && lDia == h.hd_day &&
                        calendario::MesesPorAno()[(lAno - 1) % 19] == (bBisiesto ? 13 : 12);
    if (!bIgual && ++nFallos <= 10)
      ADD_FAILURE() << d.toString(Qt::ISODate).toStdString() << ": serial " << lSerial << " (libhdate " << h.hd_jd
                    << "), " << lAno << "/" << lMes << "/" << lDia << " against libhdate " << h.hd_year << "/"
                    << h.hd_mon << "/" << h.hd_day << (bBisiesto ? " (leap year)" : "");
  }
  EXPECT_EQ(nDias, 73049);
  EXPECT_EQ(nFallos, 0);
}

// The mapping itself, on days whose months are known: a wrong mapping would make the
// comparison above prove nothing.
TEST(CalendarioHdate, NumeracionDeMeses) {
  struct Caso {
    QDate d;
    int nMesHdate, nMes;
  };
  const Caso casos[] = {
      {QDate(2005, 3, 11), 13, 6},  // 30 Adar I 5765
      {QDate(2005, 3, 12), 14, 7},  // 1 Adar II 5765
      {QDate(2006, 3, 14), 6, 6},   // 14 Adar 5766
      {QDate(2000, 9, 29), 12, 13}, // 29 Elul 5760
  };
  for (const Caso& c : casos) {
    hdate_struct h;
    hdate_set_gdate(&h, c.d.day(), c.d.month(), c.d.year());
    EXPECT_EQ(h.hd_mon, c.nMesHdate);
    EXPECT_EQ(nMesNuestro(h.hd_mon, h.hd_size_of_year > 355), c.nMes);
  }
}

}  // namespace
