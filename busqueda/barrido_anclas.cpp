#include "busqueda/barrido_anclas.h"

#include <algorithm>

#include "busqueda/linea_recta.h"

#if defined(__x86_64__) || defined(__i386__)
#define ZV_X86 1
#include <immintrin.h>
#endif

// The vectors below never cross a call: every function that handles them is inlined into one
// loop compiled for its processor kind.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

constexpr int cnSinLimite = 1 << 20;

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
  static uint32_t mascara(V m) {
    uint32_t k = 0;
    for (int i = 0; i < cnAncho; ++i) k |= static_cast<uint32_t>(m[i] & 1u) << i;
    return k;
  }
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
  static uint32_t mascara(V m) { return static_cast<uint32_t>(_mm_movemask_epi8(m)); }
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

// 0xFF in the lanes where x holds the letter; with wildcards, also everywhere the letter is
// missing from the word (c = 0xFF).
template <class S, bool bComodines>
[[gnu::always_inline]] inline typename S::V coincide(typename S::V x, typename S::V l, typename S::V c) {
  if constexpr (bComodines) return S::o(S::igual(x, l), c);
  return S::igual(x, l);
}

// The letters outside the vectors: letter m of the word stands in cell q + (m - a) d, with d
// negative for the word read backwards.
[[gnu::always_inline]] inline bool bRestoCoincide(const TextosPano& x, const ConsultaAnclas& c, int q, int d) {
  for (int j = 0; j < c.nOrden; ++j) {
    const int m = c.orden[j];
    if (x.t[q + (m - c.a) * d] != c.w[m]) return false;
  }
  return true;
}

