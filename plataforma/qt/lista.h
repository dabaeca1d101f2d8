// Drop-down lists whose items are shown whole whatever the installed font, and that a command
// key never searches.
#pragma once

class QApplication;
class QComboBox;

// Widens the list, its left edge staying put, until the closed list shows its longest item
// whole; a list wide enough already keeps its width. Call it once the items are in.
void gAnchoListaAlContenido(QComboBox* pLista);

// A key held with Alt, Ctrl or Meta never acts as a typed letter in a drop-down list of any
// window of the application (Qt's list would jump to the first item starting with the letter,
// Alt+S to the page S of the lexicon); the key goes on to the list's window as any key the list
// leaves. Installed once; later calls do nothing.
void gActivarListasSinTeclasDeOrden(QApplication* pAplicacion);
