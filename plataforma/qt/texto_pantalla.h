// Program texts on screen. Hebrew is held as the 8-bit letter codes 0xE0 (alef) to 0xFA (tav)
// in display order: its first character is drawn left-most. Latin texts are Windows-1252.
#pragma once

#include <QString>
#include <string>

// LEFT-TO-RIGHT OVERRIDE and POP DIRECTIONAL FORMATTING: between them Qt draws the letters
// in the stored order instead of reordering right-to-left text.
constexpr char16_t ccInicioIzquierdaADerecha = u'\u202D';
constexpr char16_t ccFinIzquierdaADerecha = u'\u202C';

// The Unicode character of one letter code (U+05D0 + code - 0xE0); any other byte as in
// Windows-1252.
QChar gcLetraAPantalla(unsigned char cCodigo);
// A text that may hold Hebrew codes, for a label, a grid cell or a text box: every
// character converted, the whole wrapped in the override so it draws in stored order.
QString gsHebreoAPantalla(const std::string& sTexto);
// A Latin text (Windows-1252) as it is shown.
QString gsLatinoAPantalla(const std::string& sTexto);
// Back from the screen: the override marks dropped, Hebrew letters to their codes, anything
// else to Windows-1252.
std::string gsPantallaAPrograma(const QString& sTexto);
// A UTF-8 text of the program (messages, list items).
inline QString gsUtf8(const std::string& sTexto) { return QString::fromStdString(sTexto); }
