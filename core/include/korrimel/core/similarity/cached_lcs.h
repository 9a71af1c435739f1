// Longest common subsequence against a query prepared once.
#pragma once

#include <cstddef>
#include <string_view>

#include "korrimel/core/similarity/pattern_bits.h"

namespace korrimel::core {

// Longest common subsequence of a fixed query with any number of texts (bit-parallel).
class CachedLcs {
 public:
  explicit CachedLcs(std::u32string_view query) : bits_(query) {}
  std::size_t length(std::u32string_view text) const;

 private:
  PatternBits bits_;
};

}  // namespace korrimel::core
