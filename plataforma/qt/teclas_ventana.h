// The keys of a window as a whole: the key preview, and the buttons that Esc and Enter press.
#pragma once

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>
#include <functional>

// Key preview: a window that sees every key pressed in it before the focused control does.
// The key then goes on to the control as if nothing had looked at it.
// fAlPulsar runs once for every key press (auto-repeats included) that reaches the window or
// any of its controls, before the control handles it. The preview ends with the window.
void gVistaPreviaTeclas(QWidget* pVentana, std::function<void(const QKeyEvent&)> fAlPulsar);

// The window's cancel button, the one Esc presses, and its default button, the one Enter
// presses (Enter on a focused push button of the window presses that button instead, default
// button or not). Either may be changed at any time; nullptr takes the role away. A key presses
// the button only when it reaches the window itself: a key that an open popup (a list's items,
// a menu) or the focused control takes is theirs alone, so Esc that closes a list, or Enter that
// picks an item, does nothing more. A hidden or disabled button is not pressed.
// (Keys typed while a mnemonic's click is on its way: teclas_retenidas.h.)
void gPonerBotonCancelar(QWidget* pVentana, QAbstractButton* pBoton);
void gPonerBotonPredeterminado(QWidget* pVentana, QAbstractButton* pBoton);
QAbstractButton* gpBotonCancelar(const QWidget* pVentana);
