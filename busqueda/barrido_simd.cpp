#include "busqueda/barrido_simd.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "busqueda/intrinsecos.h"

// A filter's bytes are read as whole little-endian words: bit i of byte j is bit 8 j + i.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the filters are read as little-endian words");

// The vectors never cross a call between code of two processor kinds: the templates below are
// always inlined into a function compiled for their kind.
#pragma GCC diagnostic ignored "-Wpsabi"

ZV_NUCLEOS_INICIO

namespace {

// The set bits of a word of hits (bit i for skip d0 + i), the last word cut at lCuenta.
[[gnu::always_inline]] inline void emitir(uint64_t lMascara, int64_t d0, int64_t lCuenta, int32_t* pSalida,
                                          size_t& n) {
  while (lMascara) {
    const int64_t d = d0 + __builtin_ctzll(lMascara);
    if (d >= lCuenta) return;
    pSalida[n++] = static_cast<int32_t>(d);
    lMascara &= lMascara - 1;
  }
}

// Any processor: 64 skips at once in a plain word.
struct Portable {
  using V = uint64_t;
  static constexpr int cnAncho = 64;
  struct Filtro {
    const uint8_t* p;
    unsigned nBit;
    explicit Filtro(const BitsFiltro& f) : p(f.p), nBit(f.nBit) {}
    // 64 bits from bit o on: the word at its byte shifted down by the bit, its top bits taken
    // from the word one byte further.
    V cargar(int64_t o) const {
      uint64_t a, b;
      std::memcpy(&a, p + o / 8, 8);
      std::memcpy(&b, p + o / 8 + 1, 8);
      return a >> nBit | b << (8 - nBit);
    }
  };
  static V y(V a, V b) { return a & b; }
  static void emitirTodo(V m, int64_t o, int64_t lCuenta, int32_t* pSalida, size_t& n) {
    if (__builtin_expect(m != 0, 0)) emitir(m, o, lCuenta, pSalida, n);
  }
};

template <class S, int F>
[[gnu::always_inline]] inline size_t barrer(const BitsFiltro* filtros, int64_t lCuenta, int32_t* pSalida) {
  // Local copies, held in registers over the whole loop.
  typename S::Filtro f0(filtros[0]);
  typename S::Filtro f1(filtros[F > 1 ? 1 : 0]), f2(filtros[F > 2 ? 2 : 0]), f3(filtros[F > 3 ? 3 : 0]),
      f4(filtros[F > 4 ? 4 : 0]), f5(filtros[F > 5 ? 5 : 0]), f6(filtros[F > 6 ? 6 : 0]);
  size_t n = 0;
  for (int64_t o = 0; o < lCuenta; o += S::cnAncho) {
    typename S::V m = f0.cargar(o);
    if constexpr (F > 1) m = S::y(m, f1.cargar(o));
    if constexpr (F > 2) m = S::y(m, f2.cargar(o));
    if constexpr (F > 3) m = S::y(m, f3.cargar(o));
    if constexpr (F > 4) m = S::y(m, f4.cargar(o));
    if constexpr (F > 5) m = S::y(m, f5.cargar(o));
    if constexpr (F > 6) m = S::y(m, f6.cargar(o));
    S::emitirTodo(m, o, lCuenta, pSalida, n);
  }
  return n;
}
static_assert(cnMaxFiltros == 7, "barrer takes seven filters at most");

// The loop fitted to the number of filters, as a plain function compiled for kind S where the
// macro stands.
#define ZV_BARRIDO(S)                                                                                \
  size_t barrer##S(const BitsFiltro* f, int nFiltros, int64_t lCuenta, int32_t* pSalida) {           \
    switch (nFiltros) {                                                                              \
      case 1: return barrer<S, 1>(f, lCuenta, pSalida);                                              \
      case 2: return barrer<S, 2>(f, lCuenta, pSalida);                                              \
      case 3: return barrer<S, 3>(f, lCuenta, pSalida);                                              \
      case 4: return barrer<S, 4>(f, lCuenta, pSalida);                                              \
      case 5: return barrer<S, 5>(f, lCuenta, pSalida);                                              \
      case 6: return barrer<S, 6>(f, lCuenta, pSalida);                                              \
      default: return barrer<S, 7>(f, lCuenta, pSalida);                                             \
    }                                                                                                \
  }

ZV_BARRIDO(Portable)

