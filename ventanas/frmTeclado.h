// The on-screen keyboard: a modal window drawn as a PC keyboard, placed under a term box, whose
// keys write into that box: Latin letters and digits appended to a Latin box, Hebrew letters
// put in front of a Hebrew box's text (display order). Every key changes the box's whole text,
// so the box's own change handling runs as when typing. Esc closes it.
#pragma once

#include <QDialog>
#include <string>

#include "plataforma/qt/matriz_controles.h"

class QFrame;
class QLineEdit;
class QPushButton;

class frmTeclado : public QDialog {
 public:
  explicit frmTeclado(QWidget* pPadre = nullptr);

  // The target box and the kind, "E" (Latin keys) or "H" (Hebrew keys): in kind "H" the letter
  // keys show the Hebrew letter their Latin key types and the digit keys are blank and disabled.
  void Preparar(QLineEdit* pCaja, const std::string& sTipo);

  void cmdTecla_Click(int nIndice);
  void cmdNum_Click(int nIndice);
  void cmdEspacio_Click();
  void cmdBorrar_Click();
  void cmdEsc_Click();

 protected:
  void paintEvent(QPaintEvent* pEvento) override;

 private:
  bool hebreo() const { return m_sTipo == "H"; }
  std::string TextoCaja() const;
  void PonerTextoCaja(const std::string& sTexto);

  QLineEdit* m_pCaja = nullptr;
  std::string m_sTipo = "E";

  QFrame* fraTeclado;
  MatrizControles<QPushButton> cmdTecla;
  MatrizControles<QPushButton> cmdNum;
  MatrizControles<QPushButton> cmdNada;
  QPushButton* cmdEspacio;
  QPushButton* cmdBorrar;
  QPushButton* cmdEsc;
};

// Opens the keyboard for Ctrol, kind sTipo ("E" or "H"), right under the box (kept on the
// screen), and returns when it is closed, the box having the keyboard focus again. A disabled
// box gets no keyboard.
void gMostrarTeclado(QLineEdit* Ctrol, const std::string& sTipo);
