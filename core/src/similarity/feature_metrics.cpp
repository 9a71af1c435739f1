// Each metric builds a FeatureScorer for its first text, so it gives the scorer's numbers.
#include "similarity/feature_metrics.h"

#include "korrimel/core/similarity/feature_scorer.h"

namespace korrimel::core {

double token_overlap_similarity(std::string_view a, std::string_view b) {
  return FeatureScorer(a).token_overlap(b);
}
double trigram_similarity(std::string_view a, std::string_view b) {
  return FeatureScorer(a).trigram(b);
}
double phonetic_similarity(std::string_view a, std::string_view b) {
  return FeatureScorer(a).phonetic(b);
}
double soundex_similarity(std::string_view a, std::string_view b) {
  return FeatureScorer(a).soundex(b);
}
double ngram_cosine_similarity(std::string_view a, std::string_view b) {
  return FeatureScorer(a).ngram_cosine(b);
}
double prefix_suffix_similarity(std::string_view a, std::string_view b) {
  return FeatureScorer(a).prefix_suffix(b);
}

}  // namespace korrimel::core
