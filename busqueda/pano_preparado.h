// A letter window prepared once for all the words placed in it, and the placement itself.
//
// A word of n letters is placed at the lowest first cell whose smallest fitting step puts the
// word on a straight line of the window (see basBusquedas.h). Two ways reach that placement:
//  - first cells in ascending order, each with its second cells in ascending order, until one
//    is accepted: quick for short words, which are usually placed near the top;
//  - every full match at once, both ways read, anchored at the word's rarest letter and with
//    many steps compared at once (barrido_anclas.h), and then the lowest accepted first cell:
//    for long words, which are usually not in the window at all.
// Each word takes the way that costs it less in this window; the result is the same either way.
//
// Pure computation: no yields, no globals, so that other threads can place words too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "busqueda/barrido_anclas.h"

// A word folded (final forms as their ordinary letters) as given and read backwards, once for
// all the windows it is placed in.
struct PalabraPreparada {
  std::string sPalabra;           // the word it was folded from
  std::vector<uint8_t> adelante;  // as given
  std::vector<uint8_t> atras;     // read backwards
  // Folds sPalabra here, in the memory of the last word.
  void preparar(const std::string& s);
};

class PanoPreparado {
 public:
  explicit PanoPreparado(NucleoSimd eNucleo = gNucleoPreferido());
  // With the loops given (the tests' other build of them), alive as long as the window.
  explicit PanoPreparado(const NucleoAnclas& nucleo);
  PanoPreparado(const PanoPreparado&) = delete;
  PanoPreparado& operator=(const PanoPreparado&) = delete;

  // Takes a new window, reading its letters and nothing around them; the memory of the last
  // one is used again. A window of more than 32767
  // letters is the overflow failure of the 16-bit cell numbers.
  void preparar(std::string_view sPano);

  // One word, or the word read backwards: 1 placed (first cell, step; step 0 for one letter),
  // 0 its letters do not occur in the window in their order, -1 they do but no placement
  // lies on a straight line.
  int16_t colocar(const std::string& sPalabra, bool bInvertida, int& nPos, int& nSalto);
  int16_t colocar(const PalabraPreparada& palabra, bool bInvertida, int& nPos, int& nSalto);
  // The word as given, and when that gives -1 the word read backwards. When bExacto is false
  // only 1 or not 1 matters: a word that is not placed may then give 0 or -1.
  int16_t colocarEnAlgunSentido(const std::string& sPalabra, bool bExacto, int& nPos, int& nSalto);
  int16_t colocarEnAlgunSentido(const PalabraPreparada& palabra, bool bExacto, int& nPos, int& nSalto);

  // The word sPalabra folded, kept in place nLugar (0 to 28) from one window to the next and
  // folded again only when another word comes to that place: the words of a list or a theme
  // are folded once per search.
  const PalabraPreparada& palabra(size_t nLugar, const std::string& sPalabra);

  // The work done since the last call, in units of a few nanoseconds.
  uint32_t tomarTrabajo();

 private:
  struct Letra {
    int nCuenta = -1;  // cells that hold it; -1 not yet marked
    int nMapa = 0;     // its bit map in mapas_
    int nLista = -1;   // its cells in ascending order in listas_; -1 not yet listed
  };
  // The letter's cells as a bit map (bit k % 32 of word k / 32 for cell k), marked when first asked.
  const Letra& letra(uint8_t c) {
    const Letra& l = letras_[c];
    if (__builtin_expect(l.nCuenta < 0, 0)) marcar(c);
    return l;
  }
  void marcar(uint8_t c);
  // First cell at or after nDesde that holds c, or 0.
  int siguiente(uint8_t c, int nDesde);
  bool bEnOrden(const uint8_t* w, int n);
  static int nLetras(const PalabraPreparada& p) { return static_cast<int>(p.adelante.size()); }
  // The cells of letter c in ascending order, listed when first asked (nCuenta of them).
  const int16_t* celdas(uint8_t c);
  // First cell at or after nDesde in the bit map m, or 0.
  int celdaDesde(const uint32_t* m, int nDesde) const;
  // What the scan needs about the word, anchored at letter a.
  ConsultaAnclas consulta(const uint8_t* w, int n, int a);
  // The folded word (2 letters or more), first cells in ascending order, each with its second
  // cells in ascending order up to the first full match, which is judged: 1 or -1.
  int16_t colocarPorPares(const uint8_t* w, int n, int& nPos, int& nSalto);
  // Every full match of the folded word, as given and read backwards, into hallazgos_.
  void buscarTodas(const uint8_t* w, int n);
  // The lowest first cell whose smallest step is on a straight line, from full matches.
  static bool bElegir(std::vector<Colocacion>& v, int n, int& nPos, int& nSalto);
  bool bParesConvienen(int n) const;
  // The folded word taken one way, and how often each of its letters occurs in the window
  // into cuentas_ and vecinas_; returns the letters.
  const uint8_t* contar(const PalabraPreparada& palabra, bool bInvertida);
  // The share of the window's cells that hold letter m of the word (-2 to n + 1: 1 past its ends).
  float frecuencia(int m) const { return vecinas_[static_cast<size_t>(m + 2)]; }

  const NucleoAnclas& nucleo_;
  int L_ = 0;
  float fInversaL_ = 0;  // 1 / L, 0 for an empty window
  std::vector<uint8_t> bytes_;  // t, r, t2 and r2 of the window, each with its margins
  TextosPano textos_;
  std::array<Letra, 256> letras_{};
  std::vector<uint8_t> marcadas_;  // the letters marked in this window
  std::vector<uint32_t> mapas_;
  std::vector<int16_t> listas_;
  int nListas_ = 0;  // cells listed in this window
  int nPalabrasMapa_ = 0;
  std::array<PalabraPreparada, 29> palabras_;
  PalabraPreparada suelta_;  // a word placed by itself
  std::vector<int> cuentas_;
  std::vector<float> vecinas_;  // the shares of the letters, with 1 for two places past either end
  float fProductoResto_ = 1;    // the product of the shares of the letters after the first
  std::vector<int> orden_;
  HallazgosAnclas hallazgos_;
  uint32_t nTrabajo_ = 0;
};
