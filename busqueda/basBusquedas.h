// The searches of the letter text: the first search for a term at an equal skip, the word
// search inside the letter window around each match, the second search over all matches,
// the second-search word lists and the theme table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// First search of gsBusquedaHebAltSE1 up to the skip gdDistanciaMaxima; fills
// gaCoincidencias1 / gnCoincidencias1 and asks the wizard for the next step.
void gBuscar1();

// Placement of words inside a letter window (1271 letters, rows of 41), on straight lines
// from a lower cell to a higher one. One word: 1 placed at nPos with step nSalto, 0 its
// letters do not occur in order, -1 no placement on a straight line. A list: 1 when every
// word is placed (each also read backwards after a -1), with the entries "-cccc.ww" of their
// letters. A theme: the number of its first words placed, at most 4, with "-cccc.ww.oo".
int16_t gnBuscarUnaPalabraEnPano(const std::string& sPano, const std::string& sPalabra, int16_t& nPos,
                                 int16_t& nSalto);
int16_t gnBuscarPalabrasEnPano(const std::string& sPano, const std::array<std::string, 11>& asPalabras,
                               int16_t nPalabras, std::string& sResultado);
int16_t gnBuscarPalabrasEnPanoTem(const std::string& sPano, int16_t nTemaBuscado, int16_t nGrupo,
                                  std::string& sResultado);

// Second search around every first-search match: of the word list, or of a theme.
void gBuscar3();
void gBuscarTem3();

// Splits the step-3 texts into the three word lists; 1 to 10 words, or 11, -1, -2.
int16_t gnRellenarPalabras(const std::string& sLatino, const std::string& sHebreo,
                           const std::string& sHebreoAlterado, const std::string& sFecha);

// Fills forms 1 and 2 of the theme table gsTemas.
void gRellenarTemas();
// The names of the nine themes (UTF-8), by theme number 1 to 9, in the order of the step-3
// theme list, whose item index is the theme number (item 0, "<Elegir tema>", is the list's own).
extern const char* const csNombresTemas[10];
