// The first search's walk exactly as its rules state it: every pair of positions of the
// term's first two letters, one after another, with no shortcut, no window and no yield.
// It is slow on purpose; it is the yardstick the program's search is checked and timed
// against, and it shares no code with it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hebreo/basVariables.h"

// The letter text and the position files of a data folder, each as it lies on disk.
struct DatosPrimera {
  std::optional<std::vector<uint8_t>> texto;              // PENTA.H, when there is one
  std::map<uint8_t, std::vector<uint8_t>> ficherosLetra;  // NNN.H by letter code
};

// Reads PENTA.H and every NNN.H of the folder.
DatosPrimera gCargarDatosPrimera(const std::string& sCarpeta);

struct ResultadoLiteral {
  std::string sTermino;                      // after the cost choice
  std::vector<Coincidencia1> coincidencias;  // in the order found, at most 10000
};

// The cost choice and the pair walk of sTermino up to the skip dNivel; letters 3 to n accept
// the letter / final-form pairs of sEquivalencias.
ResultadoLiteral gRecorridoLiteral(const DatosPrimera& datos, std::string sTermino, double dNivel,
                                   const std::string& sEquivalencias);
