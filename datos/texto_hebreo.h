// The Hebrew letter text of one book, read from the OSIS XML of the Open Scriptures
// Hebrew Bible (Westminster Leningrad Codex).
#pragma once

#include <string>

#include "datos/versiculo.h"

class QIODevice;

// The letter code of a Hebrew letter (U+05D0 alef .. U+05EA tav, final forms with their own
// codes), 0 for any other character: points, accents, maqaf, punctuation, slashes.
unsigned char gcCodigoLetra(char16_t cCaracter);

// Every verse of the book with the written consonants (ketiv) of its words. A word is the
// letters of one <w> inside a <verse>; notes (qere readings, alternative accents, remarks)
// are left out whole, and so is everything outside the words (paragraph markers pe and
// samekh, sof pasuq, paseq, the inverted nun). Throws std::runtime_error on malformed XML.
Libro gLeerLibroOsis(QIODevice& dispositivo);

// The letters of the book in text order: the words of its verses without spaces.
std::string gsLetrasDelLibro(const Libro& libro);
