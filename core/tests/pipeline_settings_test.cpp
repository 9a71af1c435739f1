/*
 * Tests that check_pipeline_settings fills absent inputs with defaults, keeps given values
 * exactly, and rejects out-of-range ones with a fixed message. The checks run in the order
 * min_trigram_similarity, max_candidates, min_raw_score, min_fuzzy_token_similarity, so a later
 * bad field never hides an earlier one. It also pins the fixed settings field_resolver_settings
 * gives each FieldSearchProfile, and the two message templates the error texts follow.
 */
#include "korrimel/core/config/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korrimel::core {
namespace {

// NaN fails every ordered comparison, so it is used to show that the range and finiteness checks
// reject it rather than letting it through.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
// Used both ways: +INF against min_raw_score's finiteness check, -INF against the lower bound of
// min_fuzzy_token_similarity.
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(PipelineSettings, DefaultsFillWhatIsAbsent) {
  // An empty input leaves every field absent, so each value read below is a default; min_raw_score
  // alone stays absent instead of getting a number.
  auto settings = check_pipeline_settings({});
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->query.max_edit_distance, 2u);
  EXPECT_EQ(settings->query.min_trigram_similarity, 0.3);
  EXPECT_EQ(settings->query.max_candidates, 100u);
  EXPECT_FALSE(settings->min_raw_score.has_value());
  EXPECT_TRUE(settings->abstention.enabled);
  EXPECT_TRUE(settings->abstention.require_meaningful_token_evidence);
  EXPECT_TRUE(settings->abstention.reject_numeric_mismatch);
  EXPECT_EQ(settings->abstention.min_fuzzy_token_similarity, 0.8);
}

TEST(PipelineSettings, GivenValuesAreKept) {
  PipelineSettingsInput input;
  // Each field sits at a boundary the checks still accept: distance 0, similarities at 1.0 and
  // 0.0, and -0.0, which compares equal to 0 and so passes as non-negative.
  input.max_edit_distance = 0;
  input.min_trigram_similarity = 1.0;
  input.max_candidates = 7;
  input.min_raw_score = -0.0;
  input.abstention_enabled = false;
  input.require_meaningful_token_evidence = false;
  input.reject_numeric_mismatch = false;
  input.min_fuzzy_token_similarity = 0.0;
  auto settings = check_pipeline_settings(input);
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->query, (QueryParams{0, 1.0, 7}));
  ASSERT_TRUE(settings->min_raw_score.has_value());
  // signbit shows -0.0 came through as given and was not turned into +0.0.
  EXPECT_TRUE(std::signbit(*settings->min_raw_score));
  EXPECT_EQ(settings->abstention, (AbstentionParams{false, false, false, 0.0}));
}

TEST(PipelineSettings, ChecksInOrderWithTheirMessages) {
  struct Case {
    PipelineSettingsInput input;
    const char* message;
  };
  // Builds an input where only the setter's fields are present; all others take defaults, which
  // pass.
  auto with = [](auto setter) {
    PipelineSettingsInput input;
    setter(input);
    return input;
  };
  const Case cases[] = {
      {with([](auto& i) { i.min_trigram_similarity = 1.5; }),
       "min_trigram_similarity must be between 0.0 and 1.0"},
      {with([](auto& i) { i.min_trigram_similarity = NOT_A_NUMBER; }),
       "min_trigram_similarity must be between 0.0 and 1.0"},
      {with([](auto& i) { i.min_trigram_similarity = -0.1; }),
       "min_trigram_similarity must be between 0.0 and 1.0"},
      // The first failing check wins.
      {with([](auto& i) {
         // Both fields are bad and the trigram message is reported, so trigram is checked before
         // max_candidates.
         i.min_trigram_similarity = 1.5;
         i.max_candidates = 0;
       }),
       "min_trigram_similarity must be between 0.0 and 1.0"},
      {with([](auto& i) { i.max_candidates = 0; }), "max_candidates must be greater than 0"},
      {with([](auto& i) {
         i.max_candidates = 0;
         i.min_raw_score = -1.0;
       }),
       "max_candidates must be greater than 0"},
      {with([](auto& i) { i.min_raw_score = -0.1; }),
       "min_raw_score must be a finite non-negative number"},
      {with([](auto& i) { i.min_raw_score = INF; }),
       "min_raw_score must be a finite non-negative number"},
      {with([](auto& i) { i.min_raw_score = NOT_A_NUMBER; }),
       "min_raw_score must be a finite non-negative number"},
      {with([](auto& i) {
         i.min_raw_score = -1.0;
         i.min_fuzzy_token_similarity = 2.0;
       }),
       "min_raw_score must be a finite non-negative number"},
      {with([](auto& i) { i.min_fuzzy_token_similarity = 1.0000001; }),
       "min_fuzzy_token_similarity must be between 0.0 and 1.0"},
      {with([](auto& i) { i.min_fuzzy_token_similarity = -INF; }),
       "min_fuzzy_token_similarity must be between 0.0 and 1.0"},
  };
  for (const Case& c : cases) {
    auto result = check_pipeline_settings(c.input);
    // The expected message is streamed so that a failing case names itself.
    ASSERT_FALSE(result.has_value()) << c.message;
    EXPECT_EQ(setting_error_text(result.error()), c.message);
  }
}

TEST(PipelineSettings, FieldResolverSettingsFollowTheSemanticType) {
  struct Case {
    FieldSearchProfile profile;
    std::uint32_t distance;
    double trigram;
  };
  // Code gets the tightest search (one edit, trigram 0.45) and Other the loosest (three edits,
  // 0.15); max_candidates is 100 for every profile.
  const Case cases[] = {{FieldSearchProfile::Code, 1, 0.45},
                        {FieldSearchProfile::Category, 2, 0.25},
                        {FieldSearchProfile::Other, 3, 0.15}};
  for (const Case& c : cases) {
    PipelineSettings settings = field_resolver_settings(c.profile);
    EXPECT_EQ(settings.query, (QueryParams{c.distance, c.trigram, 100}));
    // Unlike the defaults from check_pipeline_settings, these settings carry a minimum raw score
    // of 0.01.
    EXPECT_EQ(settings.min_raw_score, 0.01);
    EXPECT_EQ(settings.abstention, AbstentionParams{});
  }
}

TEST(PipelineSettings, MessageTemplates) {
  EXPECT_EQ(unit_interval_message("prior score"), "prior score must be between 0.0 and 1.0");
  EXPECT_EQ(finite_non_negative_message("raw_score_margin"),
            "raw_score_margin must be a finite non-negative number");
}

}  // namespace
}  // namespace korrimel::core
