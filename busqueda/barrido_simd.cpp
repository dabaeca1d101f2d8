#include "busqueda/barrido_simd.h"

#include <initializer_list>

#if defined(__x86_64__) || defined(__i386__)
#define ZV_X86 1
#include <immintrin.h>
#endif

namespace {

// The lanes of a hit mask (bit i for skip d0 + i), the last block cut at lCuenta.
[[gnu::always_inline]] inline void emitir(uint64_t lMascara, int64_t d0, int64_t lCuenta, int32_t* pSalida,
                                          size_t& n) {
  while (lMascara) {
    const int64_t d = d0 + __builtin_ctzll(lMascara);
    if (d >= lCuenta) return;
    pSalida[n++] = static_cast<int32_t>(d);
    lMascara &= lMascara - 1;
  }
}

// Any processor: 16 skips at once with the compiler's generic vectors.
size_t barrerPortable(const uint8_t* a, const uint8_t* b, const uint8_t* c, int64_t lCuenta, int32_t* pSalida) {
  typedef uint8_t Bytes __attribute__((vector_size(16)));
  typedef uint64_t Palabras __attribute__((vector_size(16)));
  size_t n = 0;
  for (int64_t d0 = 0; d0 < lCuenta; d0 += 16) {
    Bytes x, y, z;
    __builtin_memcpy(&x, a + d0, 16);
    __builtin_memcpy(&y, b + d0, 16);
    __builtin_memcpy(&z, c + d0, 16);
    const Bytes m = x & y & z;
    const Palabras p = reinterpret_cast<Palabras>(m);
    if (__builtin_expect((p[0] | p[1]) == 0, 1)) continue;
    const int64_t lFin = lCuenta - d0 < 16 ? lCuenta - d0 : 16;
    for (int64_t i = 0; i < lFin; ++i)
      if (m[i]) pSalida[n++] = static_cast<int32_t>(d0 + i);
  }
  return n;
}

#ifdef ZV_X86
// Every x86-64 processor: 16 skips at once.
size_t barrerSse2(const uint8_t* a, const uint8_t* b, const uint8_t* c, int64_t lCuenta, int32_t* pSalida) {
  size_t n = 0;
  for (int64_t d0 = 0; d0 < lCuenta; d0 += 16) {
    const auto x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + d0));
    const auto y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + d0));
    const auto z = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + d0));
    const auto lMascara = static_cast<uint32_t>(_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(x, y), z)));
    if (__builtin_expect(lMascara != 0, 0)) emitir(lMascara, d0, lCuenta, pSalida, n);
  }
  return n;
}

__attribute__((target("avx2"))) size_t barrerAvx2(const uint8_t* a, const uint8_t* b, const uint8_t* c,
                                                  int64_t lCuenta, int32_t* pSalida) {
  size_t n = 0;
  for (int64_t d0 = 0; d0 < lCuenta; d0 += 32) {
    const auto x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + d0));
    const auto y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + d0));
    const auto z = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + d0));
    const auto lMascara = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_and_si256(_mm256_and_si256(x, y), z)));
    if (__builtin_expect(lMascara != 0, 0)) emitir(lMascara, d0, lCuenta, pSalida, n);
  }
  return n;
}

__attribute__((target("avx512f,avx512bw"))) size_t barrerAvx512(const uint8_t* a, const uint8_t* b,
                                                                const uint8_t* c, int64_t lCuenta, int32_t* pSalida) {
  size_t n = 0;
  for (int64_t d0 = 0; d0 < lCuenta; d0 += 64) {
    const auto x = _mm512_loadu_si512(a + d0);
    const auto y = _mm512_loadu_si512(b + d0);
    const auto z = _mm512_loadu_si512(c + d0);
    const uint64_t lMascara = _mm512_test_epi8_mask(_mm512_and_si512(x, y), z);
    if (__builtin_expect(lMascara != 0, 0)) emitir(lMascara, d0, lCuenta, pSalida, n);
  }
  return n;
}
#endif

}  // namespace

bool gbNucleoDisponible(NucleoSimd eNucleo) {
  switch (eNucleo) {
    case NucleoSimd::Portable:
      return true;
#ifdef ZV_X86
    case NucleoSimd::Sse2:
      return true;
    case NucleoSimd::Avx2:
      return __builtin_cpu_supports("avx2");
    case NucleoSimd::Avx512:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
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
    case NucleoSimd::Sse2:
      return barrerSse2;
    case NucleoSimd::Avx2:
      return barrerAvx2;
    case NucleoSimd::Avx512:
      return barrerAvx512;
#endif
    default:
      return barrerPortable;
  }
}
