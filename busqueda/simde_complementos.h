// The intrinsics the kernels use that SIMDe (as Debian ships it) lacks or gets wrong, for the
// tests' second build of the kernels (busqueda/intrinsecos.h). Each does, lane by lane, what the
// processor's instruction does; a SIMDe that has one of the missing ones keeps its own.
#pragma once

#include <cstdint>

#if !defined(SIMDE_X86_AVX_NATIVE)
// 1 when a and b have no bit in common. SIMDe 0.7.4 answers 1 as soon as one 64-bit half of a
// 128-bit lane has none, which let the AVX2 row scan drop matches.
static inline int zv_mm256_testz_si256(simde__m256i a, simde__m256i b) {
  const simde__m256i_private a_ = simde__m256i_to_private(a), b_ = simde__m256i_to_private(b);
  uint64_t r = 0;
  for (int i = 0; i < 4; ++i) r |= a_.u64[i] & b_.u64[i];
  return r == 0;
}
#undef _mm256_testz_si256
#define _mm256_testz_si256(a, b) zv_mm256_testz_si256(a, b)
#endif

#if !defined(SIMDE_X86_AVX512BW_NATIVE)

typedef simde__mmask64 __mmask64;

// The bytes at p whose bit of k is set, zero for the others, which are not read: the processor
// does not read them either, so a kernel may point masked bytes outside its buffer.
static inline simde__m512i zv_mm512_maskz_loadu_epi8(simde__mmask64 k, const void* p) {
  const uint8_t* pBytes = static_cast<const uint8_t*>(p);
  simde__m512i_private r;
  for (int i = 0; i < 64; ++i) r.u8[i] = (k >> i & 1) ? pBytes[i] : uint8_t{0};
  return simde__m512i_from_private(r);
}
#ifndef _mm512_maskz_loadu_epi8
#define _mm512_maskz_loadu_epi8(k, p) zv_mm512_maskz_loadu_epi8(k, p)
#endif

// Lanes n to n + 7 (n the low three bits of nDesplazamiento) of the 16 lanes of b followed by
// those of a; zero where k is clear.
static inline simde__m512i zv_mm512_maskz_alignr_epi64(simde__mmask8 k, simde__m512i a, simde__m512i b,
                                                       int nDesplazamiento) {
  const simde__m512i_private a_ = simde__m512i_to_private(a), b_ = simde__m512i_to_private(b);
  simde__m512i_private r;
  for (int i = 0; i < 8; ++i) {
    const int j = i + (nDesplazamiento & 7);
    const uint64_t v = j < 8 ? b_.u64[j] : a_.u64[j - 8];
    r.u64[i] = (k >> i & 1) ? v : uint64_t{0};
  }
  return simde__m512i_from_private(r);
}
#ifndef _mm512_maskz_alignr_epi64
#define _mm512_maskz_alignr_epi64(k, a, b, n) zv_mm512_maskz_alignr_epi64(k, a, b, n)
#endif

// Bit i set where byte i of a and byte i of b have no bit in common.
static inline simde__mmask64 zv_mm512_testn_epi8_mask(simde__m512i a, simde__m512i b) {
  const simde__m512i_private a_ = simde__m512i_to_private(a), b_ = simde__m512i_to_private(b);
  simde__mmask64 r = 0;
  for (int i = 0; i < 64; ++i) r |= simde__mmask64{(a_.u8[i] & b_.u8[i]) == 0} << i;
  return r;
}
#ifndef _mm512_testn_epi8_mask
#define _mm512_testn_epi8_mask(a, b) zv_mm512_testn_epi8_mask(a, b)
#endif

#endif

#if !defined(__BMI2__)
// The bits of a where m has its set bits, gathered from bit 0 up in their order.
static inline uint64_t zv_pext_u64(uint64_t a, uint64_t m) {
  uint64_t r = 0;
  for (int n = 0; m != 0; m &= m - 1, ++n) r |= (a >> __builtin_ctzll(m) & 1) << n;
  return r;
}
#ifdef _pext_u64
#undef _pext_u64
#endif
#define _pext_u64(a, m) zv_pext_u64(a, m)
#endif
