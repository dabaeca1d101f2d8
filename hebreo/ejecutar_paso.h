// The error convention of the whole program, written once.
//
// A procedure that reports its failures runs each step through gbEjecutarPaso: a failure is
// shown by the error reporter under the procedure's name; Retry runs the same step again,
// any other answer makes gbEjecutarPaso return false, and the procedure then ends with its
// own failure value. A step that does not report passes its failure (an exception) on to
// the nearest caller that does.
#pragma once

#include <new>
#include <stdexcept>

#include "hebreo/basFormatos.h"
#include "plataforma/cuadros.h"
#include "plataforma/error_ejecucion.h"

template <class Paso>
bool gbEjecutarPaso(const char* sProcedimiento, Paso&& fPaso) {
  for (;;) {
    int16_t nRespuesta;
    try {
      fPaso();
      return true;
    } catch (const ErrorEjecucion& e) {
      nRespuesta = gnMostrarError(sProcedimiento, e.numero, e.what());
    } catch (const std::bad_alloc&) {
      nRespuesta = gnMostrarError(sProcedimiento, errores::cnSinMemoria, "Memoria insuficiente");
    } catch (const std::out_of_range&) {
      nRespuesta = gnMostrarError(sProcedimiento, errores::cnFueraDeIntervalo, "El subíndice está fuera del intervalo");
    }
    if (nRespuesta != cnRespuestaReintentar) return false;
  }
}
