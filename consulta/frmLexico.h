// The lexicon window: one page per initial letter.
#pragma once

#include <string>

// Shows the page of sLetra ("A" to "Z" or "Ñ" in UTF-8; lower case is accepted). bDesdeFuera:
// called from another window (the window's own letter list passes false).
void MostrarLexico(const std::string& sLetra, bool bDesdeFuera);
