// Shift+F10 opens the context menu of the control with the focus, as the Menu key does: the
// usual key on keyboards without a Menu key, and the one a user of the program's original
// platform reaches for.
#pragma once

class QApplication;

// Installs the key for every window of the application (once; later calls do nothing).
void gActivarMenuContextualTeclado(QApplication* pAplicacion);
