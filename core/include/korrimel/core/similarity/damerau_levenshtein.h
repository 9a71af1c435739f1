// Unrestricted Damerau-Levenshtein distance: adjacent transpositions too, substrings may be
// edited again. Counted in Unicode scalar values; callers pass folded texts.
#pragma once

#include <cstddef>
#include <string_view>

namespace korrimel::core {

std::size_t damerau_levenshtein_distance(std::string_view a, std::string_view b);
std::size_t damerau_levenshtein_distance(std::u32string_view a, std::u32string_view b);
// 1 - distance / longer length, in [0, 1]; the query side first.
double damerau_levenshtein_similarity(std::string_view a, std::string_view b);

}  // namespace korrimel::core
