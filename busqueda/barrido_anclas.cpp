#include "busqueda/barrido_anclas.h"

#include <algorithm>
#include <array>

#include "busqueda/plegado.h"

#include "busqueda/intrinsecos.h"

// The vectors never cross a call between code of two processor kinds: every template below
// that handles them is always inlined, so it ends up inside a function compiled for its kind,
// and only there are the operations of that kind called. (A template left out of line would
// pass AVX2 vectors to and from code compiled without AVX2: wrong values. The comparisons
// with the plain placement in the tests run every kind and catch it.)
#pragma GCC diagnostic ignored "-Wpsabi"

ZV_NUCLEOS_INICIO

namespace {

constexpr int cnSinLimite = 1 << 20;

// The comparisons of a pass, for kinds whose comparisons give vectors: they are joined as
// vectors and turned into bits once (bit j for lane j). K is what a pass accumulates.
#define ZV_COMPARACIONES_EN_VECTOR                                 \
  using K = V;                                                     \
  static K primera(V x, V l) { return igual(x, l); }               \
  static K ademas(K k, V x, V l) { return y(k, igual(x, l)); }     \
  static uint64_t bits(K k) { return mascara(k); }

// Any processor: 16 steps at once with the compiler's generic vectors.
struct Portable {
  typedef uint8_t V __attribute__((vector_size(16)));
  static constexpr int cnAncho = 16;
  static V cargar(const uint8_t* p) {
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
  }
  static V repetir(uint8_t c) {
    V v;
    for (int i = 0; i < cnAncho; ++i) v[i] = c;
    return v;
  }
  static V igual(V x, V y) { return reinterpret_cast<V>(x == y); }
  static V y(V x, V y) { return x & y; }
  static V o(V x, V y) { return x | y; }
  static V menos(V x, V y) { return x - y; }
  static uint32_t mascara(V m) {
    uint32_t k = 0;
    for (int i = 0; i < cnAncho; ++i) k |= static_cast<uint32_t>(m[i] & 1u) << i;
    return k;
  }
  ZV_COMPARACIONES_EN_VECTOR
  static void guardar(uint8_t* p, V v) { __builtin_memcpy(p, &v, sizeof v); }
  static V invertir(V v) {
    V w;
    for (int i = 0; i < cnAncho; ++i) w[i] = v[cnAncho - 1 - i];
    return w;
  }
  // The even and the odd bytes of x followed by y.
  static void separar(V x, V y, V& pares, V& impares) {
    for (int i = 0; i < cnAncho / 2; ++i) {
      pares[i] = x[2 * i];
      impares[i] = x[2 * i + 1];
      pares[i + cnAncho / 2] = y[2 * i];
      impares[i + cnAncho / 2] = y[2 * i + 1];
    }
  }
};

#ifdef ZV_X86
// Every x86-64 processor: 16 steps at once.
struct Sse2 {
  using V = __m128i;
  static constexpr int cnAncho = 16;
  static V cargar(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static V repetir(uint8_t c) { return _mm_set1_epi8(static_cast<char>(c)); }
  static V igual(V x, V y) { return _mm_cmpeq_epi8(x, y); }
  static V y(V x, V y) { return _mm_and_si128(x, y); }
  static V o(V x, V y) { return _mm_or_si128(x, y); }
  static V menos(V x, V y) { return _mm_sub_epi8(x, y); }
  static uint32_t mascara(V m) { return static_cast<uint32_t>(_mm_movemask_epi8(m)); }
  ZV_COMPARACIONES_EN_VECTOR
  static void guardar(uint8_t* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static V invertir(V v) {
    v = _mm_shuffle_epi32(v, 0x1B);                             // the four quarters
    v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xB1), 0xB1);  // the halves of each quarter
    return _mm_or_si128(_mm_srli_epi16(v, 8), _mm_slli_epi16(v, 8));
  }
  static void separar(V x, V y, V& pares, V& impares) {
    const V bajos = _mm_set1_epi16(0x00FF);
    pares = _mm_packus_epi16(_mm_and_si128(x, bajos), _mm_and_si128(y, bajos));
    impares = _mm_packus_epi16(_mm_srli_epi16(x, 8), _mm_srli_epi16(y, 8));
  }
};
#endif

// The letters outside the vectors: letter m of the word stands in cell q + (m - a) d, with d
// negative for the word read backwards.
[[gnu::always_inline]] inline bool bRestoCoincide(const TextosPano& x, const ConsultaAnclas& c, int q, int d) {
  for (int j = 0; j < c.nOrden; ++j) {
    const int m = c.orden[j];
    if (x.t[q + (m - c.a) * d] != c.w[m]) return false;
  }
  return true;
}

// The lowest n bits (none for n <= 0, all from 64 on), without a branch: it is asked for
// every pass, and whether a limit falls in a pass cannot be foreseen.
[[gnu::always_inline]] inline uint64_t nPrimeros(int n) {
  static constexpr auto tabla = [] {
    std::array<uint64_t, 65> t{};
    for (int i = 1; i <= 64; ++i) t[static_cast<size_t>(i)] = t[static_cast<size_t>(i - 1)] << 1 | 1;
    return t;
  }();
  return tabla[static_cast<size_t>(std::min(std::max(n, 0), 64))];
}

// floor(x / k) for 0 <= x <= 32767 and k >= 1 by one multiplication: with f = 2^32 / k + 1,
// (x f) / 2^32 exceeds x / k by less than x / 2^32, short of the 1 / k that separates x / k
// from the next whole number.
class Divisor {
 public:
  explicit Divisor(int k) : f_(k < 1 ? 0 : k < cnTabla ? tabla()[static_cast<size_t>(k)] : factor(k)) {}
  int entre(int x) const { return static_cast<int>(static_cast<uint64_t>(x) * f_ >> 32); }

