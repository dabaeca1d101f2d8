// Keys that are commands.
#pragma once

#include <QKeyEvent>

// A key held with Alt, Ctrl or Meta is a command, never a character to type. Ctrl and Alt
// together are how some platforms report AltGr, which does type (the X server reports AltGr
// with neither of them).
inline bool gbTeclaDeOrden(const QKeyEvent& tecla) {
  const Qt::KeyboardModifiers eOrden = tecla.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
  return eOrden != Qt::NoModifier && eOrden != (Qt::AltModifier | Qt::ControlModifier);
}
