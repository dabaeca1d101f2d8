// The innermost loop of the placement of words in a letter window.
//
// A word of n letters placed with step d has its letter m in cell p1 + m d. Take one of its
// letters, a, as the anchor: around an anchor cell q its other letters stand in the cells
// q + (m - a) d. For consecutive steps, the neighbours of the anchor (m = a - 2 .. a + 2) lie
// in consecutive bytes of four arrays: the window text, the text read backwards, and both
// again taken one cell in two. So many steps are compared at once with vectors, and only the
// rare steps whose neighbours all match are checked letter by letter. The same bytes serve the
// word read backwards, whose neighbours are those of the word mirrored.
#pragma once

#include <cstdint>
#include <vector>

#include "busqueda/barrido_simd.h"

// The prepared window, as the scan reads it. Every array holds zeros past the text and is
// readable up to index 2 L + cnMargenAnclas.
struct TextosPano {
  int L = 0;
  const uint8_t* t = nullptr;  // t[k]: cell k, 1 to L, final forms folded; t[0] = 0
  const uint8_t* r = nullptr;  // r[k] = t[L + 1 - k]
  const uint8_t* t2[2] = {};   // t2[j][y] = t[j + 2 y]
  const uint8_t* r2[2] = {};   // r2[j][y] = r[j + 2 y]
};

constexpr int cnMargenAnclas = 64;

// A placement: the lowest cell of the word and the step between its letters.
struct Colocacion {
  int16_t nPos;
  int16_t nSalto;
};

// What to look for: every full match of a word, as given and read backwards.
struct ConsultaAnclas {
  const uint8_t* w = nullptr;  // the word, final forms folded
  int n = 0;                   // 2 or more letters
  int a = 0;                   // the anchor letter
  // The cells that hold letter a: bit k % 32 of anclas[k / 32] for cell k.
  const uint32_t* anclas = nullptr;
  int nPalabrasAnclas = 0;
  // The same cells in ascending order.
  const int16_t* celdasAnclas = nullptr;
  int nCeldasAnclas = 0;
  const int* orden = nullptr;  // the letters outside a - 2 .. a + 2, in the order they are checked
  int nOrden = 0;
};

// A vector pass of the scan around anchor cell q where some steps kept all the compared
// neighbours: those steps (bit j: step d0 + j), as given and read backwards.
struct SupervivienteAnclas {
  uint64_t nAdelante, nAtras;
  int32_t q, d0;
};

struct HallazgosAnclas {
  std::vector<Colocacion> adelante;  // the word as given
  std::vector<Colocacion> atras;     // the word read backwards
  uint32_t nVueltas = 0;             // vector passes made: the work done
  // Room for the scan, kept from one call to the next so that it is not asked for again.
  std::vector<SupervivienteAnclas> supervivientes;
};

// Words whose anchor cells need at most this many vector passes each are scanned with the
// same passes for every anchor cell.
constexpr int cnMaxPasadasPorAncla = 8;

// The vector loops of one processor kind.
struct NucleoAnclas {
  int nAncho;  // steps compared by one vector pass
  // Appends to h what the query finds; h.nVueltas grows by the passes made.
  void (*barrer)(const TextosPano& x, const ConsultaAnclas& c, HallazgosAnclas& h);
  // Fills t[1] to t[L] with the window sPano, final forms folded, then r, t2 and r2 from t.
  // Every array has cnMargenAnclas zeros before index 1, and t has them after t[L] too; the
  // arrays filled are zeros already.
  void (*preparar)(int L, const uint8_t* sPano, uint8_t* t, uint8_t* r, uint8_t* const t2[2], uint8_t* const r2[2]);
  // Sets bit k % 32 of pMapa[k / 32] where t[k] is c, k = 1 to L, and clears the others of
  // the L / 32 + 1 words; returns how many bits are set. t as for preparar.
  int (*marcar)(int L, const uint8_t* t, uint8_t c, uint32_t* pMapa);
  // Writes the cells of the map pMapa (L / 32 + 1 words) in ascending order to pLista, which
  // has room for cnHolguraCeldas more.
  void (*listar)(int L, const uint32_t* pMapa, int16_t* pLista);
};

constexpr int cnHolguraCeldas = 4;

// The passes of nAncho steps each anchor cell makes in a window of L cells for a word of n
// letters (2 or more) when they are the same for all, else -1.
inline int gnPasadasIguales(int nAncho, int L, int n) {
  const int nPasoMaximo = (L - 1) / (n - 1);  // the farthest any letter of the word reaches
  const int nPasadas = nPasoMaximo >= 1 ? (nPasoMaximo - 1) / nAncho + 1 : 0;
  return nPasadas <= cnMaxPasadasPorAncla ? nPasadas : -1;
}

ZV_NUCLEOS_INICIO
// The loops of that kind; a kind this processor lacks gives the preferred one.
const NucleoAnclas& gNucleoAnclas(NucleoSimd eNucleo);
ZV_NUCLEOS_FIN
