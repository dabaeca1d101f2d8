/*
 * Writes numbers in the program's text patterns: dot-grouped thousands, zero-padded fields and
 * hours, minutes and seconds.
 */
#include "formatos_numero.h"

#include <cmath>
#include <cstdlib>

std::string gsFormatoMiles(double dValor) {
  const double dEntero = gdRedondearPar(dValor);
  std::string sDigitos = std::to_string(static_cast<long long>(std::fabs(dEntero)));
  std::string sResultado;
  const size_t n = sDigitos.size();
  for (size_t i = 0; i < n; ++i) {
    // A dot goes before each digit that starts a group of three, counted from the right: 1234567
    // gives 1.234.567.
    if (i > 0 && (n - i) % 3 == 0) sResultado += '.';
    sResultado += sDigitos[i];
  }
  return dEntero < 0 ? "-" + sResultado : sResultado;
}

std::string gsFormatoCeros(int64_t lValor, int nDigitos) {
  std::string s = std::to_string(std::llabs(lValor));
  if (static_cast<int>(s.size()) < nDigitos) s.insert(0, static_cast<size_t>(nDigitos) - s.size(), '0');
  return lValor < 0 ? "-" + s : s;
}

// Uses the current floating-point rounding mode; in the default mode 2.5 gives 2 and 3.5 gives 4.
double gdRedondearPar(double dValor) { return std::nearbyint(dValor); }

std::string gsFormatoTiempo(int64_t lSegundos) {
  // Hours do not wrap: 90000 gives "25 h. 00 m. 00 s.".
  return gsFormatoCeros(lSegundos / 3600, 2) + " h. " + gsFormatoCeros((lSegundos % 3600) / 60, 2) + " m. " +
         gsFormatoCeros(lSegundos % 60, 2) + " s.";
}
