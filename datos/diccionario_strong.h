// The Hebrew dictionary of Strong as the Open Scriptures Hebrew Lexicon writes it
// (HebrewStrong.xml, package bibledit-data): one <entry id="H776"> per number, its first
// <w xlit="..."> the Hebrew word, pointed, with its transliteration.
#pragma once

#include <QString>
#include <unordered_map>

class QIODevice;

struct LemaHebreo {
  QString sHebreo;           // Unicode Hebrew in reading (logical) order, with its points
  QString sTransliteracion;  // as the dictionary gives it ("ʼerets")
};

// Number -> word. Entries without a Hebrew word are left out. Throws std::runtime_error on
// malformed XML or when no entry is found.
std::unordered_map<int, LemaHebreo> gLeerDiccionarioStrong(QIODevice& dispositivo);