// Any processor: letter by letter, each block read at its stride.
void filtroPortable(const uint8_t* pTexto, int64_t lLongitud, const bool* acepta, int64_t lPaso, uint64_t* pBits,
                    int64_t lPalabrasBloque) {
  for (int64_t r = 0; r < lPaso; ++r) {
    uint64_t* pBloque = pBits + r * lPalabrasBloque;
    std::fill(pBloque, pBloque + lPalabrasBloque, 0);
    // Letter number k m + r is text byte k m + r - 1; m runs from 0 (1 when r is 0) while
    // that stays inside the text.
    const int64_t mFin = r > lLongitud ? 0 : (lLongitud - r) / lPaso + 1;
    for (int64_t m = r == 0 ? 1 : 0; m < mFin;) {
      const int64_t mTope = std::min(mFin, (m / 64 + 1) * 64);
      uint64_t lPalabra = 0;
      for (const uint8_t* p = pTexto + lPaso * m + r - 1; m < mTope; ++m, p += lPaso)
        lPalabra |= uint64_t{acepta[*p]} << (m % 64);
      pBloque[(m - 1) / 64] = lPalabra;
    }
  }
}

#ifdef ZV_X86
#pragma GCC push_options
ZV_OBJETIVO("avx2")
// x86-64 processors with AVX2: 256 skips at once.
struct Avx2 {
  using V = __m256i;
  static constexpr int cnAncho = 256;
  struct Filtro {
    const uint8_t* p;
    __m128i nAbajo, nArriba;
    explicit Filtro(const BitsFiltro& f)
        : p(f.p),
          nAbajo(_mm_cvtsi32_si128(static_cast<int>(f.nBit))),
          nArriba(_mm_cvtsi32_si128(8 - static_cast<int>(f.nBit))) {}
    // Each 64-bit lane as in the portable loop.
    V cargar(int64_t o) const {
      const V a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + o / 8));
      const V b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + o / 8 + 1));
      return _mm256_or_si256(_mm256_srl_epi64(a, nAbajo), _mm256_sll_epi64(b, nArriba));
    }
  };
  static V y(V a, V b) { return _mm256_and_si256(a, b); }
  static void emitirTodo(V m, int64_t o, int64_t lCuenta, int32_t* pSalida, size_t& n) {
    if (__builtin_expect(_mm256_testz_si256(m, m), 1)) return;
    alignas(32) uint64_t w[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(w), m);
    for (int i = 0; i < 4; ++i) emitir(w[i], o + 64 * i, lCuenta, pSalida, n);
  }
};
ZV_BARRIDO(Avx2)
#pragma GCC pop_options

#pragma GCC push_options
ZV_OBJETIVO("avx512f,avx512bw")
// x86-64 processors with AVX-512: 512 skips at once.
struct Avx512 {
  using V = __m512i;
  static constexpr int cnAncho = 512;
  // Read in order, 512 bits a step: each vector is loaded once, and each lane takes its top
  // bits from the next lane (the next vector's first, for the last lane).
  struct Filtro {
    const uint8_t* p;
    __m128i nAbajo, nArriba;
    V actual;
    explicit Filtro(const BitsFiltro& f)
        : p(f.p),
          nAbajo(_mm_cvtsi32_si128(static_cast<int>(f.nBit))),
          nArriba(_mm_cvtsi32_si128(64 - static_cast<int>(f.nBit))),  // 64: nothing
          actual(_mm512_loadu_si512(f.p)) {}
    // The bits from bit o on, o being 0, 512, 1024... in turn.
    V cargar(int64_t o) {
      const V siguiente = _mm512_loadu_si512(p + o / 8 + 64);
      // The zero-masked forms with every lane kept: the plain ones trip a false warning of
      // the compiler about their undefined source.
      const V vecinos = _mm512_maskz_alignr_epi64(0xFF, siguiente, actual, 1);
      const V bits = _mm512_or_si512(_mm512_maskz_srl_epi64(0xFF, actual, nAbajo),
                                     _mm512_maskz_sll_epi64(0xFF, vecinos, nArriba));
      actual = siguiente;
      return bits;
    }
  };
  static V y(V a, V b) { return _mm512_and_si512(a, b); }
  static void emitirTodo(V m, int64_t o, int64_t lCuenta, int32_t* pSalida, size_t& n) {
    unsigned nCarriles = _mm512_test_epi64_mask(m, m);
    if (__builtin_expect(nCarriles == 0, 1)) return;
    alignas(64) uint64_t w[8];
    _mm512_store_si512(w, m);
    for (; nCarriles != 0; nCarriles &= nCarriles - 1) {
      const int i = __builtin_ctz(nCarriles);
      emitir(w[i], o + 64 * i, lCuenta, pSalida, n);
    }
  }
};
ZV_BARRIDO(Avx512)

