/*
 * Builds the 31 × 41 letter window around a search match and passes status text to the main
 * window. gsCalcularPanoCentrado takes the match's position and skip from the coincidence arrays,
 * and gDisponerPano turns them into a layout. gLeerFilaPano then reads each row out of the
 * circular letter text through anadirFila. A skip under 41 lays the term along the middle row; a
 * larger one puts it down column 21.
 */
#include "resultados/basResultados.h"

#include <algorithm>

#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/ceder.h"
#include "plataforma/ficheros.h"
#include "resultados/InterfazPrincipal.h"

void gMostrarEstado(const std::string& sTexto, int16_t nIcono) { gPrincipal().ponerEstado(sTexto, nIcono == 1); }

namespace {

// Letters above the middle row in the near layout: 15 rows of 41.
constexpr int64_t cnLetrasSobreFilaCentral = 15 * cnColumnasPano;
constexpr int64_t cnColumnaCentral = 21;

// Appends the 41 letters of the circular text that start at position p (position 0 being
// the last letter). Any text length is read correctly, also one shorter than a row.
void anadirFila(const uint8_t* texto, int64_t n, int64_t p, std::string& sPano) {
  // Wraps p - 1 into 0..n-1 even when p is negative: with n = 100, p = 0 gives 99 and p = -5 gives
  // 94.
  int64_t i = ((p - 1) % n + n) % n;
  const char* datos = reinterpret_cast<const char*>(texto);
  for (int64_t resto = cnColumnasPano; resto > 0;) {
    // Copies up to the text's end, then restarts at 0; with n = 30 and i = 20 the pieces are 10,
    // 30 and 1 letters.
    const int64_t trozo = std::min(resto, n - i);
    sPano.append(datos + i, static_cast<size_t>(trozo));
    resto -= trozo;
    i = 0;
  }
}

}  // namespace

DisposicionPano gDisponerPano(double dPosicion, double dSalto, int64_t nLetrasTermino) {
  const auto posicion = static_cast<int64_t>(dPosicion);
  const auto salto = static_cast<int64_t>(dSalto);
  const int64_t L = nLetrasTermino;
  DisposicionPano d;
  if (salto < cnColumnasPano) {
    // Example, skip 3 and 5 letters: the span is 13 and izquierda is 14, so the term starts at
    // cell 630 (row 16, column 15), and cell 1 lies 629 letters before the match.
    const int64_t span = salto * (L - 1) + 1;
    const int64_t izquierda = (cnColumnasPano - span) / 2;  // truncated toward zero
    d.inicio = posicion - izquierda - cnLetrasSobreFilaCentral;
    d.pasoFilas = cnColumnasPano;
    d.celdaInicio = cnLetrasSobreFilaCentral + 1 + izquierda;  // row 16, column left + 1
    d.pasoCeldas = salto;
  } else {
    // Example, skip 50 and 5 letters: 13 rows lie above the term, its first letter is at cell 554
    // (row 14, column 21), and cell 1 is at the position minus 670.
    const int64_t encima = (cnFilasPano - L) / 2;
    d.inicio = posicion - (cnColumnaCentral - 1) - encima * salto;
    d.pasoFilas = salto;
    d.celdaInicio = cnColumnasPano * encima + cnColumnaCentral;
    d.pasoCeldas = cnColumnasPano;
  }
  return d;
}

void gLeerFilaPano(const uint8_t* texto, int64_t n, const DisposicionPano& d, int64_t nFila, std::string& sPano) {
  anadirFila(texto, n, d.inicio + nFila * d.pasoFilas, sPano);
}

std::string gsCalcularPanoCentrado(int16_t nBusqueda, int16_t nFichero, double dLongitud, int16_t nIndice,
                                   int16_t& nInicio, int16_t& nSalto) {
  nInicio = 0;
  nSalto = 0;
  std::string sPano;
  bool bCerrado = false;
  const bool bBien = gbEjecutarPaso("gsCalcularPanoCentrado", [&] {
    sPano.clear();
    if (nIndice < 0 || nIndice > cnMaxCoincidencias + 1)
      throw ErrorEjecucion(errores::cnFueraDeIntervalo, "El subíndice está fuera del intervalo");
    const double dPosicion =
        nBusqueda == 3 ? gaCoincidencias3[static_cast<size_t>(nIndice)].posicion : gaCoincidencias1[static_cast<size_t>(nIndice)].posicion;
    const double dSalto =
        nBusqueda == 3 ? gaCoincidencias3[static_cast<size_t>(nIndice)].salto : gaCoincidencias1[static_cast<size_t>(nIndice)].salto;

    // Kept alive while the window is read; the file itself may be closed at any yield.
    const ContenidoFichero texto = gDatosFichero(nFichero);
    // n becomes the modulus of the row reads, so it must be at least 1 and no longer than the
    // file's bytes.
    if (dLongitud < 1 || static_cast<double>(texto->size()) < dLongitud)
      throw ErrorEjecucion(errores::cnLecturaTrasFinal, "Se ha leído más allá del final del archivo");

    const DisposicionPano d = gDisponerPano(dPosicion, dSalto, static_cast<int64_t>(gsBusquedaHebAltSE1.size()));
    sPano.reserve(cnCeldasPano);
    const auto n = static_cast<int64_t>(dLongitud);
    for (int64_t r = 0; r < cnFilasPano; ++r) {
      // Yields before each row; if the file closes meanwhile, the window is dropped and the empty
      // text returned.
      gCederEventos();
      if (!gbFicheroAbierto(nFichero)) {
        bCerrado = true;
        return;
      }
      gLeerFilaPano(texto->data(), n, d, r, sPano);
    }
    nInicio = static_cast<int16_t>(d.celdaInicio);
    nSalto = static_cast<int16_t>(d.pasoCeldas);
  });
  if (!bBien || bCerrado) return "";
  return sPano;
}
