// Qt's own texts (the text boxes' context menus, the standard buttons and dialogs) in
// Spanish, from the translation that Qt installs beside its libraries.
#pragma once

class QCoreApplication;

// Loads "qtbase_es" from Qt's translations folder and installs it. False, and Qt's texts stay
// in English, when the translation is not installed.
bool gbTraducirQt(QCoreApplication* pAplicacion);
