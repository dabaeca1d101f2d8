// Drop-down lists whose items are shown whole whatever the installed font.
#pragma once

class QComboBox;

// Widens the list, its left edge staying put, until the closed list shows its longest item
// whole; a list wide enough already keeps its width. Call it once the items are in.
void gAnchoListaAlContenido(QComboBox* pLista);
