// The counter of the results panel, lblCuentaResultados.
#pragma once

#include <cstdint>
#include <string>

#include "plataforma/formatos_numero.h"

// The number on show, " de", a line feed and a carriage return (in that order), the total; both
// numbers with the thousands separator. Entering a results step shows 1 over the total.
inline std::string gsCuentaResultados(int16_t nActual, int16_t nTotal) {
  return gsFormatoMiles(nActual) + " de\n\r" + gsFormatoMiles(nTotal);
}
