// The similarity metrics of a pair of texts, each in [0, 1]. Callers pass folded texts, the query
// side first; nothing here folds or lowercases. FeatureScorer gives the same numbers for one query
// against many candidates.
#pragma once

#include <string_view>

namespace korrimel::core {

double levenshtein_similarity(std::string_view a, std::string_view b);
double damerau_levenshtein_similarity(std::string_view a, std::string_view b);
double token_overlap_similarity(std::string_view a, std::string_view b);
double trigram_similarity(std::string_view a, std::string_view b);
double phonetic_similarity(std::string_view a, std::string_view b);
double soundex_similarity(std::string_view a, std::string_view b);
double lcs_ratio_similarity(std::string_view a, std::string_view b);
double ngram_cosine_similarity(std::string_view a, std::string_view b);
double prefix_suffix_similarity(std::string_view a, std::string_view b);

}  // namespace korrimel::core
