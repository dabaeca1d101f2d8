// A stand-in for the main window as the printed page reads it: the logo, the term and word
// labels of steps 3 and 5, the status panels and the results grid, with the main window's
// object names, captions and fonts. Texts are given as the program holds them (Latin in
// Windows-1252, Hebrew codes in display order).
#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

class RejillaLetras;

class PrincipalSimulada : public QWidget {
 public:
  PrincipalSimulada();

  // The first term in the step-3 row and in the step-5 "Junto a" row.
  void ponerTermino(const std::string& sLatino, const std::string& sHebreo);
  // The step-5 word row: elements 1 to n of lblBuscadosEsp5 and lblBuscadosHeb5, made anew.
  void ponerPalabras(const std::vector<std::string>& asLatinas, const std::vector<std::string>& asHebreas);
  // Status panel 2.
  void ponerEstado(const QString& sTexto);
  // The grid: 1271 letter codes in text order, every cell white.
  void ponerPano(const std::string& sPano);
  // Cell k (1 to 1271) takes a background.
  void colorearCelda(int nCelda, const QColor& cFondo);

  QLabel* etiqueta(const char* sNombre) const;

  RejillaLetras* flxResultados;

 private:
  QLabel* crearEtiqueta(const QString& sNombre, bool bHebrea);
  std::vector<QLabel*> m_aPalabras;
};
