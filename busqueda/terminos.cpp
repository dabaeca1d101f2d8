/*
 * Turns what is typed into the term boxes of steps 1 and 3 into the search's term variables, and
 * into the warning that rejects a term. It also filters a box's text after each change. The box
 * text passes through gsFiltrarCaracteres on every change. On acceptance, gsTraducirTerminos1 or
 * gsTraducirTerminos3 fills the Latin, Hebrew and altered Hebrew forms, deriving the other side
 * from the side that was typed. Letters are single Windows-1252 bytes throughout, and upper-casing
 * always comes from gsMayusculas.
 */
#include "busqueda/terminos.h"

#include "busqueda/basBusquedas.h"
#include "plataforma/recortar.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"

namespace {

constexpr const char* csIntroduzca = "Introduzca los términos de búsqueda.";

bool bLatino(const std::string& sModo) { return sModo == csModoLatino; }

}  // namespace

std::string gsMayusculas(const std::string& sTexto) {
  std::string s = sTexto;
  for (char& c : s) {
    // Read as unsigned so that bytes from 0x80 up compare by their code whatever the signedness of
    // char. In Windows-1252 each accented capital sits 0x20 below its small letter, so á (0xE1)
    // gives Á (0xC1) and ñ (0xF1) gives Ñ (0xD1).
    const auto u = static_cast<unsigned char>(c);
    // a-z, and the accented small letters of Windows-1252 but the division sign and ÿ.
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = static_cast<char>(u - 0x20);
  }
  return s;
}

