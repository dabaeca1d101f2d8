// The print-options dialog: colour or black and white, and the print resolution. It talks to
// the printing only through the print-option globals (gnColorImpresion, gnResolucionImpresion,
// gbImprimir); the choices last until the program ends.
#pragma once

#include <QDialog>

class BotonImagen;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;

class frmImpresora : public QDialog {
 public:
  // Creates the dialog and loads it (Form_Load), ready to be shown modally.
  frmImpresora();

  QFrame* fraFechas;
  QRadioButton* optColor1;
  QRadioButton* optColor2;
  QLabel* lblResoluciones;
  QComboBox* cboResoluciones;
  BotonImagen* cmdAceptar;
  BotonImagen* cmdCancelar;

  void Form_Load();
  void cmdAceptar_Click();
  void cmdCancelar_Click();
};