// 64 letters at a time: the accepted letters among letter numbers 64 w to 64 w + 63 as one
// word, from which the bits of a block are picked out with pext. More accepted codes than
// a letter and its final form go the portable way.
ZV_OBJETIVO("avx512f,avx512bw,bmi2")
void filtroAvx512(const uint8_t* pTexto, int64_t lLongitud, const bool* acepta, int64_t lPaso, uint64_t* pBits,
                  int64_t lPalabrasBloque) {
  constexpr int cnMaxCodigos = 4;
  __m512i codigos[cnMaxCodigos];
  int nCodigos = 0;
  for (int c = 0; c < 256; ++c) {
    if (!acepta[c]) continue;
    if (nCodigos == cnMaxCodigos) return filtroPortable(pTexto, lLongitud, acepta, lPaso, pBits, lPalabrasBloque);
    codigos[nCodigos++] = _mm512_set1_epi8(static_cast<char>(c));
  }
  // Positions q, q + k, ... of a word, for each first q below k.
  uint64_t mascaras[cnMaxFiltros + 1];
  for (int64_t q = 0; q < lPaso; ++q) {
    mascaras[q] = 0;
    for (int64_t j = q; j < 64; j += lPaso) mascaras[q] |= uint64_t{1} << j;
  }
  const int64_t nPalabras = lLongitud / 64 + 1;  // letter numbers 0 to lLongitud
  for (int64_t r = 0; r < lPaso; ++r) {
    uint64_t* pBloque = pBits + r * lPalabrasBloque;
    uint64_t* pSalida = pBloque;
    uint64_t lAcumulado = 0;
    int nLlenos = 0;
    // The first letter number of block r in word w is 64 w + q.
    const int64_t lSalto64 = 64 % lPaso;
    for (int64_t w = 0, q = r; w < nPalabras; ++w, q = q >= lSalto64 ? q - lSalto64 : q - lSalto64 + lPaso) {
      // Letter number 64 w + j is text byte 64 w + j - 1, read only for 1 to lLongitud.
      const int64_t lPrimera = 64 * w;
      __mmask64 kDentro = ~__mmask64{0};
      if (lPrimera == 0) kDentro &= ~__mmask64{1};
      if (lLongitud - lPrimera < 63) kDentro &= (__mmask64{1} << (lLongitud - lPrimera + 1)) - 1;
      const __m512i x = _mm512_maskz_loadu_epi8(kDentro, pTexto + lPrimera - 1);
      uint64_t lLetras = 0;
      for (int i = 0; i < nCodigos; ++i) lLetras |= _mm512_mask_cmpeq_epi8_mask(kDentro, x, codigos[i]);
      const uint64_t lBits = _pext_u64(lLetras, mascaras[q]);
      const int nBits = __builtin_popcountll(mascaras[q]);
      lAcumulado |= lBits << nLlenos;
      if (nLlenos + nBits >= 64) {
        *pSalida++ = lAcumulado;
        lAcumulado = nLlenos == 0 ? 0 : lBits >> (64 - nLlenos);
        nLlenos += nBits - 64;
      } else {
        nLlenos += nBits;
      }
    }
    if (nLlenos > 0) *pSalida++ = lAcumulado;
    std::fill(pSalida, pBloque + lPalabrasBloque, 0);
  }
}
#pragma GCC pop_options
#endif

}  // namespace

FuncionFiltro gFuncionFiltro(NucleoSimd eNucleo) {
  if (!gbNucleoDisponible(eNucleo)) eNucleo = gNucleoPreferido();
#ifdef ZV_X86
  if (eNucleo == NucleoSimd::Avx512) return filtroAvx512;
#endif
  return filtroPortable;
}

bool gbNucleoDisponible(NucleoSimd eNucleo) {
  switch (eNucleo) {
    case NucleoSimd::Portable:
      return true;
#ifdef ZV_X86
    case NucleoSimd::Sse2:
      return true;
    case NucleoSimd::Avx2:
      return ZV_CPU_TIENE("avx2");
    case NucleoSimd::Avx512:
      return ZV_CPU_TIENE("avx512f") && ZV_CPU_TIENE("avx512bw") && ZV_CPU_TIENE("bmi2");
#endif
    default:
      return false;
  }
}

NucleoSimd gNucleoPreferido() {
  static const NucleoSimd eMejor = [] {
    for (const NucleoSimd e : {NucleoSimd::Avx512, NucleoSimd::Avx2, NucleoSimd::Sse2})
      if (gbNucleoDisponible(e)) return e;
    return NucleoSimd::Portable;
  }();
  return eMejor;
}

FuncionBarrido gFuncionBarrido(NucleoSimd eNucleo) {
  if (!gbNucleoDisponible(eNucleo)) eNucleo = gNucleoPreferido();
  switch (eNucleo) {
#ifdef ZV_X86
    case NucleoSimd::Avx2:
      return barrerAvx2;
    case NucleoSimd::Avx512:
      return barrerAvx512;
#endif
    default:
      return barrerPortable;
  }
}

ZV_NUCLEOS_FIN
