// Key preview: a window that sees every key pressed in it before the focused control does.
// The key then goes on to the control as if nothing had looked at it.
#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <functional>

// fAlPulsar runs once for every key press (auto-repeats included) that reaches the window or
// any of its controls, before the control handles it. The preview ends with the window.
void gVistaPreviaTeclas(QWidget* pVentana, std::function<void(const QKeyEvent&)> fAlPulsar);
