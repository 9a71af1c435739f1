/*
 * Tests the steps that turn parsed rows into a resolver. check_resolver_field_names trims and
 * checks the four column or key names. ResolverRowsBuilder collects entries, explicit scores and
 * frequencies, and its rvalue finish yields ResolverRows. pair_values_with_aliases pairs values
 * with alias lists. build_resolver checks the pipeline settings and builds a snapshot that keeps
 * the rows' priors. Where a stop token is passed, the stop is requested beforehand.
 */
#include "korrimel/catalog/input/resolver_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

TEST(ResolverFieldNamesTest, TrimsDropsBlankOptionalsAndChecksInOrder) {
  // The names are given as value, aliases, prior, frequency. The second argument is the label used
  // in the value-name error, as the cases below show.
  auto names = check_resolver_field_names({" name ", std::string("  "), std::string(" p "), {}},
                                          "value_key");
  ASSERT_TRUE(names);
  EXPECT_EQ(names->value, "name");
  EXPECT_FALSE(names->aliases);
  EXPECT_EQ(names->prior, "p");

  // The first case breaks two rules at once and reports the blank value name, so that check runs
  // first.
  struct Case {
    ResolverFieldNames names;
    const char* error;
  } cases[] = {
      {{" ", {}, std::string("p"), std::string("f")}, "value_column must not be empty"},
      {{"v", {}, std::string("p"), std::string("f")},
       "provide either a prior score key/column or a frequency key/column, not both"},
  };
  for (const Case& c : cases) {
    auto checked = check_resolver_field_names(c.names, "value_column");
    ASSERT_FALSE(checked) << c.error;
    EXPECT_EQ(checked.error().message(), c.error);
  }
  // A blank frequency name is absent, so it does not clash with a prior name.
  EXPECT_TRUE(check_resolver_field_names({"v", {}, std::string("p"), std::string(" ")}, "v"));
}

TEST(ResolverFieldNamesTest, RecordsAreReadUnderValueAndAliasesKeysByDefault) {
  // A default-constructed settings object, checked with the same function as CSV column names.
  const ResolverRecordsSettings settings;
  auto keys = check_resolver_field_names(settings.keys, "value_key");
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->value, "value");
  EXPECT_EQ(keys->aliases, "aliases");
  EXPECT_FALSE(keys->prior || keys->frequency);
  EXPECT_TRUE(settings.alias_separator.empty());  // one alias per text
}

TEST(ResolverRowsBuilderTest, EntriesWithCleanAliasesAndExplicitPriorsFirst) {
  ResolverRowsBuilder rows;
  // The explicit score is added before the frequency and wins: the result holds one prior with
  // score 0.25.
  ASSERT_TRUE(rows.add_prior_score("Paris", 0.25));
  rows.add_frequency("Paris", 50);
  // Aliases are trimmed, and the empty one and the repeated "Paname" are dropped, leaving one.
  rows.add_entry("Paris", {" Paname ", "", "Paname"});
  // 1.5 is outside 0.0 to 1.0, so it is refused and never reaches the priors.
  const auto refused = rows.add_prior_score("Lyon", 1.5);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message(), "prior score must be between 0.0 and 1.0");
  EXPECT_FALSE(rows.empty());

  // finish consumes the builder. Its result is dereferenced directly because this input finishes.
  ResolverRows built = *std::move(rows).finish();
  ASSERT_EQ(built.entries.size(), 1u);
  EXPECT_EQ(built.entries[0].aliases, (std::vector<std::string>{"Paname"}));
  ASSERT_TRUE(built.priors);
  ASSERT_EQ(built.priors->priors.size(), 1u);
  EXPECT_EQ(built.priors->priors[0].score, 0.25);
}

TEST(ResolverRowsBuilderTest, FrequenciesBecomePriorsOnlyWithoutScores) {
  ResolverRowsBuilder rows;
  rows.add_frequency("A", 100);
  rows.add_frequency("B", 10);
  rows.add_entry("A", {});
  rows.add_entry("B", {});
  ResolverRows built = *std::move(rows).finish();
  ASSERT_TRUE(built.priors);
  ASSERT_EQ(built.priors->priors.size(), 2u);
  EXPECT_EQ(built.priors->priors[0].score, 1.0);
  // 10 is a tenth of 100 but scores 0.5, so derived scores are not proportional to frequency.
  // DOUBLE_EQ allows for rounding in that derivation.
  EXPECT_DOUBLE_EQ(built.priors->priors[1].score, 0.5);

  ResolverRowsBuilder plain;
  plain.add_entry("A", {});
  // No scores and no frequencies means no priors at all.
  EXPECT_FALSE(std::move(plain).finish()->priors);
}

