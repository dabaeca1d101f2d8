// The splash window: the program's first window. After four seconds it opens the help start
// page or the main window, as the settings say, and closes itself.
#pragma once

#include <QWidget>

class QTimer;

class frmPresentacion : public QWidget {
 public:
  frmPresentacion();

  QTimer* Timer1 = nullptr;

 private:
  void Timer1_Timer();
};
