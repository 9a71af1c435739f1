/*
 * Pins the scoring arithmetic to exact numbers: the weighted linear sum of the twelve similarity
 * metrics plus an agreement bonus, the logistic score built on it, the per-metric explanation and
 * the descending score order. Many checks use EXPECT_EQ because the sums are added in a fixed
 * metric order, so changing a default weight, the bonus rule or that order breaks them.
 */
#include "korrimel/core/scoring/score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "korrimel/core/similarity/feature_scorer.h"

namespace korrimel::core {
namespace {

// Fills all twelve metrics with v; with v = 1 every agreeing metric counts, so the bonus reaches
// its full 1.5.
FeatureVector all(double v) {
  FeatureVector f;
  f.exact = f.levenshtein = f.jaro_winkler = f.token_overlap = f.trigram = f.phonetic = v;
  f.soundex = f.initialism = f.damerau_levenshtein = f.lcs_ratio = f.ngram_cosine =
      f.prefix_suffix = v;
  return f;
}

const MappingWeights DEFAULTS;
const LogisticContext LOGISTIC{MappingWeights{}, LogisticCalibration{}};

TEST(LinearScore, AllOnesUnderDefaultWeights) {
  const FeatureVector ones = all(1.0);
  EXPECT_EQ(agreement_bonus(ones, DEFAULTS), 1.5);  // k = 4, no transposition term
  EXPECT_EQ(linear_score(ones, DEFAULTS), 17.7);
  // The logistic input is 17.7 plus interaction terms 0.2 + 0.25 + 0.3 = 0.75, so z = 18.45 and 1
  // / (1 + exp(-(18.45 - 8) x 0.5)) is about 0.99465.
  EXPECT_NEAR(logistic_score(ones, LOGISTIC), 0.9946484, 1e-7);
  EXPECT_EQ(linear_score(ones, DEFAULTS, &LOGISTIC), logistic_score(ones, LOGISTIC));
}

TEST(LinearScore, EqualSingleWordHasNoInitialism) {
  // 'paris' against itself: every metric 1 but initialism, so 15.7 plus a bonus of 2 x 0.5.
  FeatureVector f = similarity_features("paris", "paris");
  EXPECT_EQ(f.initialism, 0.0);
  EXPECT_EQ(linear_score(f, DEFAULTS), 16.7);
}

TEST(LinearScore, ZerosAndTheLogisticFloor) {
  EXPECT_EQ(linear_score(all(0.0), DEFAULTS), 0.0);
  // With every metric 0 the sum is 0, so the logistic value is 1 / (1 + exp(4)), not 0.
  EXPECT_NEAR(logistic_score(all(0.0), LOGISTIC), 1.0 / (1.0 + std::exp(4.0)), 1e-15);
  EXPECT_NEAR(logistic_score(all(0.0), LOGISTIC), 0.0179862, 1e-7);
}

TEST(LinearScore, SumsInMetricOrder) {
  FeatureVector f;
  f.exact = 0.1;
  f.jaro_winkler = 0.7;
  f.lcs_ratio = 0.3;
  f.prefix_suffix = 0.9;
  double expected = 6.0 * 0.1;
  expected += 1.2 * 0.7;
  expected += 0.6 * 0.3;
  expected += 0.4 * 0.9;
  // None of the four set metrics takes part in the agreement bonus, so it adds 0; adding the terms
  // in metric order is what lets EXPECT_EQ hold exactly.
  EXPECT_EQ(linear_score(f, DEFAULTS), expected + 0.0);
}

TEST(LinearScore, LogisticIgnoresTheWeightsArgument) {
  MappingWeights other;
  other.exact = 100.0;
  // The exact weight of 100 changes nothing, because the logistic path reads the weights held in
  // the context.
  EXPECT_EQ(linear_score(all(0.5), other, &LOGISTIC), logistic_score(all(0.5), LOGISTIC));
}

TEST(LogisticScore, InteractionTermsAndNaNMaximum) {
  FeatureVector f = all(0.0);
  f.phonetic = std::numeric_limits<double>::quiet_NaN();
  f.soundex = 1.0;
  f.levenshtein = 0.5;
  f.jaro_winkler = 0.5;
  f.damerau_levenshtein = 0.5;
  // The NaN phonetic value is passed over by the maximum, but it still enters the linear sum.
  EXPECT_TRUE(std::isnan(logistic_score(f, LOGISTIC)));
  f.phonetic = 0.0;
  const double s = linear_score(f, DEFAULTS);
  // The 0.3 term multiplies the larger of phonetic and soundex (1.0) by the mean of levenshtein,
  // jaro-winkler and damerau-levenshtein (0.5); the 0.2 and 0.25 terms multiply zeros here.
  const double z = s + (0.2 * 0.0 + (0.25 * 0.0 + 0.3 * (1.0 * (0.5 + 0.5 + 0.5) / 3.0)));
  EXPECT_EQ(logistic_score(f, LOGISTIC), 1.0 / (1.0 + std::exp(-(z - 8.0) * 0.5)));
}

struct BonusCase {
  double levenshtein, token_overlap, phonetic, initialism, damerau_levenshtein;
  double expected;
};

TEST(AgreementBonus, CountsAgreeingMetricsAndTranspositions) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A levenshtein of 0.5 already counts as agreeing, and each agreeing metric past the first adds
  // 0.5; a damerau-levenshtein of at least 0.75 that leads levenshtein by enough adds another 0.5
  // on its own.
  const BonusCase cases[] = {
      {0.5, 0.5, 0.0, 0.0, 0.0, 0.5},          // k = 2
      {0.5, 0.0, 0.0, 0.0, 0.0, 0.0},          // k = 1
      {0.5, 0.5, 1.0, 0.0, 0.0, 1.0},          // k = 3
      {nan, 0.5, 0.0, 0.0, 0.0, 0.0},          // NaN does not count
      {4.0 / 6, 0.0, 0.0, 0.0, 5.0 / 6, 0.5},  // martha/marhta: 0.625 x 0.8, k = 1
      {0.70, 0.0, 0.0, 0.0, 0.75, 0.5},        // 0.75 qualifies; the gap is above 0.05
      {0.71, 0.0, 0.0, 0.0, 0.75, 0.0},        // gap below 0.05
      {0.70, 0.0, 0.0, 0.0, 0.7499, 0.0},      // below 0.75
      {0.0, 0.0, 0.0, 0.0, nan, 0.0},
  };
  for (const BonusCase& c : cases) {
    FeatureVector f;
    f.levenshtein = c.levenshtein;
    f.token_overlap = c.token_overlap;
    f.phonetic = c.phonetic;
    f.initialism = c.initialism;
    f.damerau_levenshtein = c.damerau_levenshtein;
    EXPECT_EQ(agreement_bonus(f, DEFAULTS), c.expected)
        << c.levenshtein << " " << c.damerau_levenshtein;
  }
}

TEST(ExplainScore, TwelveEntriesInMetricOrder) {
  FeatureVector f = similarity_features("martha", "marhta");
  const double raw = linear_score(f, DEFAULTS);
  // The final score 0.75 is passed in and only recorded beside the raw score.
  const ScoreExplanation e = explain_score(f, DEFAULTS, agreement_bonus(f, DEFAULTS), raw, 0.75);
  ASSERT_EQ(e.metrics.size(), METRIC_COUNT);
  const auto values = f.values();
  double sum = 0.0;
  for (std::size_t i = 0; i < METRIC_COUNT; ++i) {
    EXPECT_EQ(e.metrics[i].metric, METRIC_NAMES[i]);
    EXPECT_EQ(e.metrics[i].value, values[i]);
    EXPECT_EQ(e.metrics[i].contribution, e.metrics[i].value * e.metrics[i].weight);
    sum += e.metrics[i].contribution;
  }
  EXPECT_EQ(e.metrics[0].metric, "exact");
  EXPECT_EQ(e.metrics[0].contribution, 0.0);  // zero metrics keep their entry
  EXPECT_EQ(e.metrics[8].weight, 0.8);
  EXPECT_EQ(e.multi_bonus, agreement_bonus(f, DEFAULTS));
  // Contributions plus the bonus give back the linear raw score up to rounding.
  EXPECT_NEAR(sum + e.multi_bonus, raw, 1e-12);
  EXPECT_EQ(e.raw_score, raw);
  EXPECT_EQ(e.final_score, 0.75);
}

TEST(ExplainScore, LogisticRawScoreIsNotTheSumOfTerms) {
  const FeatureVector f = all(1.0);
  const double raw = linear_score(f, DEFAULTS, &LOGISTIC);
  const ScoreExplanation e = explain_score(f, DEFAULTS, agreement_bonus(f, DEFAULTS), raw, 1.0);
  // The raw score is a probability below 1, while the contributions still use linear weights,
  // exact giving 6.
  EXPECT_LT(e.raw_score, 1.0);
  EXPECT_EQ(e.multi_bonus, 1.5);
  EXPECT_EQ(e.metrics[0].contribution, 6.0);
}

TEST(HigherScoreFirst, TotalOrderWithNaNLast) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> scores = {0.5, nan, 2.0, -0.0, nan, 0.0, 1.0};
  // Sorts descending, with NaN after every number.
  std::stable_sort(scores.begin(), scores.end(), higher_score_first);
  EXPECT_EQ(scores[0], 2.0);
  EXPECT_EQ(scores[1], 1.0);
  EXPECT_EQ(scores[2], 0.5);
  EXPECT_TRUE(std::signbit(scores[3]));  // -0 and +0 are equal: the stable sort keeps input order
  EXPECT_FALSE(std::signbit(scores[4]));
  EXPECT_TRUE(std::isnan(scores[5]) && std::isnan(scores[6]));
}

}  // namespace
}  // namespace korrimel::core
