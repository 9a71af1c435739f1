// The number of bits set in a word, for the bit-parallel kernels and the bounds drawn from
// character bits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korrimel::core::detail {

// std::popcount inline: without a target that has the instruction it is a library call.
inline std::size_t bits_set(std::uint64_t v) {
  v -= (v >> 1) & 0x5555555555555555;
  v = (v & 0x3333333333333333) + ((v >> 2) & 0x3333333333333333);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0F;
  return std::size_t((v * 0x0101010101010101) >> 56);
}

}  // namespace korrimel::core::detail
