// A printer that writes down every operation, one line each ("horizontal", "color 2",
// "calidad 300", "dibujo 1500 0 3000 600", "posicion 5500 0", "fuente Liberation Mono 24 negrita",
// "linea Zarvelin", "terminar", "cancelar"), and fails when the test says so.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resultados/impresora.h"

struct GuionImpresora {
  std::vector<std::string> registro;
  // Failures still to come, by operation name: each call of that operation fails once and
  // counts one down.
  std::map<std::string, int> fallos;
  int impresorasCreadas = 0;
  // Lines starting with the prefix.
  std::vector<std::string> lineas(const std::string& sPrefijo) const;
};

// Installs the scripted printer as the program's printer; the destructor takes it away.
class ImpresoraGuionadaInstalada {
 public:
  explicit ImpresoraGuionadaInstalada(GuionImpresora& guion);
  ~ImpresoraGuionadaInstalada();
};
