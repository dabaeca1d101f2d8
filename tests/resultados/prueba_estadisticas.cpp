// The odds of a second-search finding: the worked example, every threshold, the count product
// beyond 16 bits, and a count of 0 reported as the program's failure.
#include <gtest/gtest.h>

#include "EstadoLimpio.h"
#include "hebreo/basVariables.h"
#include "resultados/basEstadisticas.h"

namespace {

class Probabilidad : public EstadoLimpio {};

TEST_F(Probabilidad, EjemploYUmbrales) {
  struct Caso {
    double dLongitud;
    int16_t nLetras, nTerminos, nResultados, nColMin, nFilaMin, nColMax, nFilaMax;
    const char* sTexto;
  };
  // With one letter, one term, one result and one cell, P = length x 400.
  const Caso casos[] = {
      {300000, 8, 2, 50, 5, 10, 22, 16, "Probabilidad 1:76.190 (Fiabilidad media)."},
      {300000, 8, 4, 8192, 5, 10, 22, 16, "Resultado sin fiabilidad estadística."},  // P = 232.5
      {0, 8, 2, 50, 5, 10, 22, 16, "Resultado sin fiabilidad estadística."},
      {2.49975, 1, 1, 1, 0, 0, 0, 0, "Resultado sin fiabilidad estadística."},  // 999.9 would round to 1,000
      {2.5, 1, 1, 1, 0, 0, 0, 0, "Probabilidad 1:1.000 (Fiabilidad baja)."},
      {24.999, 1, 1, 1, 7, 7, 7, 7, "Probabilidad 1:10.000 (Fiabilidad baja)."},  // 9999.6
      {25, 1, 1, 1, 7, 7, 7, 7, "Probabilidad 1:10.000 (Fiabilidad media)."},
      {249.999, 1, 1, 1, 41, 31, 41, 31, "Probabilidad 1:100.000 (Fiabilidad media)."},
      {250, 1, 1, 1, 1, 1, 1, 1, "Probabilidad 1:100.000 (Fiabilidad alta)."},
      {2499.999, 1, 1, 1, 0, 0, 0, 0, "Probabilidad 1:1.000.000 (Fiabilidad alta)."},
      {2500, 1, 1, 1, 0, 0, 0, 0, "Probabilidad 1:1.000.000 (Fiabilidad muy alta)."},
      // The largest finding: 11 terms, 10000 results, the whole window.
      {304850, 250, 11, 10000, 1, 1, 41, 31, "Resultado sin fiabilidad estadística."},
      {304850, 60, 2, 1, 20, 16, 22, 16, "Probabilidad 1:1.219.400.000 (Fiabilidad muy alta)."},
  };
  for (const Caso& c : casos) {
    gdLongitudTexto = c.dLongitud;
    EXPECT_EQ(gsProbabilidad(c.nLetras, c.nTerminos, c.nResultados, c.nColMin, c.nFilaMin, c.nColMax, c.nFilaMax),
              c.sTexto)
        << c.dLongitud;
  }
  EXPECT_TRUE(cuadros.vistos.empty());
}

TEST_F(Probabilidad, SinResultadosEsUnFalloDelPrograma) {
  gdLongitudTexto = 300000;
  cuadros.responder(4);  // Retry fails again; then Cancel
  EXPECT_EQ(gsProbabilidad(8, 2, 0, 5, 10, 22, 16), "");
  ASSERT_EQ(cuadros.vistos.size(), 2u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 11 (División por cero).");
}

}  // namespace
