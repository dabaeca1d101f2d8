// The innermost loop of the first search: which skips of one row pass the letter filters.
//
// Each filter is a byte array that holds 0xFF where a letter of the term may stand and 0
// elsewhere, laid out so that, for a fixed row, consecutive skips have consecutive cells. A
// skip is a candidate when all three filters hold 0xFF at it. Many skips are tested at once with
// vectors; the widest kind the processor has is chosen when the program runs.
#pragma once

#include <cstddef>
#include <cstdint>

// Portable runs anywhere; the others are the x86-64 vector kinds, chosen only where present.
enum class NucleoSimd { Portable, Sse2, Avx2, Avx512 };

// Writes, in ascending order, every i in [0, lCuenta) with a[i] & b[i] & c[i] != 0 to pSalida
// (room for lCuenta values) and returns how many. Each array is read up to cnRebaseBarrido - 1
// bytes past its lCuenta-th byte, so its owner keeps that many readable bytes at its end.
using FuncionBarrido = size_t (*)(const uint8_t* a, const uint8_t* b, const uint8_t* c, int64_t lCuenta,
                                  int32_t* pSalida);

constexpr int64_t cnRebaseBarrido = 64;

bool gbNucleoDisponible(NucleoSimd eNucleo);
// The widest kind this processor runs.
NucleoSimd gNucleoPreferido();
// The loop of that kind; a kind this processor lacks gives the preferred one.
FuncionBarrido gFuncionBarrido(NucleoSimd eNucleo);
