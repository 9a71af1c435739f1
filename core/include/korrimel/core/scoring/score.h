// The raw score of a candidate from its feature vector: the linear score (weighted sum plus the
// agreement bonus) or, given a logistic context, the logistic score; and the per-metric
// explanation of a score. Pure functions; sums run in metric order, so results are bit-exact.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "korrimel/core/config/weights.h"
#include "korrimel/core/similarity/feature_scorer.h"
#include "korrimel/core/similarity/feature_vector.h"

namespace korrimel::core {

struct MetricContribution {
  std::string metric;
  double value = 0.0;
  double weight = 0.0;
  double contribution = 0.0;  // value * weight

  friend bool operator==(const MetricContribution&, const MetricContribution&) = default;
};

struct ScoreExplanation {
  std::vector<MetricContribution> metrics;  // the twelve metrics in metric order
  double multi_bonus = 0.0;
  double raw_score = 0.0;
  double final_score = 0.0;

  friend bool operator==(const ScoreExplanation&, const ScoreExplanation&) = default;
};

// Bonus for agreement of several independent metrics, plus a term for transposition typos.
double agreement_bonus(const FeatureVector& f, const MappingWeights& w);

// The one scoring entry: the logistic score when `context` is given (then `w` is not read),
// else the weighted sum of the twelve metrics plus the agreement bonus.
double linear_score(const FeatureVector& f, const MappingWeights& w,
                    const LogisticContext* context = nullptr);

// In (0, 1): the linear score plus three interaction terms through a logistic curve.
double logistic_score(const FeatureVector& f, const LogisticContext& context);

// The least and greatest raw score of any feature vector within some bounds (up to a few units
// in the last place of slack).
struct ScoreBounds {
  double lower = 0.0;
  double upper = 0.0;
};

// The raw score never falls as a feature rises: every weight (and, given a logistic context, its
// weights, slope and interaction weights) is finite and not negative, and the center finite.
bool score_is_monotone(const MappingWeights& w, const LogisticContext* context = nullptr);

// Bounds of linear_score(f, w, context) over every f within `features`; none when the score is
// not monotone (then only the exact score tells) or a bound is not finite.
std::optional<ScoreBounds> score_bounds(const FeatureBounds& features, const MappingWeights& w,
                                        const LogisticContext* context = nullptr);
// The same for weights score_is_monotone accepts, not checked again: for a caller that checked
// them once and bounds many candidates' features with them.
std::optional<ScoreBounds> monotone_score_bounds(const FeatureBounds& features,
                                                 const MappingWeights& w,
                                                 const LogisticContext* context = nullptr);

// Twelve contributions from the linear terms, with the three given figures.
ScoreExplanation explain_score(const FeatureVector& f, const MappingWeights& w, double multi_bonus,
                               double raw_score, double final_score);

// A strict weak order for sorting scores highest first: numbers by value (-0 equals +0), every
// NaN after every number and equal to other NaNs, so a NaN weight cannot break a sort.
inline bool higher_score_first(double a, double b) {
  if (a != a) return false;
  if (b != b) return true;
  return a > b;
}

}  // namespace korrimel::core
