#include "resultados/InterfazPrincipal.h"

namespace {
class PrincipalVacio final : public InterfazPrincipal {
 public:
  void CambiarPaso(int16_t, int16_t) override {}
  void ponerEstado(const std::string&, bool) override {}
  void ponerMaximoProgreso(int16_t, int32_t) override {}
  void ponerValorProgreso(int16_t, int32_t) override {}
  void ponerPorcentaje(int16_t, const std::string&) override {}
  void ponerCoincidencias(int16_t, const std::string&) override {}
  void ponerTiempo(int16_t, const std::string&) override {}
  void detenerTemporizadoresBusqueda() override {}
};

PrincipalVacio gVacio;
InterfazPrincipal* gpPrincipal = nullptr;
}  // namespace

InterfazPrincipal& gPrincipal() { return gpPrincipal ? *gpPrincipal : gVacio; }

void gRegistrarPrincipal(InterfazPrincipal* pPrincipal) { gpPrincipal = pPrincipal; }
