// The rule that keeps a word placed in the letter window on one straight line of it.
#pragma once

#include "hebreo/basConstantes.h"

// A word of n letters from cell p1 (1-based) with step d. It rejects sequences that leave the
// window at its right or left edge and come back in another row. The direction is read from
// the columns of the second and third cells, even for a word of two letters; so near the
// right edge some placements that would fit are rejected too (step 42 from column 38).
inline bool gbEnLineaRecta(int p1, int d, int n) {
  const auto fila = [](int p) { return (p - 1) / cnColumnasPano; };
  const auto columna = [](int p) { return (p - 1) % cnColumnasPano; };
  if (fila(p1) == fila(p1 + (n - 1) * d)) return true;
  const int a = (p1 + d) % cnColumnasPano;
  const int b = (p1 + 2 * d) % cnColumnasPano;
  if (a == b) return true;  // a multiple of 41: down one column
  for (int m = 1; m < n; ++m) {
    const int anterior = columna(p1 + (m - 1) * d);
    const int actual = columna(p1 + m * d);
    if (a < b ? actual < anterior : actual > anterior) return false;
  }
  return true;
}
