// A main window that records, in order, what the engines asked of it, one line a call:
// "CambiarPaso 2 3", "estado Buscando... 0", "maximo 2 100", "valor 2 7", "porcentaje 2 7 %",
// "coincidencias 2 Coincidencias: 3", "tiempo 2 01 h. 02 m. 05 s.", "temporizadores".
// A test may run code of its own when the wizard is asked to change step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "resultados/InterfazPrincipal.h"

class PrincipalGrabador : public InterfazPrincipal {
 public:
  PrincipalGrabador() { gRegistrarPrincipal(this); }
  ~PrincipalGrabador() override { gRegistrarPrincipal(nullptr); }

  void CambiarPaso(int16_t nDesde, int16_t nHasta) override;
  void ponerEstado(const std::string& sTexto, bool bIcono) override;
  void ponerMaximoProgreso(int16_t nPaso, int32_t lMaximo) override;
  void ponerValorProgreso(int16_t nPaso, int32_t lValor) override;
  void ponerPorcentaje(int16_t nPaso, const std::string& sTexto) override;
  void ponerCoincidencias(int16_t nPaso, const std::string& sTexto) override;
  void ponerTiempo(int16_t nPaso, const std::string& sTexto) override;
  void detenerTemporizadoresBusqueda() override;

  // The recorded lines that start with the prefix.
  std::vector<std::string> lineas(const std::string& sPrefijo) const;
  // The last recorded line that starts with the prefix, or "".
  std::string ultima(const std::string& sPrefijo) const;

  std::vector<std::string> registro;
  std::function<void(int16_t, int16_t)> alCambiarPaso;
};
