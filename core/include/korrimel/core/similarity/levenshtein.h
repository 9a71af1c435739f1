// Levenshtein distance (unit-cost insertion, deletion and substitution), counted in Unicode scalar
// values, and its scorer for one query against many texts. Callers pass folded texts; nothing here
// folds or lowercases.
#pragma once

#include <cstddef>
#include <string_view>

#include "korrimel/core/similarity/details/pattern_bits.h"

namespace korrimel::core {

std::size_t levenshtein_distance(std::string_view a, std::string_view b);
std::size_t levenshtein_distance(std::u32string_view a, std::u32string_view b);

// Levenshtein distance from a fixed query to any number of texts (Myers/Hyyrö bit-parallel, one
// word for queries up to 64 scalars, blockwise beyond). Immutable after construction.
class CachedLevenshtein {
 public:
  explicit CachedLevenshtein(std::string_view query);
  explicit CachedLevenshtein(std::u32string_view query);
  std::size_t distance(std::string_view text) const;
  std::size_t distance(std::u32string_view text) const;
  // The distance when it is at most `bound`, else some value above `bound` (the computation
  // stops once the distance provably exceeds it). `text_length` is the number of scalars that
  // `text` decodes to; `ascii` says whether every byte of it is ASCII.
  std::size_t distance_within(std::string_view text, std::size_t text_length, bool ascii,
                              std::size_t bound) const;
  std::size_t query_length() const { return bits_.length(); }

 private:
  PatternBits bits_;
};

}  // namespace korrimel::core
