// The stop-search dialog: asked when "&Cancelar" is pressed while a search runs, it offers to
// abort the search, to stop it and show what was found, or to go on. Modal; it closes only
// through its buttons and touches nothing but its own answer.
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

class frmMensajes : public QDialog {
 public:
  // The screen of the search being stopped (2 the first search, 4 the second) and whether it
  // has found anything yet; the dialog loads with the texts and buttons of that screen.
  frmMensajes(int16_t nPantalla, bool bYaHayResultados, QWidget* pPadre = nullptr);

 protected:
  // Esc and the system's close command choose nothing.
  void reject() override;
  void closeEvent(QCloseEvent* pEvento) override;

 private:
  void Form_Load();
  // nResultado = the button's code, then the dialog unloads itself.
  void Responder(int16_t nCodigo);

  int16_t m_nPantalla;
  bool m_bYaHayResultados;
  bool m_bRespondido = false;

  QLabel* imgMensajes;
  QLabel* lblTexto2;
  QLabel* lblTexto4;
  QPushButton* cmdAbortar2;
  QPushButton* cmdDetener2;
  QPushButton* cmdContinuar2;
  QPushButton* cmdAbortar42;
  QPushButton* cmdAbortar41;
  QPushButton* cmdDetener4;
  QPushButton* cmdContinuar4;
};

// Answers of the dialog.
constexpr int16_t cnMensajeAbortar = 1;           // the running search (in step 4, the second process)
constexpr int16_t cnMensajeAbortarTodo = 2;       // everything, back to the first screen (step 4)
constexpr int16_t cnMensajeDetener = 3;           // stop and show what was found so far
constexpr int16_t cnMensajeContinuar = 4;

// Shows the dialog for screen nPantalla (2 or 4) over the active window and returns the code
// of the button pressed.
int16_t gnMostrarMensaje(int16_t nPantalla, bool bYaHayResultados);
