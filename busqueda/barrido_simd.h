// The innermost loop of the first search: which skips of one row pass the letter filters.
//
// Each filter is a bit array, one bit per letter position, set where a letter of the term may
// stand, laid out so that, for a fixed row, consecutive skips have consecutive bits. A skip is
// a candidate when every filter holds a 1 at it. Many skips are tested at once (512 per step
// with AVX-512); the widest kind the processor has is chosen when the program runs.
#pragma once

#include <cstddef>
#include <cstdint>

// Portable runs anywhere; the others are the x86-64 vector kinds, chosen only where present.
enum class NucleoSimd { Portable, Sse2, Avx2, Avx512 };

// One filter as a row reads it: its bits from bit nBit (0 to 7) of the byte at p on, bit i of a
// byte being the byte's value bit i.
struct BitsFiltro {
  const uint8_t* p;
  unsigned nBit;
};

// The filters a scan takes at most.
constexpr int cnMaxFiltros = 7;

// Writes, in ascending order, every i in [0, lCuenta) whose bit is set in all nFiltros filters
// (1 to cnMaxFiltros) to pSalida (room for lCuenta values) and returns how many. Each filter is
// read up to cnRebaseBarrido bytes past the byte of its lCuenta-th bit, so its owner keeps that
// many readable bytes at its end.
using FuncionBarrido = size_t (*)(const BitsFiltro* filtros, int nFiltros, int64_t lCuenta, int32_t* pSalida);

constexpr int64_t cnRebaseBarrido = 136;

// A filter of a later letter of the term: bit m of block r (r from 0 to lPaso - 1, each block
// lPalabrasBloque words long) set where letter number lPaso m + r of the text (1 to lLongitud)
// holds a code the letter accepts (acepta[code]); every other bit of the blocks clear.
using FuncionFiltro = void (*)(const uint8_t* pTexto, int64_t lLongitud, const bool* acepta, int64_t lPaso,
                               uint64_t* pBits, int64_t lPalabrasBloque);

// The functions of the kernels. The tests build the kernels' sources a second time, on
// portable versions of the intrinsics (intrinsecos.h), with ZV_NUCLEOS_SIMDE defined: that
// copy's functions are those of namespace zv_simde, the types shared.
#ifdef ZV_NUCLEOS_SIMDE
#define ZV_NUCLEOS_INICIO namespace zv_simde {
#define ZV_NUCLEOS_FIN }
#else
#define ZV_NUCLEOS_INICIO
#define ZV_NUCLEOS_FIN
#endif

ZV_NUCLEOS_INICIO

bool gbNucleoDisponible(NucleoSimd eNucleo);
// The widest kind this processor runs.
NucleoSimd gNucleoPreferido();
// The loop of that kind (SSE2 processors run the portable one, as fast there on 64-bit words);
// a kind this processor lacks gives the preferred one.
FuncionBarrido gFuncionBarrido(NucleoSimd eNucleo);
// The filter builder of that kind (AVX-512 processors take 64 letters at a time, the others one).
FuncionFiltro gFuncionFiltro(NucleoSimd eNucleo);

ZV_NUCLEOS_FIN
