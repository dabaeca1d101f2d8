// Hebrew letters by name and letter windows made to measure for the tests.
#pragma once

#include <string>

namespace letras {
constexpr char alef = '\xE0', bet = '\xE1', gimel = '\xE2', dalet = '\xE3', he = '\xE4', vav = '\xE5',
               zayin = '\xE6', tet = '\xE8', yod = '\xE9', kaf = '\xEB', kafFinal = '\xEA', lamed = '\xEC',
               mem = '\xEE', memFinal = '\xED', nun = '\xF0', nunFinal = '\xEF', samekh = '\xF1',
               shin = '\xF9', tav = '\xFA';
// A letter that no word of the tests holds.
constexpr char relleno = tet;
}  // namespace letras

// A window of 1271 filler letters.
inline std::string panoVacio() { return std::string(1271, letras::relleno); }

// Cell of the window in row and column, both counted from 0.
inline int celda(int nFila, int nColumna) { return nFila * 41 + nColumna + 1; }

// Writes the letters from cell nDesde on, nSalto cells apart.
inline void poner(std::string& sPano, int nDesde, const std::string& sLetras, int nSalto = 1) {
  for (size_t k = 0; k < sLetras.size(); ++k) sPano[static_cast<size_t>(nDesde - 1 + static_cast<int>(k) * nSalto)] = sLetras[k];
}
