// Base fixture: every test starts from the load-time globals, the default yield, the real
// clock, no open file and scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include "CuadrosGuionados.h"

class EstadoLimpio : public ::testing::Test {
 protected:
  EstadoLimpio();
  ~EstadoLimpio() override;
  CuadrosGuionados cuadros;
};
