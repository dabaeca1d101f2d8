// Program texts on screen. Hebrew is held as the 8-bit letter codes 0xE0 (alef) to 0xFA (tav)
// in display order: its first character is drawn left-most. Latin texts are Windows-1252.
#pragma once

#include <QString>
#include <string>

// LEFT-TO-RIGHT OVERRIDE and POP DIRECTIONAL FORMATTING: between them Qt draws the letters
// in the stored order instead of reordering right-to-left text.
constexpr char16_t ccInicioIzquierdaADerecha = u'\u202D';
constexpr char16_t ccFinIzquierdaADerecha = u'\u202C';
// LEFT-TO-RIGHT ISOLATE and POP DIRECTIONAL ISOLATE: a label isolates such a text, so that its
// paragraph stays left to right (Qt would otherwise take the Hebrew letters for a right-to-left
// paragraph and lay the spaces around them out on the wrong side).
constexpr char16_t ccInicioAislado = u'\u2066';
constexpr char16_t ccFinAislado = u'\u2069';

// The Unicode character of one letter code (U+05D0 + code - 0xE0); any other byte as in
// Windows-1252.
QChar gcLetraAPantalla(unsigned char cCodigo);
// A text that may hold Hebrew codes, for a label, a grid cell or a text box: every
// character converted, the whole wrapped in the override so it draws in stored order.
QString gsHebreoAPantalla(const std::string& sTexto);
// A Latin text (Windows-1252) as it is shown.
QString gsLatinoAPantalla(const std::string& sTexto);
// Back from the screen: the override and isolate marks dropped, Hebrew letters to their codes, anything
// else to Windows-1252.
std::string gsPantallaAPrograma(const QString& sTexto);
// A UTF-8 text of the program (messages, list items).
inline QString gsUtf8(const std::string& sTexto) { return QString::fromStdString(sTexto); }