 private:
  static constexpr int cnTabla = 64;
  static constexpr uint64_t factor(int k) { return (uint64_t{1} << 32) / static_cast<uint64_t>(k) + 1; }
  static const std::array<uint64_t, cnTabla>& tabla() {
    static const auto t = [] {
      std::array<uint64_t, cnTabla> f{};
      for (int k = 1; k < cnTabla; ++k) f[static_cast<size_t>(k)] = factor(k);
      return f;
    }();
    return t;
  }
  uint64_t f_;
};

// The steps of one pass whose neighbours all match (bit j: step d0 + j), checked letter by
// letter. Kept out of the vector loop, which runs far more often, so that its registers stay
// free for the loop. Steps past a limit were taken off already.
[[gnu::noinline]] void revisar(const TextosPano& x, const ConsultaAnclas& c, int q, int d0, uint64_t nAdelanteHalladas,
                               uint64_t nAtrasHalladas, HallazgosAnclas& h) {
  const int a = c.a, b = c.n - 1 - a;
  for (; nAdelanteHalladas != 0; nAdelanteHalladas &= nAdelanteHalladas - 1) {
    const int d = d0 + __builtin_ctzll(nAdelanteHalladas);
    if (bRestoCoincide(x, c, q, d)) h.adelante.push_back({static_cast<int16_t>(q - a * d), static_cast<int16_t>(d)});
  }
  for (; nAtrasHalladas != 0; nAtrasHalladas &= nAtrasHalladas - 1) {
    const int d = d0 + __builtin_ctzll(nAtrasHalladas);
    if (bRestoCoincide(x, c, q, -d)) h.atras.push_back({static_cast<int16_t>(q - b * d), static_cast<int16_t>(d)});
  }
}

// What stays the same for every anchor cell: the letters a - 2 .. a + 2 around the anchor
// (letter a + j in l[j + 2]), and the divisors by the letters before and after it.
template <class S>
struct Vecinas {
  typename S::V l[5];
  Divisor antes, despues;
  [[gnu::always_inline]] Vecinas(const ConsultaAnclas& c) : antes(c.a), despues(c.n - 1 - c.a) {
    for (int j = -2; j <= 2; ++j) {
      const int m = c.a + j;
      l[j + 2] = S::repetir(m >= 0 && m < c.n ? c.w[m] : 0);
    }
  }
};

// Which steps of the pass from d0 on around anchor cell q keep the compared neighbours (nIzq,
// 0 to 2, before the anchor and nDer after it): bit j for step d0 + j, as given and read
// backwards. Steps past the limits are not taken off here.
template <class S, int nIzq, int nDer>
[[gnu::always_inline]] inline void pasada(const TextosPano& x, const Vecinas<S>& v, int q, int d0, uint64_t& nAdelante,
                                          uint64_t& nAtras) {
  using V = typename S::V;
  // Letter a + j stands in cell q + j d as given and q - j d read backwards: the cells after
  // the anchor are read from t, those before it from r. Both ways need the same four arrays.
  constexpr bool bT1 = nDer >= 1 || nIzq >= 1, bT2 = nDer >= 2 || nIzq >= 2;
  constexpr bool bR1 = bT1, bR2 = bT2;
  const int k = x.L + 1 - q;
  V x1{}, x2{}, y1{}, y2{};
  if constexpr (bT1) x1 = S::cargar(x.t + q + d0);
  if constexpr (bT2) x2 = S::cargar(x.t2[q & 1] + (q >> 1) + d0);
  if constexpr (bR1) y1 = S::cargar(x.r + k + d0);
  if constexpr (bR2) y2 = S::cargar(x.r2[k & 1] + (k >> 1) + d0);
  // As given: letter a + 1 in x1, a + 2 in x2, a - 1 in y1, a - 2 in y2.
  typename S::K mAdelante = S::primera(nDer >= 1 ? x1 : y1, nDer >= 1 ? v.l[3] : v.l[1]);
  if constexpr (nDer >= 2) mAdelante = S::ademas(mAdelante, x2, v.l[4]);
  if constexpr (nIzq >= 1 && nDer >= 1) mAdelante = S::ademas(mAdelante, y1, v.l[1]);
  if constexpr (nIzq >= 2) mAdelante = S::ademas(mAdelante, y2, v.l[0]);
  // Read backwards: the other way round.
  typename S::K mAtras = S::primera(nDer >= 1 ? y1 : x1, nDer >= 1 ? v.l[3] : v.l[1]);
  if constexpr (nDer >= 2) mAtras = S::ademas(mAtras, y2, v.l[4]);
  if constexpr (nIzq >= 1 && nDer >= 1) mAtras = S::ademas(mAtras, x1, v.l[1]);
  if constexpr (nIzq >= 2) mAtras = S::ademas(mAtras, x2, v.l[0]);
  nAdelante = S::bits(mAdelante);
  nAtras = S::bits(mAtras);
}

// The largest steps around anchor cell q that keep the word inside the window, as given and
// read backwards: the a letters before the anchor and the b after it must fit (a >= 1 when
// nIzq >= 1, b >= 1 when nDer >= 1).
template <class S, int nIzq, int nDer>
[[gnu::always_inline]] inline void limites(const TextosPano& x, const Vecinas<S>& v, int q, int& nAdelante, int& nAtras) {
  const auto limite = [&](int nAntes, int nDespues) {
    int nLimite = cnSinLimite;
    if constexpr (nIzq >= 1) nLimite = std::min(nLimite, v.antes.entre(nAntes));
    if constexpr (nDer >= 1) nLimite = std::min(nLimite, v.despues.entre(nDespues));
    return nLimite;
  };
  nAdelante = limite(q - 1, x.L - q);
  nAtras = limite(x.L - q, q - 1);
}

// Every step of one anchor cell q; returns the vector passes made.
template <class S, int nIzq, int nDer>
[[gnu::always_inline]] inline uint32_t nBarrerAncla(const TextosPano& x, const ConsultaAnclas& c,
                                                    const Vecinas<S>& v, int q, HallazgosAnclas& h) {
  int nAdelante = 0, nAtras = 0;
  limites<S, nIzq, nDer>(x, v, q, nAdelante, nAtras);
  const int nMaximo = std::max(nAdelante, nAtras);
  for (int d0 = 1; d0 <= nMaximo; d0 += S::cnAncho) {
    uint64_t nAdelanteHalladas = 0, nAtrasHalladas = 0;
    pasada<S, nIzq, nDer>(x, v, q, d0, nAdelanteHalladas, nAtrasHalladas);
    if (__builtin_expect((nAdelanteHalladas | nAtrasHalladas) == 0, 1)) continue;
    // Steps past a limit would put a letter outside the window.
    revisar(x, c, q, d0, nAdelanteHalladas & nPrimeros(nAdelante - d0 + 1), nAtrasHalladas & nPrimeros(nAtras - d0 + 1),
            h);
  }
  return nMaximo >= 1 ? static_cast<uint32_t>((nMaximo - 1) / S::cnAncho + 1) : 0;
}

// The same scan without a branch the processor cannot foresee: every anchor cell makes the
// nPasadas passes that the farthest-reaching one needs (a word of n letters reaches steps of at
// most (L - 1) / (n - 1)), and the passes with steps left are listed without a branch and
// checked afterwards, where the steps past the anchor cell's own limits are taken off. A loop
// that ended with each anchor cell's own passes, or a branch on each pass's result, would
// mostly pay for the ending or the branch that went the other way. Past its limits a pass
// reads, in the window's arrays, bytes past the text, which are zeros: no letter matches them
// (a word that holds the byte 0 leaves passes that the limits then empty).
template <class S, int nIzq, int nDer>
[[gnu::always_inline]] inline void barrerPorPasadas(const TextosPano& x, const ConsultaAnclas& c, const Vecinas<S>& v,
                                                    int nPasadas, HallazgosAnclas& h) {
  constexpr int W = S::cnAncho;
  const size_t nSitio = static_cast<size_t>(c.nCeldasAnclas) * static_cast<size_t>(nPasadas) + 1;
  if (h.supervivientes.size() < nSitio) h.supervivientes.resize(nSitio);
  SupervivienteAnclas* pSupervivientes = h.supervivientes.data();
  int nSupervivientes = 0;
  for (int j = 0; j < c.nCeldasAnclas; ++j) {
    const int q = c.celdasAnclas[j];
    for (int b = 0, d0 = 1; b < nPasadas; ++b, d0 += W) {
      uint64_t nAdelanteHalladas = 0, nAtrasHalladas = 0;
      pasada<S, nIzq, nDer>(x, v, q, d0, nAdelanteHalladas, nAtrasHalladas);
      pSupervivientes[nSupervivientes] = {nAdelanteHalladas, nAtrasHalladas, q, d0};
      nSupervivientes += (nAdelanteHalladas | nAtrasHalladas) != 0;
    }
  }
  for (int i = 0; i < nSupervivientes; ++i) {
    const SupervivienteAnclas& s = pSupervivientes[i];
    // Steps past a limit would put a letter outside the window.
    int nAdelante = 0, nAtras = 0;
    limites<S, nIzq, nDer>(x, v, s.q, nAdelante, nAtras);
    const uint64_t nAdelanteHalladas = s.nAdelante & nPrimeros(nAdelante - s.d0 + 1);
    const uint64_t nAtrasHalladas = s.nAtras & nPrimeros(nAtras - s.d0 + 1);
    if (nAdelanteHalladas | nAtrasHalladas) revisar(x, c, s.q, s.d0, nAdelanteHalladas, nAtrasHalladas, h);
  }
  h.nVueltas += static_cast<uint32_t>(c.nCeldasAnclas * nPasadas);
}

template <class S, int nIzq, int nDer>
[[gnu::always_inline]] inline void barrer(const TextosPano& xDada, const ConsultaAnclas& cDada, HallazgosAnclas& h) {
  // Local copies: what is written to h could otherwise be taken to change them, and they
  // would be read from memory again for every anchor cell.
  const TextosPano x = xDada;
  const ConsultaAnclas c = cDada;
  const Vecinas<S> v(c);
  const int nPasadas = gnPasadasIguales(S::cnAncho, x.L, c.n);
  if (nPasadas >= 0) return barrerPorPasadas<S, nIzq, nDer>(x, c, v, nPasadas, h);
  uint32_t nVueltas = 0;
  for (int i = 0; i < c.nPalabrasAnclas; ++i)
    for (uint32_t nCeldas = c.anclas[i]; nCeldas != 0; nCeldas &= nCeldas - 1)
      nVueltas += nBarrerAncla<S, nIzq, nDer>(x, c, v, 32 * i + __builtin_ctz(nCeldas), h);
  h.nVueltas += nVueltas;
}

// Every second byte of u, from byte 0 on: u2[0] takes the even ones and u2[1] the odd ones.
template <class S>
[[gnu::always_inline]] inline void cadaSegunda(int L, const uint8_t* u, uint8_t* const u2[2]) {
  constexpr int W = S::cnAncho;
  for (int y = 0; 2 * y <= L; y += W) {
    typename S::V pares, impares;
    S::separar(S::cargar(u + 2 * y), S::cargar(u + 2 * y + W), pares, impares);
    S::guardar(u2[0] + y, pares);
    S::guardar(u2[1] + y, impares);
  }
}

template <class S>
[[gnu::always_inline]] inline void preparar(int L, const uint8_t* sPano, uint8_t* t, uint8_t* r, uint8_t* const t2[2],
                                            uint8_t* const r2[2]) {
  constexpr int W = S::cnAncho;
  // Final kaf, mem, nun, pe and tsadi stand one code below their ordinary letters: where a
  // byte is one of them, the comparison's 0xFF (-1) taken away adds one.
  const typename S::V f1 = S::repetir(0xEA), f2 = S::repetir(0xED), f3 = S::repetir(0xEF), f4 = S::repetir(0xF3),
                      f5 = S::repetir(0xF5);
  int k = 0;
  for (; k + W <= L; k += W) {
    const typename S::V x = S::cargar(sPano + k);
    const typename S::V fin = S::o(S::o(S::o(S::igual(x, f1), S::igual(x, f2)), S::o(S::igual(x, f3), S::igual(x, f4))),
                                   S::igual(x, f5));
    S::guardar(t + 1 + k, S::menos(x, fin));
  }
  for (; k < L; ++k) t[1 + k] = kPlegado[sPano[k]];

  // r[k .. k + W - 1] are t[L + 1 - k] down to t[L + 2 - k - W]; past the text, the zeros
  // before t[1].
  for (int k = 1; k <= L; k += W) S::guardar(r + k, S::invertir(S::cargar(t + L + 2 - k - W)));
  cadaSegunda<S>(L, t, t2);
  cadaSegunda<S>(L, r, r2);
}

template <class S>
[[gnu::always_inline]] inline int marcar(int L, const uint8_t* t, uint8_t c, uint32_t* pMapa) {
  const typename S::V l = S::repetir(c);
  const int nPalabras = L / 32 + 1;
  for (int i = 0; i < nPalabras; ++i) {
    uint32_t m = 0;
    for (int j = 0; j < 32; j += S::cnAncho) m |= S::mascara(S::igual(S::cargar(t + 32 * i + j), l)) << j;
    pMapa[i] = m;
  }
  pMapa[0] &= ~1u;                                       // cell 0 is no cell
  pMapa[nPalabras - 1] &= ~(~0u << (L % 32) << 1);       // nor those past L
  int nCuenta = 0;
  for (int i = 0; i < nPalabras; ++i) nCuenta += __builtin_popcount(pMapa[i]);
  return nCuenta;
}

// Each word of the map writes cnSeguidas cells whatever it holds and moves on by the cells it
// does hold, so that the usual word, which holds few, takes no branch the processor cannot
// foresee. Past its cells a word gives the cells 32 i + 32 and on, from bits set above its
// own: written past its list and overwritten.
inline void listar(int L, const uint32_t* pMapa, int16_t* pLista) {
  constexpr int cnSeguidas = 4;
  static_assert(cnSeguidas <= cnHolguraCeldas, "room past the list");
  const int nPalabras = L / 32 + 1;
  constexpr uint64_t cnRelleno = ((uint64_t{1} << cnSeguidas) - 1) << 32;
  for (int i = 0; i < nPalabras; ++i) {
    uint64_t bits = pMapa[i];
    const int nBits = __builtin_popcount(pMapa[i]);
    bits |= cnRelleno;
    for (int j = 0; j < cnSeguidas; ++j, bits &= bits - 1) pLista[j] = static_cast<int16_t>(32 * i + __builtin_ctzll(bits));
    for (int j = cnSeguidas; j < nBits; ++j, bits &= bits - 1) pLista[j] = static_cast<int16_t>(32 * i + __builtin_ctzll(bits));
    pLista += nBits;
  }
}

// The loop fitted to the query: one for each number of neighbours on each side of the anchor.
template <class S>
[[gnu::always_inline]] inline void barrerSegun(const TextosPano& x, const ConsultaAnclas& c, HallazgosAnclas& h) {
  switch (3 * std::min(c.a, 2) + std::min(c.n - 1 - c.a, 2)) {
    case 1: return barrer<S, 0, 1>(x, c, h);
    case 2: return barrer<S, 0, 2>(x, c, h);
    case 3: return barrer<S, 1, 0>(x, c, h);
    case 4: return barrer<S, 1, 1>(x, c, h);
    case 5: return barrer<S, 1, 2>(x, c, h);
    case 6: return barrer<S, 2, 0>(x, c, h);
    case 7: return barrer<S, 2, 1>(x, c, h);
    default: return barrer<S, 2, 2>(x, c, h);
  }
}

// The loops of one kind as plain functions, compiled for that kind where the macro stands.
#define ZV_NUCLEO_ANCLAS(S)                                                                                 \
  const NucleoAnclas kNucleo##S = {                                                                        \
      S::cnAncho,                                                                                          \
      [](const TextosPano& x, const ConsultaAnclas& c, HallazgosAnclas& h) { barrerSegun<S>(x, c, h); },    \
      [](int L, const uint8_t* s, uint8_t* t, uint8_t* r, uint8_t* const t2[2], uint8_t* const r2[2]) {      \
        preparar<S>(L, s, t, r, t2, r2);                                                                     \
      },                                                                                                     \
      [](int L, const uint8_t* t, uint8_t c, uint32_t* pMapa) { return marcar<S>(L, t, c, pMapa); },         \
      [](int L, const uint32_t* pMapa, int16_t* pLista) { listar(L, pMapa, pLista); }};

