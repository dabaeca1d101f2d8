// The vector intrinsics of the kernels (barrido_simd.cpp and barrido_anclas.cpp), and the two
// ways those sources are built.
//
// The program builds them once, on the processor's own intrinsics: each kind in functions
// compiled for it, the widest this processor runs chosen when the program starts. The tests
// build the very same sources a second time with ZV_NUCLEOS_SIMDE defined: the intrinsics then
// come from SIMDe, portable versions of them, so that every kind runs, and is compared with the
// plain walks, on any processor. That copy lives in namespace zv_simde (barrido_simd.h).
//
// The kernels say through these macros what differs between the builds:
//   ZV_X86                   the x86-64 kinds are built;
//   ZV_CPU_TIENE("avx2")     whether this processor runs a feature;
//   ZV_OBJETIVO("avx2")      what follows, up to the next "#pragma GCC pop_options", is
//                            compiled for that processor kind.
#pragma once

#if defined(ZV_NUCLEOS_SIMDE)
#define SIMDE_ENABLE_NATIVE_ALIASES
#include <simde/x86/avx512.h>

// What the kernels use and this SIMDe lacks: portable versions of our own, beside this file
// and used only by that build.
#include "busqueda/simde_complementos.h"

#define ZV_X86 1
// Every kind runs here, in the code of the processor the tests were built for.
#define ZV_CPU_TIENE(sCaracteristica) true
#define ZV_OBJETIVO(sObjetivo)

#elif defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#define ZV_X86 1
#define ZV_CPU_TIENE(sCaracteristica) __builtin_cpu_supports(sCaracteristica)
#define ZV_PRAGMA(x) _Pragma(#x)
#define ZV_OBJETIVO(sObjetivo) ZV_PRAGMA(GCC target(sObjetivo))
#endif