// Deriving priors from one frequency per row of a large file takes seconds: a stop ends it, and
// explicit scores, which need no deriving, are kept whatever the token says.
TEST(ResolverRowsBuilderTest, AStopEndsTheDerivingOfPriorsFromFrequencies) {
  std::stop_source stop;
  stop.request_stop();
  ResolverRowsBuilder frequencies;
  frequencies.add_frequency("A", 100);
  frequencies.add_entry("A", {});
  // With a stop already requested, deriving from even one frequency ends as stopped().
  auto stopped = std::move(frequencies).finish(stop.get_token());
  ASSERT_FALSE(stopped);
  EXPECT_EQ(stopped.error(), CatalogError::stopped());

  ResolverRowsBuilder scores;
  ASSERT_TRUE(scores.add_prior_score("A", 0.5));
  scores.add_entry("A", {});
  // The same stopped token does not affect explicit scores, so this finish succeeds.
  auto kept = std::move(scores).finish(stop.get_token());
  ASSERT_TRUE(kept) << kept.error().message();
  ASSERT_TRUE(kept->priors);
  EXPECT_EQ(kept->priors->priors[0].score, 0.5);
}

TEST(PairValuesWithAliasesTest, FirstOccurrenceTakesTheAliases) {
  // "Nice" is not among the values, so its pair is ignored. Lyon has two pairs and keeps only the
  // later one, "L2".
  const auto entries = pair_values_with_aliases(
      {"Paris", "Lyon", "Paris"},
      {{"Paris", {"Paname"}}, {"Nice", {"Nissa"}}, {"Lyon", {"L1"}}, {"Lyon", {"L2"}}});
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].aliases, (std::vector<std::string>{"Paname"}));
  EXPECT_EQ(entries[1].aliases, (std::vector<std::string>{"L2"}));
  // Only the first "Paris" takes the aliases; the repeated value stays as its own entry with none.
  EXPECT_TRUE(entries[2].aliases.empty());
  EXPECT_EQ(entries[2].value, "Paris");
}

TEST(BuildResolverTest, BuildsOverTheRowsKeepingTheirPriors) {
  ResolverRowsBuilder rows;
  ASSERT_TRUE(rows.add_prior_score("Paris", 0.25));
  rows.add_entry("Paris", {"Paname"});
  rows.add_entry("Lyon", {});
  ResolverRows finished = *std::move(rows).finish();
  // Copied before the rows are moved into build_resolver, so it can be compared with the built
  // priors.
  const std::optional<core::PriorContext> priors = finished.priors;
  core::PipelineSettingsInput settings;
  settings.max_candidates = 7;

  auto built = build_resolver(std::move(finished), settings);
  ASSERT_TRUE(built) << built.error().message();
  EXPECT_EQ(built->pipeline.value_count(), 2u);
  EXPECT_EQ(built->pipeline.settings().query.max_candidates, 7u);
  EXPECT_EQ(built->priors, priors);
}

TEST(BuildResolverTest, AStoppedBuildEndsWithStoppedNotASchemaError) {
  ResolverRowsBuilder rows;
  rows.add_entry("Paris", {});
  std::stop_source stop;
  stop.request_stop();
  // The unfinished builder is passed directly, and the stop ends the build as Stopped.
  auto built = build_resolver(std::move(rows), {}, stop.get_token());
  ASSERT_FALSE(built);
  EXPECT_EQ(built.error().kind(), CatalogError::Kind::Stopped);
}

// two_bad fails on min_trigram_similarity before max_candidates; later_two_bad fails on
// max_candidates before min_raw_score. Together they fix that order of checks.
TEST(BuildResolverTest, RefusesSettingsInTheirFixedOrder) {
  core::PipelineSettingsInput two_bad;
  two_bad.min_trigram_similarity = 2.0;
  two_bad.max_candidates = 0;
  core::PipelineSettingsInput later_two_bad;
  later_two_bad.max_candidates = 0;
  later_two_bad.min_raw_score = -1.0;
  struct Case {
    core::PipelineSettingsInput settings;
    const char* error;
  } cases[] = {
      {two_bad, "min_trigram_similarity must be between 0.0 and 1.0"},
      {later_two_bad, "max_candidates must be greater than 0"},
  };
  for (const Case& c : cases) {
    auto built =
        build_resolver({pair_values_with_aliases({"Paris"}, {}), std::nullopt}, c.settings);
    ASSERT_FALSE(built) << c.error;
    EXPECT_EQ(built.error(), CatalogError::invalid_argument(c.error));
    EXPECT_EQ(built.error().message(), c.error);  // shown without a prefix
  }
}

}  // namespace
}  // namespace korrimel::catalog
