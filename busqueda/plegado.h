// Final forms folded into their ordinary letters, a byte at a time: the placement of words in
// a letter window compares letters so.
#pragma once

#include <array>
#include <cstdint>

namespace plegado {

// Final kaf, mem, nun, pe and tsadi stand one code below their ordinary letters.
constexpr std::array<uint8_t, 256> tabla() {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c);
  for (int c : {0xEA, 0xED, 0xEF, 0xF3, 0xF5}) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c + 1);
  return t;
}

}  // namespace plegado

inline constexpr std::array<uint8_t, 256> kPlegado = plegado::tabla();
