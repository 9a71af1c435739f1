// The scoring settings of a pipeline: one weight per similarity feature plus the agreement bonus,
// and the extra values of the logistic score. Plain values, copied into every call that scores.
#pragma once

namespace korrimel::core {

// Thirteen weights: the twelve features in feature order, then the agreement bonus.
struct MappingWeights {
  double exact = 6.0;
  double levenshtein = 1.0;
  double jaro_winkler = 1.2;
  double token_overlap = 2.0;
  double trigram = 1.0;
  double phonetic = 1.0;
  double soundex = 1.0;
  double initialism = 0.5;
  double damerau_levenshtein = 0.8;
  double lcs_ratio = 0.6;
  double ngram_cosine = 0.7;
  double prefix_suffix = 0.4;
  double multi_bonus = 0.5;

  friend bool operator==(const MappingWeights&, const MappingWeights&) = default;
};

// The thirteen weights in that order, for code that reads or writes each of them alike.
inline constexpr double MappingWeights::* MAPPING_WEIGHT_FIELDS[] = {
    &MappingWeights::exact,
    &MappingWeights::levenshtein,
    &MappingWeights::jaro_winkler,
    &MappingWeights::token_overlap,
    &MappingWeights::trigram,
    &MappingWeights::phonetic,
    &MappingWeights::soundex,
    &MappingWeights::initialism,
    &MappingWeights::damerau_levenshtein,
    &MappingWeights::lcs_ratio,
    &MappingWeights::ngram_cosine,
    &MappingWeights::prefix_suffix,
    &MappingWeights::multi_bonus,
};

struct LogisticCalibration {
  double slope = 0.5;
  double center = 8.0;
  double phonetic_edit_weight = 0.3;
  double token_shape_weight = 0.25;
  double trigram_lcs_weight = 0.2;

  friend bool operator==(const LogisticCalibration&, const LogisticCalibration&) = default;
};

// What selects the logistic score: the call's effective weights with the pipeline's calibration.
struct LogisticContext {
  MappingWeights weights;
  LogisticCalibration calibration;
};

}  // namespace korrimel::core
