/*
 * Checks how prior settings are checked and normalized. build_prior_context puts a reversed year
 * range in order, keeps a range only when both ends are set, and lets a full range clear the
 * single year. It requires a finite, non-negative margin and boost, and it checks the margin
 * first. merge_prior_context validates nothing when there is nothing to merge; otherwise it puts
 * the stored priors before the call's.
 */
#include "korrimel/core/pipeline/prior_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace korrimel::core {
namespace {

// Builds a prior with only value and score set; every other field keeps its default.
ValuePrior prior(std::string value, double score) {
  ValuePrior p;
  p.value = std::move(value);
  p.score = score;
  return p;
}

TEST(BuildPriorContextTest, YearsAndSettings) {
  PriorSettings call;
  call.context_start_year = 2020;
  // End before start: the built range comes out as 2010 to 2020, and the single year 1990 is
  // dropped because a range is set.
  call.context_end_year = 2010;
  call.context_year = 1990;
  auto ctx = build_prior_context({prior("a", 1.0)}, call);
  ASSERT_TRUE(ctx);
  EXPECT_EQ(ctx->settings.context_start_year, 2010);
  EXPECT_EQ(ctx->settings.context_end_year, 2020);
  EXPECT_FALSE(ctx->settings.context_year);

  PriorSettings start_only;
  start_only.context_start_year = 2020;
  // Only one end of a range is given, so it is dropped rather than kept open.
  ctx = build_prior_context({}, start_only);
  ASSERT_TRUE(ctx);
  EXPECT_FALSE(ctx->settings.context_start_year || ctx->settings.context_end_year ||
               ctx->settings.context_year);

  PriorSettings single;
  single.context_year = 1999;
  single.context_end_year = 2001;
  ctx = build_prior_context({}, single);
  // A single year with a lone range end keeps the year and drops the end.
  EXPECT_EQ(ctx->settings.context_year, 1999);
  EXPECT_FALSE(ctx->settings.context_end_year);
}

TEST(BuildPriorContextTest, MarginCheckedBeforeBoost) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double margin, boost;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {-1.0, -1.0, "raw_score_margin must be a finite non-negative number"},
      {0.5, inf, "max_raw_score_boost must be a finite non-negative number"},
      {0.5, std::nan(""), "max_raw_score_boost must be a finite non-negative number"},
      {0.5, -0.0, nullptr},
      {0.0, 0.0, nullptr},
  };
  // Both checks fail in the first case, and the margin's error is the one reported; -0.0 passes
  // because it compares equal to zero.
  for (const auto& c : cases) {
    PriorSettings call;
    call.raw_score_margin = c.margin;
    call.max_raw_score_boost = c.boost;
    auto ctx = build_prior_context({}, call);
    if (c.error) {
      ASSERT_FALSE(ctx);
      EXPECT_EQ(setting_error_text(ctx.error()), c.error);
    } else {
      EXPECT_TRUE(ctx);
    }
  }
}

TEST(MergePriorContextTest, StoredFirstAndEmptyMergeValidatesNothing) {
  PriorSettings bad;
  bad.raw_score_margin = -1.0;
  // With no stored context and no call priors the result is a success holding no context, even
  // with a negative margin.
  auto none = merge_prior_context(nullptr, {}, bad);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->has_value());

  auto stored = prior_context_from_priors({prior("Paris", 0.2)});
  auto fails = merge_prior_context(&*stored, {}, bad);
  ASSERT_FALSE(fails);
  EXPECT_EQ(fails.error(),
            (SettingError{SettingError::Rule::FiniteNonNegative, "raw_score_margin"}));

  // Priors are appended, not merged by value: Paris appears twice, with the stored score first.
  auto merged = merge_prior_context(&*stored, {prior("Paris", 0.9)}, PriorSettings{});
  ASSERT_TRUE(merged && merged->has_value());
  ASSERT_EQ((*merged)->priors.size(), 2u);
  EXPECT_EQ((*merged)->priors[0].score, 0.2);
  EXPECT_EQ((*merged)->priors[1].score, 0.9);
}

TEST(PriorContextFromPriorsTest, DefaultsAndEmpty) {
  EXPECT_FALSE(prior_context_from_priors({}));
  auto ctx = prior_context_from_priors({prior("a", 0.5)});
  ASSERT_TRUE(ctx);
  EXPECT_EQ(ctx->settings.raw_score_margin, 0.5);
  EXPECT_EQ(ctx->settings.max_raw_score_boost, 0.75);
  EXPECT_FALSE(ctx->settings.context_year);
}

}  // namespace
}  // namespace korrimel::core
