// From a translated phrase to the headword the lexicon lists it under, and the order and
// initial letter of headwords.
#pragma once

#include <QString>

// The phrase without the empty words it starts with, its punctuation and its extra blanks, in
// its own spelling and case ("y la tierra" -> "tierra", "para que señorease" -> "señorease",
// "he aquí" and "estaban sobre" stay). Empty words are articles, prepositions (with "al" and
// "del"), conjunctions and unstressed pronouns; a phrase made of nothing else gives the empty
// text and is left out of the lexicon. Personal pronouns, stressed possessives,
// demonstratives, "tal", "todo", "no", "también", "aun" and "ya" are dropped from the start
// only when a word of another kind remains ("yo saldré" -> "saldré", "toda la tierra" ->
// "tierra", but "yo" stays).
QString gsVocablo(const QString& sFrase);

// The page a headword belongs on: its initial letter in upper case with its accent folded
// ("Á" -> "A", "ü" -> "U"), "Ñ" for ñ; empty when it does not start with a Spanish letter.
QString gsLetraDelVocablo(const QString& sVocablo);

// True when a sorts before b in Spanish alphabetical order: letters compared without their
// accents and case, ñ between n and o, a blank before any letter; ties broken by the accented
// lower-case spelling, then by the exact one.
bool gbVocabloAntes(const QString& a, const QString& b);
// The same order as a text compared code unit by code unit: a < b exactly when
// gsClaveOrden(a) < gsClaveOrden(b). For sorting many headwords.
QString gsClaveOrden(const QString& sVocablo);
