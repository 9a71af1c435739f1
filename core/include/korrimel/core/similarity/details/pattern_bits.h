// The per-scalar bit-vectors of a query that the bit-parallel distance kernels run on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korrimel::core {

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

}  // namespace korrimel::core
