// The per-scalar bit-vectors of a query that the bit-parallel distance kernels run on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korrimel::core {

namespace detail {
// Scalars per block of a PatternBits: the bits of one machine word.
constexpr std::size_t WORD = 64;
}  // namespace detail

// Bit-vectors of a pattern: for each 64-scalar block and each scalar value, the positions where
// the pattern holds it.
class PatternBits {
 public:
  PatternBits() = default;
  explicit PatternBits(std::u32string_view pattern);

  std::size_t length() const { return length_; }
  std::size_t blocks() const { return blocks_; }
  std::uint64_t get(std::size_t block, char32_t c) const {
    if (c < 128) return ascii_[c * blocks_ + block];
    return get_other(block, c);
  }

 private:
  std::uint64_t get_other(std::size_t block, char32_t c) const;

  std::size_t length_ = 0;
  std::size_t blocks_ = 0;
  std::vector<std::uint64_t> ascii_;       // 128 rows of `blocks_` words
  std::vector<char32_t> other_chars_;      // sorted non-ASCII scalars of the pattern
  std::vector<std::uint64_t> other_bits_;  // one row of `blocks_` words per entry above
};

// Defined here so that the metrics building a pattern per call (and the kernels reading its
// non-ASCII rows) inline them.
inline PatternBits::PatternBits(std::u32string_view pattern)
    : length_(pattern.size()),
      blocks_(std::max<std::size_t>(1, (pattern.size() + detail::WORD - 1) / detail::WORD)) {
  ascii_.assign(128 * blocks_, 0);
  for (char32_t c : pattern) {
    if (c >= 128) other_chars_.push_back(c);
  }
  std::sort(other_chars_.begin(), other_chars_.end());
  other_chars_.erase(std::unique(other_chars_.begin(), other_chars_.end()), other_chars_.end());
  other_bits_.assign(other_chars_.size() * blocks_, 0);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char32_t c = pattern[i];
    std::uint64_t bit = std::uint64_t(1) << (i % detail::WORD);
    std::size_t block = i / detail::WORD;
    if (c < 128) {
      ascii_[c * blocks_ + block] |= bit;
    } else {
      std::size_t row = static_cast<std::size_t>(
          std::lower_bound(other_chars_.begin(), other_chars_.end(), c) - other_chars_.begin());
      other_bits_[row * blocks_ + block] |= bit;
    }
  }
}

inline std::uint64_t PatternBits::get_other(std::size_t block, char32_t c) const {
  auto it = std::lower_bound(other_chars_.begin(), other_chars_.end(), c);
  if (it == other_chars_.end() || *it != c) return 0;
  return other_bits_[static_cast<std::size_t>(it - other_chars_.begin()) * blocks_ + block];
}

}  // namespace korrimel::core
