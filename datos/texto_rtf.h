// Text as it stands inside the rich-text pages the help and lexicon windows show: RTF in the
// Windows-1252 code page (\ansicpg1252, one fallback character after each \uN: \uc1).
#pragma once

#include <QString>
#include <string>

// Escapes a run of text: "\", "{" and "}" get a backslash; the rest of ASCII stands as it
// is; the Latin-1 letters of the code page (á, é, ñ, ü...) become \'hh; any other character
// becomes \uN? with N its UTF-16 unit as a signed 16-bit number, followed by its ASCII base
// letter (ā -> a) or "?" for a reader that does not know \u. Line ends are not expected.
std::string gsTextoRtf(const QString& sTexto);
