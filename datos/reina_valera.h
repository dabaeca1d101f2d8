// The Spanish text of the five books: the Reina-Valera 1909 of the SWORD module
// spaRV1909eb (Debian package sword-text-sparv).
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "datos/versiculo.h"

constexpr const char* csModuloReinaValera = "spaRV1909eb";

// The five books, Genesis 1:1 to Deuteronomy 34:12 in the module's own versification, each
// verse cleaned by gsLimpiarVersiculo; a verse the module leaves empty (merged into its
// neighbour) is kept with an empty text. sCarpetaSword is the library folder that holds
// mods.d (the user's own SWORD folders are not read). Throws std::runtime_error when the
// module is missing.
std::vector<Libro> gLeerReinaValera(const std::string& sCarpetaSword);

// The raw OSIS markup of every verse of the same range, in order, with the module's
// Strong's numbers on its words (<w lemma="strong:H0776">); no render filter is applied.
std::vector<QString> gaReinaValeraOsis(const std::string& sCarpetaSword);
