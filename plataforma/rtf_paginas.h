// Single-byte code pages of rich-text files: the byte of a \'hh escape or of plain text read
// as the character it stands for in the page the document or its font names.
#pragma once

#include <cstdint>

// The code page a font's \fcharset stands for; 0 when the charset says "the document's page".
int gnPaginaDeJuegoCaracteres(int nJuego);

// The character of the byte in the code page. Windows-1252 and 1255 are built in; the other
// Windows single-byte pages come from Qt's converters; an unknown page reads as 1252. A byte
// the page leaves undefined gives U+FFFD.
char16_t gcCaracterDePagina(int nPagina, uint8_t nByte);
