// What the "&Aceptar" buttons of steps 1 and 3 make of the text of the box being typed in,
// apart from the boxes themselves: the term variables, transliterated and altered by the
// search type, and the warning that rejects the term. The main window writes the typed box
// (normalised) first and the other box last, from the variables, shows the warning and
// enables its "&Buscar" when there is none; the command-line tools call the same functions.
#pragma once

#include <string>

// "L" the text is in Latin letters (Windows-1252), "J" in Hebrew letters (display order).
constexpr const char* csModoLatino = "L";
constexpr const char* csModoHebreo = "J";

// Step 1: fills gsBusquedaEsp1, gsBusquedaEspSE1, gsBusquedaHeb1, gsBusquedaHebAlt1 and
// gsBusquedaHebAltSE1 from the typed text (trimmed, and upper-cased when Latin). Returns the
// warning (UTF-8), or the empty text when the term may be searched.
std::string gsTraducirTerminos1(const std::string& sModo, const std::string& sTexto);

// Step 3: fills gsBusquedaEsp3, gsBusquedaHeb3, gsBusquedaHebAlt3 and the word lists, the year
// sFecha ("" when none is chosen) being one more word. gnPalabras3 is the number of words
// when the text may be searched and 0 otherwise. Returns the warning or the empty text.
std::string gsTraducirTerminos3(const std::string& sModo, const std::string& sTexto, const std::string& sFecha);

// The Latin text upper-cased in Windows-1252 (á gives Á, ñ gives Ñ).
std::string gsMayusculas(const std::string& sTexto);

// What a term box keeps of its text after each change. cTipo 'E' (a Latin box): the text
// upper-cased, the digits 1 to 9, A to Z, Ñ and the space kept, the accented vowels folded to
// their plain letter, anything else dropped. 'H' (a Hebrew box): the 27 letter codes and the
// space kept. nCursor (characters before the caret) is moved onto the same place of the kept
// text: when it stood right after character i, it ends after the characters kept up to i.
std::string gsFiltrarCaracteres(const std::string& sTexto, char cTipo, int& nCursor);

// The character a key types into a Hebrew box: a Latin letter, in either case, becomes the
// Hebrew letter at its place of the alphabet (A alef ... Ñ tav); any other stays as it is.
unsigned char gcTeclaEnHebreo(unsigned char cTecla);
