// The placement of words in a letter window written as plainly as it is described: forward
// searches of the folded window text, the first full match of each first cell, the
// straight-line rule. No speed, no yields: the reference the engine is checked against.
#pragma once

#include <array>
#include <string>

namespace literal {

// 1 placed (nPos, nSalto), 0 letters not in order, -1 no straight placement.
int colocar(const std::string& sPano, const std::string& sPalabra, int& nPos, int& nSalto);
// Result and entries of a word list (entries 1 to nPalabras of asPalabras).
int colocarLista(const std::string& sPano, const std::array<std::string, 11>& asPalabras, int nPalabras,
                 std::string& sResultado);
// Number of theme words placed and their entries; asEspanol and asAlterada indexed 1 to 28.
int colocarTema(const std::string& sPano, const std::array<std::string, 29>& asEspanol,
                const std::array<std::string, 29>& asAlterada, std::string& sResultado);

}  // namespace literal