namespace {

// The accented capitals of Windows-1252 that stand for a plain vowel.
char cVocalPlegada(unsigned char u) {
  // Example: "CORAZÓN" typed in a Latin box is kept as "CORAZON". Any other byte gives 0, which
  // cFiltrado reads as dropped. Ñ is kept before this is reached.
  switch (u) {
    case 0xC1: case 0xC2: case 0xC0: case 0xC4: return 'A';  // Á Â À Ä
    case 0xC9: case 0xCB: case 0xCA: case 0xC8: return 'E';  // É Ë Ê È
    case 0xCD: case 0xCF: case 0xCE: case 0xCC: return 'I';  // Í Ï Î Ì
    case 0xD3: case 0xD6: case 0xD4: case 0xD2: return 'O';  // Ó Ö Ô Ò
    case 0xDA: case 0xDC: case 0xDB: case 0xD9: return 'U';  // Ú Ü Û Ù
    default: return 0;
  }
}

// The character kept for c in a box of kind cTipo, or 0 when it is dropped.
char cFiltrado(char c, char cTipo) {
  const auto u = static_cast<unsigned char>(c);
  // The space survives in both kinds of box, so words stay apart until the translators remove
  // spaces with gsQuitarEspacios.
  if (c == ' ') return c;
  // A Hebrew box keeps only the bytes found in gsLetrasHeb. Its text is never upper-cased, since
  // gsFiltrarCaracteres does that only for 'E'.
  if (cTipo == 'H') return gsLetrasHeb.find(c) != std::string::npos ? c : 0;
  // Any kind other than 'H' is filtered as Latin. The digit 0 is not kept.
  if ((c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z') || u == 0xD1) return c;  // 0xD1 Ñ
  return cVocalPlegada(u);
}

}  // namespace

std::string gsFiltrarCaracteres(const std::string& sTexto, char cTipo, int& nCursor) {
  // Upper-casing comes before filtering so that small letters pass the A to Z test. It keeps the
  // length, so index i still lines up with the caret.
  const std::string s = cTipo == 'E' ? gsMayusculas(sTexto) : sTexto;
  std::string sGuardado;
  int nNuevo = nCursor;
  for (size_t i = 0; i < s.size(); ++i) {
    if (const char c = cFiltrado(s[i], cTipo)) sGuardado += c;
    // Example: "a-b" with the caret at 3 gives "AB" and caret 2; with the caret at 2, right after
    // '-', it gives caret 1. A caret at 0 or beyond the text keeps its old value.
    if (static_cast<int>(i) + 1 == nCursor) nNuevo = static_cast<int>(sGuardado.size());
  }
  nCursor = nNuevo;
  return sGuardado;
}

unsigned char gcTeclaEnHebreo(unsigned char cTecla) {
  const std::string sMayuscula = gsMayusculas(std::string(1, static_cast<char>(cTecla)));
  // The upper-cased key is looked up by position in gsLetrasEsp, and the byte at the same position
  // of gsLetrasHeb is returned. A key that is not found, or whose position lies past gsLetrasHeb,
  // comes back unchanged.
  const size_t nLugar = gsLetrasEsp.find(sMayuscula[0]);
  return nLugar == std::string::npos || nLugar >= gsLetrasHeb.size() ? cTecla
                                                                      : static_cast<unsigned char>(gsLetrasHeb[nLugar]);
}

std::string gsTraducirTerminos1(const std::string& sModo, const std::string& sTexto) {
  // Latin mode: the typed text is the source; it is transliterated, then altered by
  // gnTipoBusqueda, and the spaceless forms are taken from the results.
  if (bLatino(sModo)) {
    gsBusquedaEsp1 = gsRecortar(gsMayusculas(sTexto));
    gsBusquedaEspSE1 = gsQuitarEspacios(gsBusquedaEsp1);
    gsBusquedaHeb1 = gsRecortar(gsDeEspanolAHebreo(gsBusquedaEsp1));
    gsBusquedaHebAlt1 = gsAlterarPalabra(gsBusquedaHeb1, gnTipoBusqueda);
    gsBusquedaHebAltSE1 = gsQuitarEspacios(gsBusquedaHebAlt1);
  } else {
    // Hebrew mode reverses the chain: the Spanish form is transliterated back from the trimmed
    // Hebrew, which is never upper-cased.
    gsBusquedaHeb1 = gsRecortar(sTexto);
    gsBusquedaHebAlt1 = gsAlterarPalabra(gsBusquedaHeb1, gnTipoBusqueda);
    gsBusquedaHebAltSE1 = gsQuitarEspacios(gsBusquedaHebAlt1);
    gsBusquedaEsp1 = gsRecortar(gsDeHebreoAEspanol(gsBusquedaHeb1));
    gsBusquedaEspSE1 = gsQuitarEspacios(gsBusquedaEsp1);
  }

  // The checks run on the altered spaceless Hebrew term, the one the search walks. Too long is
  // tested before empty, and the Spanish side is checked only for emptiness.
  if (gsBusquedaHebAltSE1.size() > static_cast<size_t>(cnMaxLetrasTermino))
    return "La longitud de los términos de búsqueda en Hebreo no puede exceder de " +
           std::to_string(cnMaxLetrasTermino) + " caracteres (exceptuando espacios).";
  if (gsBusquedaEspSE1.empty() || gsBusquedaHebAltSE1.empty()) return csIntroduzca;
  if (gsBusquedaHebAltSE1.size() < static_cast<size_t>(cnMinLetrasTermino))
    return "Los términos de búsqueda en Hebreo han de tener, al menos, " + std::to_string(cnMinLetrasTermino) +
           " caracteres (exceptuando espacios).";
  return "";
}

std::string gsTraducirTerminos3(const std::string& sModo, const std::string& sTexto, const std::string& sFecha) {
  // Reset first, so that every early return below leaves 0 words.
  gnPalabras3 = 0;
  if (bLatino(sModo)) {
    gsBusquedaEsp3 = gsRecortar(gsMayusculas(sTexto));
    gsBusquedaHeb3 = gsRecortar(gsDeEspanolAHebreo(gsBusquedaEsp3));
    gsBusquedaHebAlt3 = gsAlterarPalabra(gsBusquedaHeb3, gnTipoBusqueda);
  } else {
    gsBusquedaHeb3 = gsRecortar(sTexto);
    gsBusquedaHebAlt3 = gsAlterarPalabra(gsBusquedaHeb3, gnTipoBusqueda);
    gsBusquedaEsp3 = gsRecortar(gsDeHebreoAEspanol(gsBusquedaHeb3));
  }
  // gnRellenarPalabras signals failure through its result: cnMaxPalabras3 + 1 means too many
  // words, -1 too few letters and -2 too many letters. Any other value is taken as the word count.
  const int16_t n = gnRellenarPalabras(gsBusquedaEsp3, gsBusquedaHeb3, gsBusquedaHebAlt3, sFecha);

  // A year chosen with an empty text ends here: the year's letters are not part of the text.
  if (gsBusquedaHebAlt3.empty()) return csIntroduzca;
  // A chosen year takes one of the word places, so that message allows one word fewer.
  if (n == cnMaxPalabras3 + 1)
    return sFecha.empty() ? "El número de términos de búsqueda no puede exceder de " +
                                std::to_string(cnMaxPalabras3) + "."
                          : "Si elige una fecha, el número de términos de búsqueda no puede exceder de " +
                                std::to_string(cnMaxPalabras3 - 1) + ".";
  if (n == -1)
    return "El número total de letras no puede ser inferior a " + std::to_string(cnMinLetrasPalabras) + ".";
  if (n == -2) return "El número total de letras no puede exceder de " + std::to_string(cnMaxLetrasPalabras) + ".";
  // The count is stored only once every check has passed.
  gnPalabras3 = n;
  return "";
}
