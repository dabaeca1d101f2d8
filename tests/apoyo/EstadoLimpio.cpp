/*
 * Puts the program's globals back in their load-time state, before each test and again after it.
 */
#include "EstadoLimpio.h"

#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/ficheros.h"
#include "plataforma/reloj.h"

namespace {
// Runs in both places, so state a test leaves behind cannot reach the next test.
void limpiar() {
  gReiniciarVariables();
  gReiniciarCeder();
  gFijarReloj(nullptr);
  gCerrarTodosLosFicheros();
}
}  // namespace

EstadoLimpio::EstadoLimpio() { limpiar(); }
EstadoLimpio::~EstadoLimpio() { limpiar(); }
