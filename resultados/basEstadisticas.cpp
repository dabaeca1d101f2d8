/*
 * Turns a second-search finding into odds P = text length × letters × 400 / (terms × results × box
 * area) and names its reliability by the first threshold in caFiabilidades that P reaches. The
 * work runs inside gbEjecutarPaso, and a failed step yields the empty text.
 */
#include "resultados/basEstadisticas.h"

#include "hebreo/basVariables.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/formatos_numero.h"

namespace {

// The reliability word by the lowest odds that earn it, highest first.
struct Fiabilidad {
  double dDesde;
  const char* sPalabra;
};
constexpr Fiabilidad caFiabilidades[] = {
    {1000000, "muy alta)."}, {100000, "alta)."}, {10000, "media)."}, {1000, "baja)."}};

}  // namespace

std::string gsProbabilidad(int16_t nLetras, int16_t nTerminos, int16_t nResultados, int16_t nColMin,
                           int16_t nFilaMin, int16_t nColMax, int16_t nFilaMax) {
  std::string sTexto;
  const bool bBien = gbEjecutarPaso("gsProbabilidad", [&] {
    const int32_t lArea = (nColMax - nColMin + 1) * (nFilaMax - nFilaMin + 1);
    const double dNumerador = gdLongitudTexto * nLetras * 400;
    // 11 terms x 10000 results do not fit in 16 bits.
    const double dDenominador = static_cast<double>(static_cast<int32_t>(nTerminos) * nResultados) * lArea;
    if (dDenominador == 0) throw ErrorEjecucion(errores::cnDivisionPorCero, "División por cero");
    // Example: 300000 letters of text, 5 letters, 2 terms, 3 results and a 10 × 6 box give
    // 600000000 / 360 ≈ 1666667, which reaches 1000000 and so reads "muy alta".
    const double dP = dNumerador / dDenominador;
    // Set inside the step, so each run of it starts again from the no-reliability text.
    sTexto = "Resultado sin fiabilidad estadística.";
    for (const Fiabilidad& f : caFiabilidades) {
      if (dP >= f.dDesde) {
        sTexto = "Probabilidad 1:" + gsFormatoMiles(dP) + " (Fiabilidad " + f.sPalabra;
        break;
      }
    }
  });
  return bBien ? sTexto : std::string();
}
