// The lexicon's pages: one rich-text file per initial letter in DATOS/INFO, as the lexicon
// window opens them ("LEXICO_" + letter + ".RTF").
#pragma once

#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "datos/diccionario_strong.h"
#include "datos/lexico.h"

// The 27 letters, in the order of the lexicon window's list (Ñ between N and O).
constexpr int cnPaginasLexico = 27;
extern const char16_t* const caLetrasLexico[cnPaginasLexico];

// The page's file name. Ñ is written as the one character U+00D1, so on disk, where names
// are UTF-8, the name of its page is the bytes "LEXICO_" C3 91 ".RTF".
QString gsFicheroLexico(const QString& sLetra);

// The page of one letter: a heading, a note on what the entries hold and where they come
// from, then one paragraph per entry: the headword in bold, then for each Hebrew word it
// translates the pointed Hebrew (Unicode, reading order, font "Frank Ruehl CLM"), the
// transliteration in italics, the Strong's number and the number of occurrences. A number
// missing from the dictionary shows its number alone. A letter without entries says so.
std::string gsPaginaLexico(const QString& sLetra, const std::vector<EntradaLexico>& entradas,
                           const std::unordered_map<int, LemaHebreo>& diccionario);
