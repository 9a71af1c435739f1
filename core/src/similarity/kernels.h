// The bit-parallel kernels behind CachedLevenshtein and CachedLcs, for callers that hold a
// PatternBits of their own.
#pragma once

#include <cstddef>
#include <string_view>

#include "korrimel/core/similarity/metrics.h"

namespace korrimel::core::detail {

std::size_t levenshtein_with(const PatternBits& bits, std::u32string_view text);
std::size_t lcs_with(const PatternBits& bits, std::u32string_view text);

}  // namespace korrimel::core::detail
