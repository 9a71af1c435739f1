/*
 * Builds per-scalar occurrence masks of a pattern, one 64-bit word per 64-scalar block: ASCII
 * scalars index a dense table, others a sorted deduplicated list found by binary search.
 */
#include "korrimel/core/similarity/details/pattern_bits.h"

#include <algorithm>

#include "similarity/details/kernels.h"

namespace korrimel::core {

using detail::WORD;

PatternBits::PatternBits(std::u32string_view pattern)
    : length_(pattern.size()),
      blocks_(std::max<std::size_t>(1, (pattern.size() + WORD - 1) / WORD)) {
  // The mask of scalar c in block b sits at c * blocks_ + b; blocks_ is at least 1 even for an
  // empty pattern.
  ascii_.assign(128 * blocks_, 0);
  for (char32_t c : pattern) {
    if (c >= 128) other_chars_.push_back(c);
  }
  std::sort(other_chars_.begin(), other_chars_.end());
  other_chars_.erase(std::unique(other_chars_.begin(), other_chars_.end()), other_chars_.end());
  other_bits_.assign(other_chars_.size() * blocks_, 0);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char32_t c = pattern[i];
    // Position 70, for example, sets bit 6 of block 1.
    std::uint64_t bit = std::uint64_t(1) << (i % WORD);
    std::size_t block = i / WORD;
    if (c < 128) {
      ascii_[c * blocks_ + block] |= bit;
    } else {
      std::size_t row = static_cast<std::size_t>(
          std::lower_bound(other_chars_.begin(), other_chars_.end(), c) - other_chars_.begin());
      other_bits_[row * blocks_ + block] |= bit;
    }
  }
}

std::uint64_t PatternBits::get_other(std::size_t block, char32_t c) const {
  auto it = std::lower_bound(other_chars_.begin(), other_chars_.end(), c);
  // A scalar absent from the pattern matches nowhere, so its mask is empty.
  if (it == other_chars_.end() || *it != c) return 0;
  return other_bits_[static_cast<std::size_t>(it - other_chars_.begin()) * blocks_ + block];
}

}  // namespace korrimel::core
