// The twelve similarity features of a query against one candidate text.
#pragma once

#include <array>

#include "korrimel/core/similarity/metric_names.h"

namespace korrimel::core {

// Twelve values in [0, 1], in the fixed metric order of METRIC_NAMES.
struct FeatureVector {
  double exact = 0.0;
  double levenshtein = 0.0;
  double jaro_winkler = 0.0;
  double token_overlap = 0.0;
  double trigram = 0.0;
  double phonetic = 0.0;
  double soundex = 0.0;
  double initialism = 0.0;
  double damerau_levenshtein = 0.0;
  double lcs_ratio = 0.0;
  double ngram_cosine = 0.0;
  double prefix_suffix = 0.0;

  std::array<double, METRIC_COUNT> values() const {
    return {exact,   levenshtein, jaro_winkler,        token_overlap, trigram,      phonetic,
            soundex, initialism,  damerau_levenshtein, lcs_ratio,     ngram_cosine, prefix_suffix};
  }
  friend bool operator==(const FeatureVector&, const FeatureVector&) = default;
};

}  // namespace korrimel::core
