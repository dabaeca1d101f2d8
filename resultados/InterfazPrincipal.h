// The main window as the engines see it: the searches and the result drawings reach the
// window only through this interface. The main window implements it; tests use a recorder.
#pragma once

#include <cstdint>
#include <string>

class InterfazPrincipal {
 public:
  virtual ~InterfazPrincipal() = default;

  // The wizard's one step change.
  virtual void CambiarPaso(int16_t nDesde, int16_t nHasta) = 0;
  // Status panel 2: its text (UTF-8) and whether the statistics picture shows beside it.
  virtual void ponerEstado(const std::string& sTexto, bool bIcono) = 0;

  // The progress controls of a search step (2 or 4): prgProgresoN, lblPorcentajeN,
  // lblCoincidenciasN, lblTiempoN.
  virtual void ponerMaximoProgreso(int16_t nPaso, int32_t lMaximo) = 0;
  virtual void ponerValorProgreso(int16_t nPaso, int32_t lValor) = 0;
  virtual void ponerPorcentaje(int16_t nPaso, const std::string& sTexto) = 0;
  virtual void ponerCoincidencias(int16_t nPaso, const std::string& sTexto) = 0;
  virtual void ponerTiempo(int16_t nPaso, const std::string& sTexto) = 0;

  // Switches off the search animation and slideshow timers (tmrBuscandoAnimado, tmrIlus).
  virtual void detenerTemporizadoresBusqueda() = 0;
};

// The window the engines talk to; without one registered, a window that shows nothing.
InterfazPrincipal& gPrincipal();
void gRegistrarPrincipal(InterfazPrincipal* pPrincipal);
