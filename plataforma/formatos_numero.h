// Number patterns of the program's texts, as the Spanish locale writes them.
#pragma once

#include <cstdint>
#include <string>

// "#,##0": 10000 gives "10.000".
std::string gsFormatoMiles(double dValor);
// "00", "000", "0000": at least that many digits, leading zeros.
std::string gsFormatoCeros(int64_t lValor, int nDigitos);
// Rounds to the nearest integer, a half going to the even neighbour.
double gdRedondearPar(double dValor);
// Hours, minutes and seconds of a time left: 3725 gives "01 h. 02 m. 05 s.".
std::string gsFormatoTiempo(int64_t lSegundos);
