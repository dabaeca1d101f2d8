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

  // The results grid flxResultados (31 rows x 41 columns, counted from 0): hidden while its
  // cells are set, then shown. Setting a cell makes it the grid's current cell; its text is
  // one letter code, or empty.
  virtual void ocultarRejilla() = 0;
  virtual void mostrarRejilla() = 0;
  virtual void ponerCelda(int16_t nFila, int16_t nColumna, const std::string& sTexto, int32_t lFondo) = 0;
  // The caption of lblDistanciaResultados (UTF-8).
  virtual void ponerDistancia(const std::string& sTexto) = 0;

  // The step-5 word row: the label arrays lblBuscadosEsp5 (Latin, Windows-1252 captions) and
  // lblBuscadosHeb5 (Hebrew codes in display order), whose element 0 is a hidden template, and
  // the separator lblBuscadosSep5. Places in twips inside the step frame; labels size
  // themselves to their captions. Removing an element that does not exist is passed over.
  enum class Fila5 { Latina, Hebrea };
  virtual void quitarEtiqueta5(Fila5 eFila, int16_t nIndice) = 0;
  // Element nIndice made from element 0 (hidden), with its caption and background colour.
  virtual void crearEtiqueta5(Fila5 eFila, int16_t nIndice, const std::string& sTitulo, int32_t lFondo) = 0;
  virtual void colocarEtiqueta5(Fila5 eFila, int16_t nIndice, int32_t lIzquierda) = 0;
  virtual void mostrarEtiqueta5(Fila5 eFila, int16_t nIndice) = 0;
  virtual int32_t izquierdaEtiqueta5(Fila5 eFila, int16_t nIndice) = 0;
  // Left + width.
  virtual int32_t derechaEtiqueta5(Fila5 eFila, int16_t nIndice) = 0;
  // The separator: caption (shown), place, right edge.
  virtual void ponerSeparador5(const std::string& sTitulo) = 0;
  virtual void colocarSeparador5(int32_t lIzquierda) = 0;
  virtual int32_t derechaSeparador5() = 0;
};

// The window the engines talk to; without one registered, a window that shows nothing.
InterfazPrincipal& gPrincipal();
void gRegistrarPrincipal(InterfazPrincipal* pPrincipal);
