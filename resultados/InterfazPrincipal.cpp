/*
 * Keeps one window for the engines to talk to at all times. gPrincipal hands out the registered
 * window, and while none is registered it hands out a window that ignores every call and measures
 * every edge as 0, so engine code never has to test for a missing window.
 */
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
  void ocultarRejilla() override {}
  void mostrarRejilla() override {}
  void ponerCelda(int16_t, int16_t, const std::string&, int32_t) override {}
  void ponerDistancia(const std::string&) override {}
  void quitarEtiqueta5(Fila5, int16_t) override {}
  void crearEtiqueta5(Fila5, int16_t, const std::string&, int32_t) override {}
  void colocarEtiqueta5(Fila5, int16_t, int32_t) override {}
  void mostrarEtiqueta5(Fila5, int16_t) override {}
  int32_t izquierdaEtiqueta5(Fila5, int16_t) override { return 0; }
  int32_t derechaEtiqueta5(Fila5, int16_t) override { return 0; }
  void ponerSeparador5(const std::string&) override {}
  void colocarSeparador5(int32_t) override {}
  int32_t derechaSeparador5() override { return 0; }
};

// The fallback lives as long as the program does, so the reference gPrincipal returns never
// dangles.
PrincipalVacio gVacio;
InterfazPrincipal* gpPrincipal = nullptr;
}  // namespace

InterfazPrincipal& gPrincipal() { return gpPrincipal ? *gpPrincipal : gVacio; }

// Only stores the pointer: the caller keeps the window alive while it is registered, and passing
// nullptr brings the empty window back.
void gRegistrarPrincipal(InterfazPrincipal* pPrincipal) { gpPrincipal = pPrincipal; }
