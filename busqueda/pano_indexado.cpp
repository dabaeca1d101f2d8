#include "busqueda/pano_indexado.h"

#include <algorithm>

#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/error_ejecucion.h"

namespace {

// Final kaf, mem, nun, pe and tsadi stand one code below their ordinary letters.
constexpr std::array<uint8_t, 256> tablaPlegado() {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c);
  for (int c : {0xEA, 0xED, 0xEF, 0xF3, 0xF5}) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c + 1);
  return t;
}
constexpr std::array<uint8_t, 256> kPlegado = tablaPlegado();

// Cells are 16-bit numbers.
constexpr size_t cnMaxLongitud = 32767;

// Longest word kept on the stack while it is folded.
constexpr int cnPalabraCorta = 64;

int fila(int p) { return (p - 1) / cnColumnasPano; }
int columna(int p) { return (p - 1) % cnColumnasPano; }

}  // namespace

PanoIndexado::PanoIndexado(const std::string& sPano) {
  if (sPano.size() > cnMaxLongitud) throw ErrorEjecucion(errores::cnDesbordamiento, "Desbordamiento");
  longitud_ = static_cast<int>(sPano.size());
  uint8_t* texto = textoFijo_.data();
  int16_t* celdas = celdasFijas_.data();
  if (sPano.size() > cnCeldasPano) {
    textoLargo_.resize(sPano.size() + 1);
    celdasLargas_.resize(sPano.size());
    texto = textoLargo_.data();
    celdas = celdasLargas_.data();
  }

  // Counting sort of the cells by their folded letter.
  std::array<int32_t, 257> cuenta{};
  texto[0] = 0;
  for (int k = 1; k <= longitud_; ++k) {
    const uint8_t c = kPlegado[static_cast<uint8_t>(sPano[static_cast<size_t>(k - 1)])];
    texto[k] = c;
    ++cuenta[c + 1u];
  }
  for (size_t c = 1; c < cuenta.size(); ++c) cuenta[c] += cuenta[c - 1];
  inicio_ = cuenta;
  for (int k = 1; k <= longitud_; ++k) celdas[cuenta[texto[k]]++] = static_cast<int16_t>(k);

  texto_ = texto;
  celdas_ = celdas;
}

int PanoIndexado::siguiente(uint8_t c, int nDesde) const {
  const int16_t* a = celdas_ + inicio_[c];
  const int16_t* b = celdas_ + inicio_[c + 1u];
  const int16_t* p = std::lower_bound(a, b, nDesde);
  return p == b ? 0 : *p;
}

int16_t PanoIndexado::colocar(const std::string& sPalabra, bool bInvertida, int& nPos, int& nSalto) const {
  const int n = static_cast<int>(sPalabra.size());
  uint8_t corta[cnPalabraCorta];
  std::vector<uint8_t> larga;
  uint8_t* w = corta;
  if (n > cnPalabraCorta) {
    larga.resize(static_cast<size_t>(n));
    w = larga.data();
  }
  for (int m = 0; m < n; ++m) {
    const char c = sPalabra[static_cast<size_t>(bInvertida ? n - 1 - m : m)];
    w[m] = kPlegado[static_cast<uint8_t>(c)];
  }
  return colocarPlegada(w, n, nPos, nSalto);
}

// The rule that keeps a word on one line of the window: it rejects sequences that leave the
// window at its right or left edge and come back in another row. The direction is read from
// the columns of the second and third cells, even for a word of two letters; so near the
// right edge some placements that would fit are rejected too (step 42 from column 38).
bool PanoIndexado::enLineaRecta(int p1, int d, int n) const {
  if (fila(p1) == fila(p1 + (n - 1) * d)) return true;
  const int a = (p1 + d) % cnColumnasPano;
  const int b = (p1 + 2 * d) % cnColumnasPano;
  if (a == b) return true;  // a multiple of 41: down one column
  for (int m = 1; m < n; ++m) {
    const int anterior = columna(p1 + (m - 1) * d);
    const int actual = columna(p1 + m * d);
    if (a < b ? actual < anterior : actual > anterior) return false;
  }
  return true;
}

int16_t PanoIndexado::colocarPlegada(const uint8_t* w, int n, int& nPos, int& nSalto) const {
  // A word without letters has nothing to place.
  if (n == 0) return 0;

  // Ordered presence: each letter at or after the cell of the previous one (the same cell
  // may serve a doubled letter).
  gCederEventos(static_cast<uint32_t>(n));
  if (gbAbortar) return 0;
  for (int m = 0, actual = 1; m < n; ++m) {
    actual = siguiente(w[m], actual);
    if (actual == 0) return 0;
  }

  const int16_t* primeras = celdas_ + inicio_[w[0]];
  const int16_t* finPrimeras = celdas_ + inicio_[w[0] + 1u];
  if (n == 1) {
    nPos = *primeras;
    nSalto = 0;
    return 1;
  }
  const int16_t* segundas = celdas_ + inicio_[w[1]];
  const int16_t* finSegundas = celdas_ + inicio_[w[1] + 1u];

  for (const int16_t* q1 = primeras; q1 != finPrimeras; ++q1) {
    const int p1 = *q1;
    // A word placed from p1 ends at p1 + (n - 1) x step, inside the window: the largest step
    // worth trying. Larger steps give no full match; later first cells have less room.
    const int nPasoMaximo = (longitud_ - p1) / (n - 1);
    if (nPasoMaximo == 0) break;
    // The second cells of p1 start after it; p1 only grows, so does this start.
    while (segundas != finSegundas && *segundas <= p1) ++segundas;
    uint32_t nPeso = 1;
    int d = 0;
    for (const int16_t* q2 = segundas; q2 != finSegundas; ++q2) {
      const int paso = *q2 - p1;
      ++nPeso;
      if (paso > nPasoMaximo) break;
      int m = 2;
      while (m < n && texto_[p1 + m * paso] == w[m]) ++m;
      nPeso += static_cast<uint32_t>(m - 1);
      if (m == n) {
        d = paso;
        break;
      }
    }
    // Only the first full match of p1 is judged; when it is rejected, p1 has no other.
    if (d != 0 && enLineaRecta(p1, d, n)) {
      nPos = p1;
      nSalto = d;
      return 1;
    }
    gCederEventos(nPeso + (d != 0 ? static_cast<uint32_t>(n) : 0u));
    if (gbAbortar) return 0;
  }
  return -1;
}
