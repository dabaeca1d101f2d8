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
#include <utility>

#include "hebreo/basFormatos.h"
#include "plataforma/cuadros.h"
#include "plataforma/error_ejecucion.h"

// The same convention with another reporter (the printing reports through its own variant);
// fInformar receives the procedure's name, the error number and its description and returns
// the answer.
template <class Informar, class Paso>
bool gbEjecutarPasoInformando(Informar&& fInformar, const char* sProcedimiento, Paso&& fPaso) {
  for (;;) {
    int16_t nRespuesta;
    try {
      fPaso();
      return true;
    } catch (const ErrorEjecucion& e) {
      nRespuesta = fInformar(sProcedimiento, e.numero, e.what());
    } catch (const std::bad_alloc&) {
      nRespuesta = fInformar(sProcedimiento, errores::cnSinMemoria, "Memoria insuficiente");
    } catch (const std::out_of_range&) {
      nRespuesta = fInformar(sProcedimiento, errores::cnFueraDeIntervalo, "El subíndice está fuera del intervalo");
    }
    if (nRespuesta != cnRespuestaReintentar) return false;
  }
}

template <class Paso>
bool gbEjecutarPaso(const char* sProcedimiento, Paso&& fPaso) {
  return gbEjecutarPasoInformando(gnMostrarError, sProcedimiento, std::forward<Paso>(fPaso));
}