// bComodines: some neighbour a - 2 .. a + 2 is missing from the word (its lanes always match).
template <class S, ModoAnclas eModo, bool bComodines>
[[gnu::always_inline]] inline void barrer(const TextosPano& x, const ConsultaAnclas& c, HallazgosAnclas& h) {
  using V = typename S::V;
  constexpr bool bAtras = eModo == ModoAnclas::Todas;
  const int n = c.n, a = c.a, nDespues = n - 1 - a, L = x.L;

  // The letter each array should hold, for the word as given; read backwards, the letters on
  // the two sides of the anchor change places.
  const auto letra = [&](int m) { return static_cast<uint8_t>(m >= 0 && m < n ? c.w[m] : 0); };
  const auto comodin = [&](int m) { return static_cast<uint8_t>(m >= 0 && m < n ? 0 : 0xFF); };
  const V lT1 = S::repetir(letra(a + 1)), cT1 = S::repetir(comodin(a + 1));
  const V lT2 = S::repetir(letra(a + 2)), cT2 = S::repetir(comodin(a + 2));
  const V lR1 = S::repetir(letra(a - 1)), cR1 = S::repetir(comodin(a - 1));
  const V lR2 = S::repetir(letra(a - 2)), cR2 = S::repetir(comodin(a - 2));

  for (int i = 0; i < c.nAnclas; ++i) {
    const int q = c.anclas[i], k = L + 1 - q;
    // The largest steps that keep the word inside the window, as given and read backwards.
    const int nAdelante = std::min(a > 0 ? (q - 1) / a : cnSinLimite, nDespues > 0 ? (L - q) / nDespues : cnSinLimite);
    const int nAtras =
        bAtras ? std::min(nDespues > 0 ? (q - 1) / nDespues : cnSinLimite, a > 0 ? (L - q) / a : cnSinLimite) : 0;
    const int nMaximo = std::max(nAdelante, nAtras);
    const uint8_t* t1 = x.t + q;
    const uint8_t* t2 = x.t2[q & 1] + (q >> 1);
    const uint8_t* r1 = x.r + k;
    const uint8_t* r2 = x.r2[k & 1] + (k >> 1);

    bool bJuzgada = false;  // PrimeraEnLinea: this first cell has had its one chance
    for (int d0 = 1; d0 <= nMaximo && !bJuzgada; d0 += S::cnAncho) {
      ++h.nVueltas;
      const V x1 = S::cargar(t1 + d0), x2 = S::cargar(t2 + d0);
      V mAdelante = S::y(coincide<S, bComodines>(x1, lT1, cT1), coincide<S, bComodines>(x2, lT2, cT2));
      uint32_t nAtrasHalladas = 0;
      if constexpr (bAtras) {
        const V y1 = S::cargar(r1 + d0), y2 = S::cargar(r2 + d0);
        mAdelante = S::y(mAdelante, S::y(coincide<S, bComodines>(y1, lR1, cR1), coincide<S, bComodines>(y2, lR2, cR2)));
        const V mAtras = S::y(S::y(coincide<S, bComodines>(x1, lR1, cR1), coincide<S, bComodines>(x2, lR2, cR2)),
                              S::y(coincide<S, bComodines>(y1, lT1, cT1), coincide<S, bComodines>(y2, lT2, cT2)));
        nAtrasHalladas = S::mascara(mAtras);
      }
      uint32_t nAdelanteHalladas = S::mascara(mAdelante);
      if (__builtin_expect((nAdelanteHalladas | nAtrasHalladas) == 0, 1)) continue;

      for (; nAdelanteHalladas != 0; nAdelanteHalladas &= nAdelanteHalladas - 1) {
        const int d = d0 + __builtin_ctz(nAdelanteHalladas);
        if (d > nAdelante) break;
        if (!bRestoCoincide(x, c, q, d)) continue;
        if constexpr (eModo == ModoAnclas::PrimeraEnLinea) {
          // Only the smallest full match of a first cell is judged.
          if (gbEnLineaRecta(q, d, n)) {
            h.adelante.push_back({static_cast<int16_t>(q), static_cast<int16_t>(d)});
            return;
          }
          bJuzgada = true;
          break;
        }
        h.adelante.push_back({static_cast<int16_t>(q - a * d), static_cast<int16_t>(d)});
      }
      for (; nAtrasHalladas != 0; nAtrasHalladas &= nAtrasHalladas - 1) {
        const int d = d0 + __builtin_ctz(nAtrasHalladas);
        if (d > nAtras) break;
        if (bRestoCoincide(x, c, q, -d)) h.atras.push_back({static_cast<int16_t>(q - nDespues * d), static_cast<int16_t>(d)});
      }
    }
  }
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
[[gnu::always_inline]] inline void preparar(int L, const uint8_t* t, uint8_t* r, uint8_t* const t2[2],
                                            uint8_t* const r2[2]) {
  constexpr int W = S::cnAncho;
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
  int nCuenta = 0;
  for (int i = 0; i < nPalabras; ++i) {
    uint32_t m = 0;
    for (int j = 0; j < 32; j += S::cnAncho) m |= S::mascara(S::igual(S::cargar(t + 32 * i + j), l)) << j;
    if (i == 0) m &= ~1u;                                   // cell 0 is no cell
    if (i == nPalabras - 1) m &= ~(~0u << (L % 32) << 1);  // nor those past L
    pMapa[i] = m;
    nCuenta += __builtin_popcount(m);
  }
  return nCuenta;
}

// The loop fitted to the query: without wildcards when the anchor has all its neighbours.
template <class S>
[[gnu::always_inline]] inline void barrerSegun(const TextosPano& x, const ConsultaAnclas& c, HallazgosAnclas& h) {
  if (c.eModo == ModoAnclas::PrimeraEnLinea) {
    if (c.n >= 3)
      barrer<S, ModoAnclas::PrimeraEnLinea, false>(x, c, h);
    else
      barrer<S, ModoAnclas::PrimeraEnLinea, true>(x, c, h);
  } else if (c.a >= 2 && c.a <= c.n - 3) {
    barrer<S, ModoAnclas::Todas, false>(x, c, h);
  } else {
    barrer<S, ModoAnclas::Todas, true>(x, c, h);
  }
}

// The loops of one kind as plain functions, compiled for that kind where the macro stands.
#define ZV_NUCLEO_ANCLAS(S)                                                                                 \
  const NucleoAnclas kNucleo##S = {                                                                        \
      [](const TextosPano& x, const ConsultaAnclas& c, HallazgosAnclas& h) { barrerSegun<S>(x, c, h); },    \
      [](int L, const uint8_t* t, uint8_t* r, uint8_t* const t2[2], uint8_t* const r2[2]) {                  \
        preparar<S>(L, t, r, t2, r2);                                                                        \
      },                                                                                                     \
      [](int L, const uint8_t* t, uint8_t c, uint32_t* pMapa) { return marcar<S>(L, t, c, pMapa); }};

ZV_NUCLEO_ANCLAS(Portable)

#ifdef ZV_X86
ZV_NUCLEO_ANCLAS(Sse2)

#pragma GCC push_options
#pragma GCC target("avx2")
// x86-64 processors with AVX2: 32 steps at once.
struct Avx2 {
  using V = __m256i;
  static constexpr int cnAncho = 32;
  static V cargar(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static V repetir(uint8_t c) { return _mm256_set1_epi8(static_cast<char>(c)); }
  static V igual(V x, V y) { return _mm256_cmpeq_epi8(x, y); }
  static V y(V x, V y) { return _mm256_and_si256(x, y); }
  static V o(V x, V y) { return _mm256_or_si256(x, y); }
  static uint32_t mascara(V m) { return static_cast<uint32_t>(_mm256_movemask_epi8(m)); }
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
#endif

}  // namespace

const NucleoAnclas& gNucleoAnclas(NucleoSimd eNucleo) {
  if (!gbNucleoDisponible(eNucleo)) eNucleo = gNucleoPreferido();
  switch (eNucleo) {
#ifdef ZV_X86
    case NucleoSimd::Sse2:
      return kNucleoSse2;
    case NucleoSimd::Avx2:
    case NucleoSimd::Avx512:
      return kNucleoAvx2;
#endif
    default:
      return kNucleoPortable;
  }
}
