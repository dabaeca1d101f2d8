// The hourglass pointer while a long step runs, back to normal on every way out.
#pragma once

#include <QApplication>

class CursorEspera {
 public:
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};
