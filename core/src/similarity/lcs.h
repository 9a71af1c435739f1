// Longest common subsequence (not necessarily contiguous), counted in Unicode scalar values, and
// its scorer for one query against many texts. Callers pass folded texts.
#pragma once

#include <cstddef>
#include <string_view>

#include "korrimel/core/similarity/details/pattern_bits.h"

namespace korrimel::core {

std::size_t lcs_length(std::string_view a, std::string_view b);
std::size_t lcs_length(std::u32string_view a, std::u32string_view b);
// LCS length / longer length, in [0, 1]; the query side first.
double lcs_ratio_similarity(std::string_view a, std::string_view b);

// Longest common subsequence of a fixed query with any number of texts (bit-parallel).
class CachedLcs {
 public:
  explicit CachedLcs(std::u32string_view query) : bits_(query) {}
  std::size_t length(std::u32string_view text) const;

 private:
  PatternBits bits_;
};

}  // namespace korrimel::core
