/*
 * Defines every global of the program and the reset that gives them their load-time values. A
 * static object in this file calls that reset during static initialisation, so the letter tables
 * are filled before any term can be typed. The letter tables are plain code strings that the
 * Hebrew services search by position. The result arrays and word lists are indexed from 1, as
 * their declarations state.
 */
#include "hebreo/basVariables.h"

std::string gsLetrasHeb;
std::string gsLetrasEsp;
std::string gsAlfabetoHebreo;
std::string gsEquivalencias;
int16_t gnTipoBusqueda;
double gdDistanciaMaxima;
std::string gsModo1;
std::string gsModo3;
std::string gsBusquedaEsp1;
std::string gsBusquedaEspSE1;
std::string gsBusquedaHeb1;
std::string gsBusquedaHebAlt1;
std::string gsBusquedaHebAltSE1;
std::string gsBusquedaEsp3;
std::string gsBusquedaHeb3;
std::string gsBusquedaHebAlt3;
std::array<std::string, 11> gsPalabrasEsp3;
std::array<std::string, 11> gsPalabrasHeb3;
std::array<std::string, 11> gsPalabrasHebAlt3;
int16_t gnPalabras3;
TablaTemas gsTemas;
std::string gsTema;
int16_t gnTema;
int16_t gnGrupoTema;
std::array<Coincidencia1, 10002> gaCoincidencias1;
int16_t gnCoincidencias1;
std::array<Coincidencia3, 10002> gaCoincidencias3;
int16_t gnCoincidencias3;
int16_t gnPaso;
bool gbAbortar;
int16_t gnResultadoActual1;
int16_t gnResultadoActual3;
double gdLongitudTexto;
bool gbTeclaPulsada;
int32_t glColorTermino;
std::array<int32_t, 11> glColores;
int16_t gnLibro;
int16_t gnIdiomaLibro;
int16_t gnCapituloLibro;
int16_t gnIlusActual;
int16_t gnSegundosIlus;
double gdInicioUso;
int16_t gnErroresTiempoUso;
int16_t gnColorImpresion;
int16_t gnResolucionImpresion;
bool gbImprimir;

namespace {
// The letter tables hold their contents from the start, before any term can be typed.
struct Inicio {
  // gInicio is defined after every global of this file, so those are constructed before its
  // constructor fills them. Placed above them, their own construction would wipe the values it
  // set.
  Inicio() { gReiniciarVariables(); }
} gInicio;
}  // namespace

void gRellenarTablasLetras() {
  // 27 codes in alphabetical order, with each final form placed right after its ordinary form
  // (0xEB then 0xEA).
  gsLetrasHeb =
      "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEB\xEA\xEC\xEE\xED\xF0\xEF\xF1\xF2\xF4\xF3\xF6\xF5\xF7\xF8\xF9\xFA";
  gsLetrasEsp = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xD1";
  // The 22 letters without finals; gsAlterarPalabra's mirroring and wrap-around count on exactly
  // this length.
  gsAlfabetoHebreo = "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEB\xEC\xEE\xF0\xF1\xF2\xF4\xF6\xF7\xF8\xF9\xFA";
  // Five groups separated by "-", each holding an ordinary code, its final code (one lower) and
  // the ordinary code again.
  gsEquivalencias = "\xEB\xEA\xEB-\xEE\xED\xEE-\xF0\xEF\xF0-\xF4\xF3\xF4-\xF6\xF5\xF6";
}

void gReiniciarVariables() {
  gRellenarTablasLetras();
  gnTipoBusqueda = 0;
  // The search level starts at the highest of cdNiveles.
  gdDistanciaMaxima = 10000;
  gsModo1 = "L";
  gsModo3 = "L";
  gsBusquedaEsp1.clear();
  gsBusquedaEspSE1.clear();
  gsBusquedaHeb1.clear();
  gsBusquedaHebAlt1.clear();
  gsBusquedaHebAltSE1.clear();
  gsBusquedaEsp3.clear();
  gsBusquedaHeb3.clear();
  gsBusquedaHebAlt3.clear();
  gsPalabrasEsp3.fill("");
  gsPalabrasHeb3.fill("");
  gsPalabrasHebAlt3.fill("");
  gnPalabras3 = 0;
  for (auto& tema : gsTemas)
    for (auto& grupo : tema)
      for (auto& palabra : grupo) palabra.fill("");
  gsTema.clear();
  gnTema = 0;
  gnGrupoTema = 0;
  // The fill covers all 10002 entries, including the unused 0 and 10001.
  gaCoincidencias1.fill(Coincidencia1{});
  gnCoincidencias1 = 0;
  gaCoincidencias3.fill(Coincidencia3{});
  gnCoincidencias3 = 0;
  gnPaso = 1;
  gbAbortar = false;
  gnResultadoActual1 = 0;
  gnResultadoActual3 = 0;
  gdLongitudTexto = 0;
  glColorTermino = 0;
  glColores.fill(0);
  gbTeclaPulsada = false;
  gnLibro = 0;
  gnIdiomaLibro = 0;
  gnCapituloLibro = 0;
  // The slideshow starts at 1, because pictures are numbered 1 to 36.
  gnIlusActual = 1;
  gnSegundosIlus = 0;
  gdInicioUso = 0;
  gnErroresTiempoUso = 0;
  // 2 means colour printing, 1 black and white.
  gnColorImpresion = 2;
  gnResolucionImpresion = 300;
  gbImprimir = false;
}
