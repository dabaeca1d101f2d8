#include "PrincipalGrabador.h"

#include "hebreo/basVariables.h"

namespace {
std::string paso(int16_t n) { return std::to_string(n) + " "; }
}  // namespace

void PrincipalGrabador::CambiarPaso(int16_t nDesde, int16_t nHasta) {
  registro.push_back("CambiarPaso " + paso(nDesde) + std::to_string(nHasta));
  gnPaso = nHasta;
  if (alCambiarPaso) alCambiarPaso(nDesde, nHasta);
}
void PrincipalGrabador::ponerEstado(const std::string& sTexto, bool bIcono) {
  registro.push_back("estado " + sTexto + (bIcono ? " 1" : " 0"));
}
void PrincipalGrabador::ponerMaximoProgreso(int16_t nPaso, int32_t lMaximo) {
  registro.push_back("maximo " + paso(nPaso) + std::to_string(lMaximo));
}
void PrincipalGrabador::ponerValorProgreso(int16_t nPaso, int32_t lValor) {
  registro.push_back("valor " + paso(nPaso) + std::to_string(lValor));
}
void PrincipalGrabador::ponerPorcentaje(int16_t nPaso, const std::string& sTexto) {
  registro.push_back("porcentaje " + paso(nPaso) + sTexto);
}
void PrincipalGrabador::ponerCoincidencias(int16_t nPaso, const std::string& sTexto) {
  registro.push_back("coincidencias " + paso(nPaso) + sTexto);
}
void PrincipalGrabador::ponerTiempo(int16_t nPaso, const std::string& sTexto) {
  registro.push_back("tiempo " + paso(nPaso) + sTexto);
}
void PrincipalGrabador::detenerTemporizadoresBusqueda() { registro.push_back("temporizadores"); }

std::vector<std::string> PrincipalGrabador::lineas(const std::string& sPrefijo) const {
  std::vector<std::string> r;
  for (const auto& l : registro)
    if (l.rfind(sPrefijo, 0) == 0) r.push_back(l);
  return r;
}

std::string PrincipalGrabador::ultima(const std::string& sPrefijo) const {
  const auto r = lineas(sPrefijo);
  return r.empty() ? "" : r.back();
}
