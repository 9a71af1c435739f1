#include "korrimel/core/scoring/score.h"

#include <cmath>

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

double plain_linear(const FeatureVector& f, const MappingWeights& w) {
  return weighted_sum(f, w) + agreement_bonus(f, w);
}

}  // namespace

double agreement_bonus(const FeatureVector& f, const MappingWeights& w) {
  // Comparisons with NaN are false, so a NaN metric neither counts nor qualifies.
  int agreeing = 0;
  if (f.levenshtein > 0.0) ++agreeing;
  if (f.token_overlap > 0.0) ++agreeing;
  if (f.phonetic > 0.0) ++agreeing;
  if (f.initialism > 0.0) ++agreeing;
  const double bonus = agreeing >= 2 ? static_cast<double>(agreeing - 1) * w.multi_bonus : 0.0;
  const double transposition =
      (f.damerau_levenshtein >= 0.75 && f.damerau_levenshtein - f.levenshtein > 0.05)
          ? 0.625 * w.damerau_levenshtein
          : 0.0;
  return transposition + bonus;
}

double linear_score(const FeatureVector& f, const MappingWeights& w,
                    const LogisticContext* context) {
  if (context != nullptr) return logistic_score(f, *context);
  return plain_linear(f, w);
}

double logistic_score(const FeatureVector& f, const LogisticContext& context) {
  const LogisticCalibration& c = context.calibration;
  const double s = plain_linear(f, context.weights);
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

ScoreExplanation explain_score(const FeatureVector& f, const MappingWeights& w, double multi_bonus,
                               double raw_score, double final_score) {
  const std::array<double, METRIC_COUNT> values = f.values();
  const std::array<double, METRIC_COUNT> weights = {
      w.exact,        w.levenshtein,  w.jaro_winkler, w.token_overlap,       w.trigram,
      w.phonetic,     w.soundex,      w.initialism,   w.damerau_levenshtein, w.lcs_ratio,
      w.ngram_cosine, w.prefix_suffix};
  ScoreExplanation explanation;
  explanation.metrics.reserve(METRIC_COUNT);
  for (std::size_t i = 0; i < METRIC_COUNT; ++i) {
    explanation.metrics.push_back(
        {std::string(METRIC_NAMES[i]), values[i], weights[i], values[i] * weights[i]});
  }
  explanation.multi_bonus = multi_bonus;
  explanation.raw_score = raw_score;
  explanation.final_score = final_score;
  return explanation;
}

}  // namespace korrimel::core
