// The bit-parallel kernels behind CachedLevenshtein and the LCS metric, for callers that hold a
// PatternBits of their own.
#pragma once

#include <cstddef>
#include <string_view>

#include "korrimel/core/similarity/details/pattern_bits.h"

namespace korrimel::core::detail {

std::size_t levenshtein_with(const PatternBits& bits, std::u32string_view text);
std::size_t lcs_with(const PatternBits& bits, std::u32string_view text);
// Unrestricted Damerau-Levenshtein given the Levenshtein distance of the same texts, which settles
// the nearest pairs at once and bounds the band of the computation when both pass 64 scalars.
std::size_t damerau_with_levenshtein(std::u32string_view a, std::u32string_view b,
                                     std::size_t levenshtein);

}  // namespace korrimel::core::detail
