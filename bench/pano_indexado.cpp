#include "pano_indexado.h"

#include <algorithm>

#include "busqueda/colocacion_palabras.h"
#include "busqueda/linea_recta.h"
#include "busqueda/plegado.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/error_ejecucion.h"

namespace {

// Cells are 16-bit numbers.
constexpr size_t cnMaxLongitud = 32767;

// Longest word kept on the stack while it is folded.
constexpr int cnPalabraCorta = 64;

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
    if (d != 0 && gbEnLineaRecta(p1, d, n)) {
      nPos = p1;
      nSalto = d;
      return 1;
    }
    gCederEventos(nPeso + (d != 0 ? static_cast<uint32_t>(n) : 0u));
    if (gbAbortar) return 0;
  }
  return -1;
}

namespace {

// The word as held, and when it is not there in that order, the word read backwards.
int16_t nColocarEnAlgunSentido(const PanoIndexado& pano, const std::string& sPalabra, int& nPos, int& nSalto) {
  int16_t n = pano.colocar(sPalabra, false, nPos, nSalto);
  if (n != 1 && n != 0) n = pano.colocar(sPalabra, true, nPos, nSalto);
  return n;
}

}  // namespace

int16_t gnBuscarPalabrasPorPares(const std::string& sPano, const std::array<std::string, 11>& asPalabras,
                                 int16_t nPalabras, std::string& sResultado) {
  sResultado.clear();
  int16_t nResultado = -1;
  const PanoIndexado pano(sPano);
  for (int16_t i = 1; i <= nPalabras; ++i) {
    gCederEventos();
    if (gbAbortar) break;
    const std::string& sPalabra = asPalabras.at(static_cast<size_t>(i));
    int nPos = 0, nSalto = 0;
    nResultado = nColocarEnAlgunSentido(pano, sPalabra, nPos, nSalto);
    if (nResultado != 1) break;
    gAnadirEntradas(sResultado, sPalabra.size(), nPos, nSalto, i, 0);
  }
  if (nResultado != 1 || gbAbortar) sResultado.clear();
  return nResultado;
}

int16_t gnBuscarTemaPorPares(const std::string& sPano, const std::array<std::array<std::string, 4>, 29>& palabras,
                             std::string& sResultado) {
  sResultado.clear();
  int16_t nHalladas = 0;
  const PanoIndexado pano(sPano);
  for (size_t w = 1; w < palabras.size(); ++w) {
    gCederEventos();
    if (gbAbortar) break;
    const auto& formas = palabras[w];
    if (formas[1].find_first_not_of(' ') == std::string::npos) continue;
    const std::string& sPalabra = formas[3];
    int nPos = 0, nSalto = 0;
    if (nColocarEnAlgunSentido(pano, sPalabra, nPos, nSalto) != 1) continue;
    gAnadirEntradas(sResultado, sPalabra.size(), nPos, nSalto, static_cast<int>(w), nHalladas + 1);
    if (++nHalladas == 4) break;
  }
  if (nHalladas == 0 || gbAbortar) sResultado.clear();
  return nHalladas;
}
