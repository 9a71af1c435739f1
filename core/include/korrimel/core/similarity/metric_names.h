// The names of the twelve similarity metrics in their fixed order. They key the features dict,
// name the entries of a score explanation and name the weights.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace korrimel::core {

inline constexpr std::size_t METRIC_COUNT = 12;

inline constexpr std::array<std::string_view, METRIC_COUNT> METRIC_NAMES = {
    "exact",        "levenshtein",   "jaro_winkler", "token_overlap",       "trigram",
    "phonetic",     "soundex",       "initialism",   "damerau_levenshtein", "lcs_ratio",
    "ngram_cosine", "prefix_suffix",
};

}  // namespace korrimel::core