ZV_NUCLEO_ANCLAS(Portable)

#ifdef ZV_X86
ZV_NUCLEO_ANCLAS(Sse2)

#pragma GCC push_options
// Every processor with AVX2 counts bits with one instruction too.
ZV_OBJETIVO("avx2,popcnt")
// x86-64 processors with AVX2: 32 steps at once.
struct Avx2 {
  using V = __m256i;
  static constexpr int cnAncho = 32;
  static V cargar(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static V repetir(uint8_t c) { return _mm256_set1_epi8(static_cast<char>(c)); }
  static V igual(V x, V y) { return _mm256_cmpeq_epi8(x, y); }
  static V y(V x, V y) { return _mm256_and_si256(x, y); }
  static V o(V x, V y) { return _mm256_or_si256(x, y); }
  static V menos(V x, V y) { return _mm256_sub_epi8(x, y); }
  static uint32_t mascara(V m) { return static_cast<uint32_t>(_mm256_movemask_epi8(m)); }
  ZV_COMPARACIONES_EN_VECTOR
  static void guardar(uint8_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  static V invertir(V v) {
    const V inversa = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9,
                                       8, 7, 6, 5, 4, 3, 2, 1, 0);
    return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, inversa), 0x4E);
  }
  static void separar(V x, V y, V& pares, V& impares) {
    // The packs work on each half apart: the quarters come out as x0 y0 x1 y1.
    const V bajos = _mm256_set1_epi16(0x00FF);
    pares = _mm256_permute4x64_epi64(_mm256_packus_epi16(_mm256_and_si256(x, bajos), _mm256_and_si256(y, bajos)), 0xD8);
    impares = _mm256_permute4x64_epi64(_mm256_packus_epi16(_mm256_srli_epi16(x, 8), _mm256_srli_epi16(y, 8)), 0xD8);
  }
};

