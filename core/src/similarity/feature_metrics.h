// The similarity metrics of a pair of texts that FeatureScorer computes from its prepared query,
// each in [0, 1]; the edit-distance metrics have headers of their own. Callers pass folded texts,
// the query side first; nothing here folds or lowercases.
#pragma once

#include <string_view>

namespace korrimel::core {

double token_overlap_similarity(std::string_view a, std::string_view b);
double trigram_similarity(std::string_view a, std::string_view b);
double phonetic_similarity(std::string_view a, std::string_view b);
double soundex_similarity(std::string_view a, std::string_view b);
double ngram_cosine_similarity(std::string_view a, std::string_view b);
double prefix_suffix_similarity(std::string_view a, std::string_view b);

}  // namespace korrimel::core
