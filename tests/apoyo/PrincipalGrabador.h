// A main window that records, in order, what the engines asked of it, one line a call:
// "CambiarPaso 2 3", "estado Buscando... 0", "maximo 2 100", "valor 2 7", "porcentaje 2 7 %",
// "coincidencias 2 Coincidencias: 3", "tiempo 2 01 h. 02 m. 05 s.", "temporizadores",
// "ocultar rejilla", "mostrar rejilla", "distancia ..."; the grid and word row it keeps as state.
// A test may run code of its own when the wizard is asked to change step.
#pragma once

#include <functional>
#include <map>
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
  void ocultarRejilla() override;
  void mostrarRejilla() override;
  void ponerCelda(int16_t nFila, int16_t nColumna, const std::string& sTexto, int32_t lFondo) override;
  void ponerDistancia(const std::string& sTexto) override;
  void quitarEtiqueta5(Fila5 eFila, int16_t nIndice) override;
  void crearEtiqueta5(Fila5 eFila, int16_t nIndice, const std::string& sTitulo, int32_t lFondo) override;
  void colocarEtiqueta5(Fila5 eFila, int16_t nIndice, int32_t lIzquierda) override;
  void mostrarEtiqueta5(Fila5 eFila, int16_t nIndice) override;
  int32_t izquierdaEtiqueta5(Fila5 eFila, int16_t nIndice) override;
  int32_t derechaEtiqueta5(Fila5 eFila, int16_t nIndice) override;
  void ponerSeparador5(const std::string& sTitulo) override;
  void colocarSeparador5(int32_t lIzquierda) override;
  int32_t derechaSeparador5() override;

  // The grid as the drawings left it: text and background of each cell.
  struct Celda {
    std::string texto;
    int32_t fondo = -1;
  };
  Celda rejilla[31][41];
  // The word-row labels that exist, by row and number: caption, background, left, width
  // (a width of 100 twips per caption character stands in for the label's own size).
  struct Etiqueta5 {
    std::string titulo;
    int32_t fondo = 0;
    int32_t izquierda = 0;
    bool visible = false;
  };
  std::map<int, Etiqueta5> etiquetas5[2];
  std::string separador5;
  int32_t izquierdaSeparador5 = 0;

  // The recorded lines that start with the prefix.
  std::vector<std::string> lineas(const std::string& sPrefijo) const;
  // The last recorded line that starts with the prefix, or "".
  std::string ultima(const std::string& sPrefijo) const;

  std::vector<std::string> registro;
  std::function<void(int16_t, int16_t)> alCambiarPaso;
};
