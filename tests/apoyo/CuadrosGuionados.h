// Message boxes answered by the test: every box shown is recorded, and each is answered
// with the next scripted answer, or, when none is left, with Cancel, No or OK.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "plataforma/cuadros.h"

class CuadrosGuionados {
 public:
  struct Cuadro {
    IconoCuadro icono;
    BotonesCuadro botones;
    std::string titulo;
    std::string texto;
  };

  CuadrosGuionados();
  ~CuadrosGuionados();
  CuadrosGuionados(const CuadrosGuionados&) = delete;
  CuadrosGuionados& operator=(const CuadrosGuionados&) = delete;

  void responder(int16_t nRespuesta) { respuestas.push_back(nRespuesta); }

  std::vector<Cuadro> vistos;
  std::deque<int16_t> respuestas;
};
