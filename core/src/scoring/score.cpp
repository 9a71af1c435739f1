#include "korrimel/core/scoring/score.h"

#include <cmath>
#include <iterator>
#include <optional>

#include "scoring/details/ulp_steps.h"

namespace korrimel::core {
namespace {

// Σ w_m · f_m, added in metric order.
double weighted_sum(const FeatureVector& f, const MappingWeights& w) {
  double sum = w.exact * f.exact;
  sum += w.levenshtein * f.levenshtein;
  sum += w.jaro_winkler * f.jaro_winkler;
  sum += w.token_overlap * f.token_overlap;
  sum += w.trigram * f.trigram;
  sum += w.phonetic * f.phonetic;
  sum += w.soundex * f.soundex;
  sum += w.initialism * f.initialism;
  sum += w.damerau_levenshtein * f.damerau_levenshtein;
  sum += w.lcs_ratio * f.lcs_ratio;
  sum += w.ngram_cosine * f.ngram_cosine;
  sum += w.prefix_suffix * f.prefix_suffix;
  return sum;
}

// The multi-metric part of the agreement bonus.
double multi_metric_bonus(const FeatureVector& f, const MappingWeights& w) {
  // Comparisons with NaN are false, so a NaN metric neither counts nor qualifies.
  int agreeing = 0;
  if (f.levenshtein > 0.0) ++agreeing;
  if (f.token_overlap > 0.0) ++agreeing;
  if (f.phonetic > 0.0) ++agreeing;
  if (f.initialism > 0.0) ++agreeing;
  return agreeing >= 2 ? static_cast<double>(agreeing - 1) * w.multi_bonus : 0.0;
}

// Damerau-Levenshtein notably above Levenshtein: a transposition typo.
bool transposition_typo(double damerau_levenshtein, double levenshtein) {
  return damerau_levenshtein >= 0.75 && damerau_levenshtein - levenshtein > 0.05;
}

double transposition_term(bool typo, const MappingWeights& w) {
  return typo ? 0.625 * w.damerau_levenshtein : 0.0;
}

double plain_linear(const FeatureVector& f, const MappingWeights& w, bool typo) {
  return weighted_sum(f, w) + (transposition_term(typo, w) + multi_metric_bonus(f, w));
}

double plain_linear(const FeatureVector& f, const MappingWeights& w) {
  return plain_linear(f, w, transposition_typo(f.damerau_levenshtein, f.levenshtein));
}

// The logistic curve over the linear score `s` of f.
double logistic_of(double s, const FeatureVector& f, const LogisticCalibration& c) {
  const double phonetic_edit = std::fmax(f.phonetic, f.soundex) *
                               (f.levenshtein + f.jaro_winkler + f.damerau_levenshtein) / 3.0;
  const double token_shape =
      ((f.token_overlap + f.initialism) / 2.0) * ((f.ngram_cosine + f.prefix_suffix) / 2.0);
  const double half = (f.trigram + f.lcs_ratio) / 2.0;
  const double trigram_lcs = half * half;
  const double z =
      s + (c.trigram_lcs_weight * trigram_lcs +
           (c.token_shape_weight * token_shape + c.phonetic_edit_weight * phonetic_edit));
  return 1.0 / (1.0 + std::exp(-(z - c.center) * c.slope));
}

bool non_negative_finite(double x) { return std::isfinite(x) && x >= 0.0; }

bool non_negative_finite(const MappingWeights& w) {
  for (auto field : MAPPING_WEIGHT_FIELDS) {
    if (!non_negative_finite(w.*field)) return false;
  }
  return true;
}

// x moved a few units in the last place towards `direction`: room for a library exp() that is
// not monotone to the last bit.
double widened(double x, double direction) { return detail::ulp_steps(x, direction, 4); }

}  // namespace

double agreement_bonus(const FeatureVector& f, const MappingWeights& w) {
  return transposition_term(transposition_typo(f.damerau_levenshtein, f.levenshtein), w) +
         multi_metric_bonus(f, w);
}

double linear_score(const FeatureVector& f, const MappingWeights& w,
                    const LogisticContext* context) {
  if (context != nullptr) return logistic_score(f, *context);
  return plain_linear(f, w);
}

double logistic_score(const FeatureVector& f, const LogisticContext& context) {
  return logistic_of(plain_linear(f, context.weights), f, context.calibration);
}

bool score_is_monotone(const MappingWeights& w, const LogisticContext* context) {
  if (context == nullptr) return non_negative_finite(w);
  const LogisticCalibration& c = context->calibration;
  return non_negative_finite(context->weights) && non_negative_finite(c.slope) &&
         std::isfinite(c.center) && non_negative_finite(c.phonetic_edit_weight) &&
         non_negative_finite(c.token_shape_weight) && non_negative_finite(c.trigram_lcs_weight);
}

std::optional<ScoreBounds> score_bounds(const FeatureBounds& f, const MappingWeights& w,
                                        const LogisticContext* context) {
  if (!score_is_monotone(w, context)) return std::nullopt;
  return monotone_score_bounds(f, w, context);
}

std::optional<ScoreBounds> monotone_score_bounds(const FeatureBounds& f, const MappingWeights& w,
                                                 const LogisticContext* context) {
  const MappingWeights& weights = context != nullptr ? context->weights : w;
  // Every operation of the score is monotone in each feature but the transposition test, which
  // is bounded on its own: certain at the least Damerau and greatest Levenshtein similarity,
  // possible at the opposite corner.
  const bool certain_typo = transposition_typo(f.lower.damerau_levenshtein, f.upper.levenshtein);
  const bool possible_typo = transposition_typo(f.upper.damerau_levenshtein, f.lower.levenshtein);
  ScoreBounds bounds{plain_linear(f.lower, weights, certain_typo),
                     plain_linear(f.upper, weights, possible_typo)};
  if (context != nullptr) {
    bounds.lower = logistic_of(bounds.lower, f.lower, context->calibration);
    bounds.upper = logistic_of(bounds.upper, f.upper, context->calibration);
  }
  if (!std::isfinite(bounds.lower) || !std::isfinite(bounds.upper)) return std::nullopt;
  bounds.lower = widened(bounds.lower, -INFINITY);
  bounds.upper = widened(bounds.upper, INFINITY);
  return bounds;
}

ScoreExplanation explain_score(const FeatureVector& f, const MappingWeights& w, double multi_bonus,
                               double raw_score, double final_score) {
  const std::array<double, METRIC_COUNT> values = f.values();
  ScoreExplanation explanation;
  explanation.metrics.reserve(METRIC_COUNT);
  // The feature weights lead the weight fields, in feature order.
  static_assert(std::size(MAPPING_WEIGHT_FIELDS) == METRIC_COUNT + 1);
  for (std::size_t i = 0; i < METRIC_COUNT; ++i) {
    const double weight = w.*MAPPING_WEIGHT_FIELDS[i];
    explanation.metrics.push_back(
        {std::string(METRIC_NAMES[i]), values[i], weight, values[i] * weight});
  }
  explanation.multi_bonus = multi_bonus;
  explanation.raw_score = raw_score;
  explanation.final_score = final_score;
  return explanation;
}

}  // namespace korrimel::core
