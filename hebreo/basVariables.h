// All global state of the program, in one place. Hebrew texts are held as 8-bit letter codes
// (0xE0 alef .. 0xFA tav) and Latin texts as Windows-1252 bytes (Ñ is 0xD1); terms and words
// are in display order, the letter text and the letter window in text order.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// A match of the first search: its lowest text position (1-based) and its absolute skip.
struct Coincidencia1 {
  double posicion = 0;
  double salto = 0;
};

// A result of the second search: the first match it was found near, the window cells to
// colour ("-cccc.ww" per letter, ".oo" more in a theme search) and the theme words placed.
struct Coincidencia3 {
  double posicion = 0;
  double salto = 0;
  std::string letras;
  int16_t palabras = 0;
};

// Letter tables.
extern std::string gsLetrasHeb;
extern std::string gsLetrasEsp;
extern std::string gsAlfabetoHebreo;
extern std::string gsEquivalencias;

// Search type and level.
extern int16_t gnTipoBusqueda;
extern double gdDistanciaMaxima;

// Input modes: "L" Latin letters, "J" Hebrew letters, "T" theme (second search only).
extern std::string gsModo1;
extern std::string gsModo3;

// First term.
extern std::string gsBusquedaEsp1;
extern std::string gsBusquedaEspSE1;
extern std::string gsBusquedaHeb1;
extern std::string gsBusquedaHebAlt1;
extern std::string gsBusquedaHebAltSE1;

// Second-search text and its word lists (entries 1 to gnPalabras3).
extern std::string gsBusquedaEsp3;
extern std::string gsBusquedaHeb3;
extern std::string gsBusquedaHebAlt3;
extern std::array<std::string, 11> gsPalabrasEsp3;
extern std::array<std::string, 11> gsPalabrasHeb3;
extern std::array<std::string, 11> gsPalabrasHebAlt3;
extern int16_t gnPalabras3;

// Themes: gsTemas[theme 1..9][group 1][word 1..28][form 1 Spanish, 2 Hebrew, 3 Hebrew altered].
using TablaTemas = std::array<std::array<std::array<std::array<std::string, 4>, 29>, 2>, 10>;
extern TablaTemas gsTemas;
extern std::string gsTema;
extern int16_t gnTema;
extern int16_t gnGrupoTema;

// Results of the two searches (entries 1 to the count; 0 and 10001 unused).
extern std::array<Coincidencia1, 10002> gaCoincidencias1;
extern int16_t gnCoincidencias1;
extern std::array<Coincidencia3, 10002> gaCoincidencias3;
extern int16_t gnCoincidencias3;

// Wizard state.
extern int16_t gnPaso;
extern bool gbAbortar;
extern int16_t gnResultadoActual1;
extern int16_t gnResultadoActual3;

// Number of letters of the letter text, taken at load.
extern double gdLongitudTexto;

// A key other than the back key was just typed into a Hebrew term box.
extern bool gbTeclaPulsada;

// Colours (red + 256 x green + 65536 x blue), set at load: the first term's cells and labels,
// and the words of the second search by number, entries 1 to 10.
extern int32_t glColorTermino;
extern std::array<int32_t, 11> glColores;

// The Bible reader: book 0 to 4, language 0 Hebrew / 1 Spanish, chapter from 0; all three -1
// while the main window fills the reader's lists.
extern int16_t gnLibro;
extern int16_t gnIdiomaLibro;
extern int16_t gnCapituloLibro;

// Slideshow of the search panel: picture on show (1 to 36) and its ticks so far.
extern int16_t gnIlusActual;
extern int16_t gnSegundosIlus;
// Usage clock: its origin (whole seconds of the wall clock, glSegundosReloj) and its failed ticks.
extern double gdInicioUso;
extern int16_t gnErroresTiempoUso;

// Print options: 2 colour / 1 black and white, dots per inch, and whether the dialog was accepted.
extern int16_t gnColorImpresion;
extern int16_t gnResolucionImpresion;
extern bool gbImprimir;

// The letter tables with their fixed contents (the main window's load sets them again).
void gRellenarTablasLetras();

// Puts every global back to the value it has when the program loads.
void gReiniciarVariables();
