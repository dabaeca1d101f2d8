// Driving a modal window from a test: the code runs once the window is open, inside its
// event loop, and is given the active modal window.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

inline void AlAbrirseModal(std::function<void(QWidget*)> fAccion) {
  QTimer::singleShot(0, [fAccion] { fAccion(QApplication::activeModalWidget()); });
}
