// Keys typed while a mnemonic's click is on its way, for the whole program.
//
// Qt clicks a button about 100 ms after its Alt+letter. Keys typed in between are held, whatever
// the key, mnemonics included, and then go on in the order typed as if typed once the click has
// begun its work: to the window that has the focus then. When the click opens a window (or brings
// one to the front), the held keys and every key typed after them belong to that window: they wait
// until it really has the keyboard (the window system's focus, not only Qt's idea of the active
// window; a window the window manager never gives it gets them after 3 s), and go to the click's
// own window again when the opened one closes first. Whatever the order in which Qt and the
// window system learn of it, the window that has the keyboard once the opened one closes is Qt's
// active window again, so its mnemonics keep working.
//
// A key pressed with Alt never acts again while it is held down: its auto-repeats do nothing (a
// mnemonic held down clicks once). Nor does a key pressed with Ctrl or Meta type when its
// auto-repeats go on after the modifier is released.
#pragma once

class QApplication;

// Starts the watch (once; later calls do nothing). The keys are replayed through Qt's own entry
// for a key handed over by the window system; it is tried once here, on a window of its own. The
// result says whether keys can be held: when the entry does not deliver, none are, and keys act
// at once, as Qt gives them.
bool gbIniciarTeclasRetenidas(QApplication* pAplicacion);