ZV_NUCLEO_ANCLAS(Avx2)
#pragma GCC pop_options

#pragma GCC push_options
ZV_OBJETIVO("avx2,popcnt,avx512f,avx512bw")
// x86-64 processors with AVX-512 (BW): 64 steps at once. The differences of the bytes from
// their letters are gathered with one three-way operation each, and a step matches where
// every difference is zero: one test into a mask per way, where a comparison per letter
// would each take the one unit that writes masks.
struct Avx512 {
  using V = __m512i;
  using K = __m512i;
  static constexpr int cnAncho = 64;
  static constexpr int cnDiferenciaOUnion = 0xBE;  // (a ^ b) | c
  static V cargar(const uint8_t* p) { return _mm512_loadu_si512(p); }
  static V repetir(uint8_t c) { return _mm512_set1_epi8(static_cast<char>(c)); }
  static K primera(V x, V l) { return _mm512_xor_si512(x, l); }
  static K ademas(K k, V x, V l) { return _mm512_ternarylogic_epi32(x, l, k, cnDiferenciaOUnion); }
  static uint64_t bits(K k) { return _mm512_testn_epi8_mask(k, k); }
};

// A letter's map: 64 cells a comparison, straight into a mask.
int marcarAvx512(int L, const uint8_t* t, uint8_t c, uint32_t* pMapa) {
  const __m512i l = _mm512_set1_epi8(static_cast<char>(c));
  const int nPalabras = L / 32 + 1;
  for (int i = 0; i < nPalabras; i += 2) {
    const uint64_t m = _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(t + 32 * i), l);
    pMapa[i] = static_cast<uint32_t>(m);
    if (i + 1 < nPalabras) pMapa[i + 1] = static_cast<uint32_t>(m >> 32);
  }
  pMapa[0] &= ~1u;                                  // cell 0 is no cell
  pMapa[nPalabras - 1] &= ~(~0u << (L % 32) << 1);  // nor those past L
  int nCuenta = 0;
  for (int i = 0; i < nPalabras; ++i) nCuenta += __builtin_popcount(pMapa[i]);
  return nCuenta;
}

// The window is prepared and the cells listed as with AVX2: a small share of the work, done
// once per window.
const NucleoAnclas kNucleoAvx512 = {
    Avx512::cnAncho,
    [](const TextosPano& x, const ConsultaAnclas& c, HallazgosAnclas& h) { barrerSegun<Avx512>(x, c, h); },
    kNucleoAvx2.preparar, marcarAvx512, kNucleoAvx2.listar};
#pragma GCC pop_options
#endif

}  // namespace

const NucleoAnclas& gNucleoAnclas(NucleoSimd eNucleo) {
  if (!gbNucleoDisponible(eNucleo)) eNucleo = gNucleoPreferido();
  switch (eNucleo) {
#ifdef ZV_X86
    case NucleoSimd::Sse2:
      return kNucleoSse2;
    case NucleoSimd::Avx2:
      return kNucleoAvx2;
    case NucleoSimd::Avx512:
      return kNucleoAvx512;
#endif
    default:
      return kNucleoPortable;
  }
}

ZV_NUCLEOS_FIN
