/*
 * Implements the recording main window. Calls that report step, status, progress, time or distance
 * each append one text line to registro. Grid cells, word-row labels and the separator are kept as
 * state for the test to inspect instead. lineas and ultima read the log back by prefix.
 * CambiarPaso also updates gnPaso and then runs the test's hook when one is set.
 */
#include "PrincipalGrabador.h"

#include "hebreo/basVariables.h"

namespace {
// Puts a space after the step number so it stands apart from the value that follows: paso(2) +
// "100" gives "2 100".
std::string paso(int16_t n) { return std::to_string(n) + " "; }
}  // namespace

void PrincipalGrabador::CambiarPaso(int16_t nDesde, int16_t nHasta) {
  registro.push_back("CambiarPaso " + paso(nDesde) + std::to_string(nHasta));
  // gnPaso is updated before the hook runs, so a hook that reads it sees the new step.
  gnPaso = nHasta;
  if (alCambiarPaso) alCambiarPaso(nDesde, nHasta);
}
void PrincipalGrabador::ponerEstado(const std::string& sTexto, bool bIcono) {
  // The icon flag is written as 1 or 0 after the text.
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

void PrincipalGrabador::ocultarRejilla() { registro.push_back("ocultar rejilla"); }
void PrincipalGrabador::mostrarRejilla() { registro.push_back("mostrar rejilla"); }
void PrincipalGrabador::ponerCelda(int16_t nFila, int16_t nColumna, const std::string& sTexto, int32_t lFondo) {
  // Cells are stored rather than logged, so a redrawn cell keeps only its last text and
  // background.
  rejilla[nFila][nColumna] = {sTexto, lFondo};
}
void PrincipalGrabador::ponerDistancia(const std::string& sTexto) { registro.push_back("distancia " + sTexto); }

namespace {
// Each caption character counts as 100 twips of width. A 5-character caption placed at left 300
// therefore ends at 800.
constexpr int32_t cnTwipsPorCaracter = 100;
}  // namespace

void PrincipalGrabador::quitarEtiqueta5(Fila5 eFila, int16_t nIndice) {
  // Label 0 of a row is never removed, because crearEtiqueta5 copies its left position into every
  // new label.
  if (nIndice != 0) etiquetas5[static_cast<int>(eFila)].erase(nIndice);
}
void PrincipalGrabador::crearEtiqueta5(Fila5 eFila, int16_t nIndice, const std::string& sTitulo, int32_t lFondo) {
  auto& fila = etiquetas5[static_cast<int>(eFila)];
  // A new label starts hidden at label 0's left. If label 0 does not exist, operator[] creates it
  // with left 0.
  fila[nIndice] = {sTitulo, lFondo, fila[0].izquierda, false};
}
void PrincipalGrabador::colocarEtiqueta5(Fila5 eFila, int16_t nIndice, int32_t lIzquierda) {
  // at() throws std::out_of_range for a label never created, so placing or showing an unknown
  // label fails instead of adding one.
  etiquetas5[static_cast<int>(eFila)].at(nIndice).izquierda = lIzquierda;
}
void PrincipalGrabador::mostrarEtiqueta5(Fila5 eFila, int16_t nIndice) {
  etiquetas5[static_cast<int>(eFila)].at(nIndice).visible = true;
}
int32_t PrincipalGrabador::izquierdaEtiqueta5(Fila5 eFila, int16_t nIndice) {
  // operator[] adds a default entry with left 0 when the label is absent.
  return etiquetas5[static_cast<int>(eFila)][nIndice].izquierda;
}
int32_t PrincipalGrabador::derechaEtiqueta5(Fila5 eFila, int16_t nIndice) {
  const auto& e = etiquetas5[static_cast<int>(eFila)][nIndice];
  return e.izquierda + cnTwipsPorCaracter * static_cast<int32_t>(e.titulo.size());
}
void PrincipalGrabador::ponerSeparador5(const std::string& sTitulo) { separador5 = sTitulo; }
void PrincipalGrabador::colocarSeparador5(int32_t lIzquierda) { izquierdaSeparador5 = lIzquierda; }
int32_t PrincipalGrabador::derechaSeparador5() {
  return izquierdaSeparador5 + cnTwipsPorCaracter * static_cast<int32_t>(separador5.size());
}

std::vector<std::string> PrincipalGrabador::lineas(const std::string& sPrefijo) const {
  std::vector<std::string> r;
  // rfind from position 0 matches only lines that start with sPrefijo. An empty prefix matches
  // every line.
  for (const auto& l : registro)
    if (l.rfind(sPrefijo, 0) == 0) r.push_back(l);
  return r;
}

std::string PrincipalGrabador::ultima(const std::string& sPrefijo) const {
  const auto r = lineas(sPrefijo);
  // An empty string stands for no matching line.
  return r.empty() ? "" : r.back();
}
