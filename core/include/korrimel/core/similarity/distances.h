// String distances counted in Unicode scalar values. Callers pass folded texts; nothing here
// folds or lowercases.
#pragma once

#include <cstddef>
#include <string_view>

namespace korrimel::core {

// Unit-cost insertion, deletion and substitution.
std::size_t levenshtein_distance(std::string_view a, std::string_view b);
// Unrestricted Damerau-Levenshtein: adjacent transpositions too, substrings may be edited again.
std::size_t damerau_levenshtein_distance(std::string_view a, std::string_view b);
// Longest common subsequence (not necessarily contiguous).
std::size_t lcs_length(std::string_view a, std::string_view b);
// Jaro-Winkler with window floor(max/2) - 1, prefix scale 0.1, prefix up to 4, boost above 0.7.
double jaro_winkler_similarity(std::string_view a, std::string_view b);

// The same over decoded scalar sequences.
std::size_t levenshtein_distance(std::u32string_view a, std::u32string_view b);
std::size_t damerau_levenshtein_distance(std::u32string_view a, std::u32string_view b);
std::size_t lcs_length(std::u32string_view a, std::u32string_view b);
double jaro_winkler_similarity(std::u32string_view a, std::u32string_view b);

}  // namespace korrimel::core
