#include "basFechas.h"

#include <exception>
#include <iterator>

#include "calendario_judio.h"
#include "plataforma/fechas.h"

namespace calendario {

namespace {

constexpr int32_t cnMediodia = 19440;        // 18 hours: a molad at or after noon postpones the year
constexpr int32_t cnLimiteMartes = 9924;     // 9 hours 204 parts
constexpr int32_t cnLimiteLunes = 16789;     // 15 hours 589 parts
constexpr int32_t cnDiasCiclo = 6940;        // the days of a cycle, rounded up
constexpr int32_t cnDesfaseCiclo = 310;      // shifts a day into the estimate of its cycle
constexpr int32_t cnVentanaMolad = 74;       // the molad of Tishri is looked for after the day less this
constexpr int32_t cnDesfaseGregoriano = 32045;

constexpr int32_t cnDomingo = 0, cnLunes = 1, cnMartes = 2, cnMiercoles = 3, cnViernes = 5;

bool bEsBisiesto(int32_t lAnoCiclo) { return MesesPorAno()[lAnoCiclo] == 13; }

// Moves a molad on by the given number of parts, carrying whole days.
void Avanzar(int32_t& lDiaMolad, int32_t& lPartes, int32_t lPartesMas) {
  lPartes += lPartesMas;
  lDiaMolad += lPartes / cnPartesDia;
  lPartes %= cnPartesDia;
}

// Heshvan has 30 days in a full year (355 or 385 days), 29 otherwise; Kislev follows it. lPrimero
// and lSiguiente are 1 Tishri of the day's year and of the next.
void HeshvanOKislev(int32_t n, int32_t lPrimero, int32_t lSiguiente, int32_t& lMes, int32_t& lDia) {
  const int32_t d = n - lPrimero - 29;
  const int32_t lLargo = lSiguiente - lPrimero;
  const int32_t lDiasHeshvan = (lLargo == 355 || lLargo == 385) ? 30 : 29;
  if (d <= lDiasHeshvan) {
    lMes = 2;
    lDia = d;
  } else {
    lMes = 3;
    lDia = d - lDiasHeshvan;
  }
}

}  // namespace

const std::array<int32_t, 19>& MesesPorAno() {
  static const std::array<int32_t, 19> clMeses = {12, 12, 13, 12, 12, 13, 12, 13, 12, 12,
                                                  13, 12, 12, 13, 12, 12, 13, 12, 13};
  return clMeses;
}

int32_t GregorianaADiaSerial(const int32_t& lAno, const int32_t& lMes, const int32_t& lDia) {
  // Serial day 1 is 25 November of the year -4714.
  if (lAno == 0 || lAno < -4714 || lMes < 1 || lMes > 12 || lDia < 1 || lDia > 31) return 0;
  if (lAno == -4714 && (lMes < 11 || (lMes == 11 && lDia < 25))) return 0;
  int32_t y = lAno < 0 ? lAno + 4801 : lAno + 4800;
  int32_t m;
  if (lMes > 2) {
    m = lMes - 3;
  } else {
    m = lMes + 9;
    y -= 1;
  }
  return (y / 100) * 146097 / 4 + (y % 100) * 1461 / 4 + (m * 153 + 2) / 5 + lDia - cnDesfaseGregoriano;
}

void MoladDelCiclo(int32_t lCiclo, int32_t& lDiaMolad, int32_t& lPartes) {
  const int64_t llTotal = cnPrimerMolad + int64_t{lCiclo} * cnPartesCiclo;
  lDiaMolad = static_cast<int32_t>(llTotal / cnPartesDia);
  lPartes = static_cast<int32_t>(llTotal % cnPartesDia);
}

void BuscarMoladTishri(int32_t lDia, int32_t& lCiclo, int32_t& lAnoCiclo, int32_t& lDiaMolad, int32_t& lPartes) {
  lCiclo = (lDia + cnDesfaseCiclo) / cnDiasCiclo;
  MoladDelCiclo(lCiclo, lDiaMolad, lPartes);
  while (lDiaMolad < lDia - cnDiasCiclo + cnDesfaseCiclo) {
    ++lCiclo;
    Avanzar(lDiaMolad, lPartes, cnPartesCiclo);
  }
  lAnoCiclo = 0;
  while (lAnoCiclo <= 17 && lDiaMolad <= lDia - cnVentanaMolad) {
    Avanzar(lDiaMolad, lPartes, MesesPorAno()[lAnoCiclo] * cnPartesMes);
    ++lAnoCiclo;
  }
}

int32_t PrimeroDeTishri(int32_t lAnoCiclo, int32_t lDiaMolad, int32_t lPartes) {
  int32_t lDia = lDiaMolad;
  int32_t w = lDia % 7;
  const bool bTrasBisiesto = bEsBisiesto((lAnoCiclo + 18) % 19);
  if (lPartes >= cnMediodia || (!bEsBisiesto(lAnoCiclo) && w == cnMartes && lPartes >= cnLimiteMartes) ||
      (bTrasBisiesto && w == cnLunes && lPartes >= cnLimiteLunes)) {
    ++lDia;
    w = (w + 1) % 7;
  }
  if (w == cnDomingo || w == cnMiercoles || w == cnViernes) ++lDia;
  return lDia;
}

void DiaSerialAJudia(int32_t lDiaSerial, int32_t& lAno, int32_t& lMes, int32_t& lDia) {
  lAno = lMes = lDia = 0;
  if (lDiaSerial <= cnDiaSerialCero) return;
  const int32_t n = lDiaSerial - cnDiaSerialCero;
  int32_t lCiclo, lAnoCiclo, lDiaMolad, lPartes;
  BuscarMoladTishri(n, lCiclo, lAnoCiclo, lDiaMolad, lPartes);
  int32_t t = PrimeroDeTishri(lAnoCiclo, lDiaMolad, lPartes);

  if (n >= t) {
    // The day lies in the year that begins on day t, within its first 74 days.
    lAno = lCiclo * 19 + lAnoCiclo + 1;
    if (n < t + 30) {
      lMes = 1;
      lDia = n - t + 1;
    } else if (n < t + 59) {
      lMes = 2;
      lDia = n - t - 29;
    } else {
      Avanzar(lDiaMolad, lPartes, MesesPorAno()[lAnoCiclo] * cnPartesMes);
      const int32_t t2 = PrimeroDeTishri((lAnoCiclo + 1) % 19, lDiaMolad, lPartes);
      HeshvanOKislev(n, t, t2, lMes, lDia);
    }
    return;
  }

  // t begins the next year: the months from Elul back to Tevet have fixed lengths, and each
  // starts a fixed number of days before t; a leap year has Adar I and Adar II.
  lAno = lCiclo * 19 + lAnoCiclo;
  struct Mes {
    int32_t lMes, lDesde;
  };
  static const Mes cComun[] = {{13, 29}, {12, 59}, {11, 88}, {10, 118}, {9, 147},
                               {8, 177},  {6, 206}, {5, 236}, {4, 265}};
  static const Mes cEmbolismal[] = {{13, 29}, {12, 59}, {11, 88}, {10, 118}, {9, 147},
                                    {8, 177},  {7, 206}, {6, 236}, {5, 266},  {4, 295}};
  const bool bEmbolismal = MesesPorAno()[(lAno - 1) % 19] == 13;
  const Mes* pPrimero = bEmbolismal ? std::begin(cEmbolismal) : std::begin(cComun);
  const Mes* pFin = bEmbolismal ? std::end(cEmbolismal) : std::end(cComun);
  for (const Mes* m = pPrimero; m != pFin; ++m) {
    if (n >= t - m->lDesde) {
      lMes = m->lMes;
      lDia = n - t + m->lDesde + 1;
      return;
    }
  }

  // Heshvan or Kislev, late enough that the molad found was that of the next year.
  const int32_t t2 = t;
  BuscarMoladTishri(lDiaMolad - 365, lCiclo, lAnoCiclo, lDiaMolad, lPartes);
  t = PrimeroDeTishri(lAnoCiclo, lDiaMolad, lPartes);
  HeshvanOKislev(n, t, t2, lMes, lDia);
}

}  // namespace calendario

void gDeFechaCristianaAJudia(const QDate& dFecha, int32_t& lAno, int32_t& lMes, int32_t& lDia) {
  int32_t lAnoG = 0, lMesG = 0, lDiaG = 0;
  if (dFecha.isValid()) dFecha.getDate(&lAnoG, &lMesG, &lDiaG);
  calendario::DiaSerialAJudia(calendario::GregorianaADiaSerial(lAnoG, lMesG, lDiaG), lAno, lMes, lDia);
}

bool gbEsFechaCorrecta(const std::string& sFecha) {
  try {
    return gdFechaDeTexto(sFecha).isValid();
  } catch (const std::exception&) {
    return false;
  }
}
