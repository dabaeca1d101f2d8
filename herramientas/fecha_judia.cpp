// fecha_judia: the Jewish date the date converter gives for each day of a span.
//
//   fecha_judia FROM [TO]     (dates YYYY-MM-DD; TO defaults to FROM and may not precede it)
//
// Prints one line per day: the Christian date, then the Jewish year, month number (1 Tishri ...
// 6 Adar or Adar I, 7 Adar II ... 13 Elul) and day; "0 0 0" for a day before the first Jewish day.
#include <QDate>
#include <QString>
#include <cstdio>

#include "consulta/basFechas.h"

namespace {

constexpr int cnErrorUso = 1;

int uso(const char* sMotivo) {
  std::fprintf(stderr, "%s\nuso: fecha_judia DESDE [HASTA]   (fechas AAAA-MM-DD)\n", sMotivo);
  return cnErrorUso;
}

QDate dLeer(const char* s) { return QDate::fromString(QString::fromUtf8(s), Qt::ISODate); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) return uso("número de argumentos incorrecto");
  const QDate dDesde = dLeer(argv[1]);
  const QDate dHasta = argc == 3 ? dLeer(argv[2]) : dDesde;
  if (!dDesde.isValid() || !dHasta.isValid()) return uso("fecha incorrecta");
  if (dHasta < dDesde) return uso("HASTA es anterior a DESDE");
  for (QDate d = dDesde; d <= dHasta; d = d.addDays(1)) {
    int32_t lAno, lMes, lDia;
    gDeFechaCristianaAJudia(d, lAno, lMes, lDia);
    std::printf("%s %d %d %d\n", d.toString(Qt::ISODate).toUtf8().constData(), lAno, lMes, lDia);
  }
  return 0;
}
