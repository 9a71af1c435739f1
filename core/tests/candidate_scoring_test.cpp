/*
 * Checks the candidate-scoring steps against direct scoring with similarity_features and
 * linear_score. score_value_with_aliases chooses between a value and one alias;
 * score_candidate_values and score_candidate_keys expand each candidate into the canonical names
 * of its folded value and filter them by a minimum and the abstention gate. collect_value_match
 * must agree with scoring followed by passes_abstention, and sorted_values must list values
 * bytewise without repeats. Each test builds its own PipelineState through build, and score_of is
 * the default-weight linear score the expectations are measured against.
 */
#include "pipeline/candidate_scoring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/scoring/score.h"

namespace korrimel::core {
namespace {

using Texts = std::vector<std::string>;

// Uses default pipeline settings; the checked result is dereferenced, so the defaults are expected
// to pass the check.
PipelineState build(std::vector<PipelineEntry> entries) {
  return build_pipeline_state(std::move(entries), *check_pipeline_settings({}));
}

// The reference score for a pair: default weights and no logistic context, the same scoring
// score_value_with_aliases uses when no context is given.
double score_of(std::string_view a, std::string_view b) {
  return linear_score(similarity_features(a, b), MappingWeights{});
}

// One row per alias rule: the query, the value, the alias it carries, and whether the match must
// be reported under that alias.
struct AliasCase {
  const char* query;
  const char* value;
  const char* alias;
  bool reported;  // under the alias
};

TEST(ScoreValueWithAliases, ReportsTheAliasOnlyWhenItIsTrustworthy) {
  const std::vector<AliasCase> cases = {
      {"new yorkk", "big apple city", "new york", true},
      {"x 15", "completely different", "x-15", false},  // code-like, not the query
      {"x-15", "completely different", "x-15", true},
      {"usaa", "united states of america", "usa", false},  // short word
      {"usa", "united states of america", "usa", true},
      {"αβ γx", "something else", "αβ γ", false},             // no ASCII lowercase, 6 bytes
      {"abc-1234-xyz-98", "other", "abc-1234-xyz-99", true},  // 13 characters or more
      {"paris", "paris", "pariss", false},                    // the value scores higher
  };
  for (const AliasCase& c : cases) {
    SCOPED_TRACE(c.query);
    const ValueMatch match = score_value_with_aliases(c.query, c.value, c.alias, MappingWeights{});
    // Every case but the one that asks for the value's own name has the alias scoring higher.
    if (std::string_view(c.value) != c.query) {
      ASSERT_GT(score_of(c.query, c.alias), score_of(c.query, c.value));
    }
    // A reported alias supplies the name, the matched text, the features and the score. Otherwise
    // all four come from the value, even where the alias scored higher.
    if (c.reported) {
      EXPECT_EQ(match.matched_alias, c.alias);
      EXPECT_EQ(match.matched_text, c.alias);
      EXPECT_EQ(match.features, similarity_features(c.query, c.alias));
      EXPECT_EQ(match.score, score_of(c.query, c.alias));
    } else {
      EXPECT_FALSE(match.matched_alias);
      EXPECT_EQ(match.matched_text, c.value);
      EXPECT_EQ(match.features, similarity_features(c.query, c.value));
      EXPECT_EQ(match.score, score_of(c.query, c.value));
    }
  }
}

TEST(ScoreValueWithAliases, AcronymSpelledByTheAlias) {
  // "gvf" spells the initials of the alias. The expected features are those of identical texts
  // with initialism set to 1.0, and the score is the larger of that and the plain alias score.
  const ValueMatch match = score_value_with_aliases("gvf", "green valley farms inc",
                                                    "green valley farms", MappingWeights{});
  FeatureVector spelled = similarity_features("gvf", "gvf");
  spelled.initialism = 1.0;
  EXPECT_EQ(match.matched_alias, "green valley farms");
  EXPECT_EQ(match.features, spelled);
  EXPECT_EQ(match.score, std::max(linear_score(spelled, MappingWeights{}),
                                  score_of("gvf", "green valley farms")));
}

TEST(ScoreValueWithAliases, LogisticContextScores) {
  // The logistic path uses default weights and calibration; the match score must equal
  // logistic_score of the value's features.
  const LogisticContext context{MappingWeights{}, LogisticCalibration{}};
  const ValueMatch match =
      score_value_with_aliases("pariz", "paris", std::nullopt, MappingWeights{}, &context);
  EXPECT_EQ(match.score, logistic_score(similarity_features("pariz", "paris"), context));
}

TEST(ScoreCandidateValues, ExpandsCanonicalValuesAndFilters) {
  // "Paris", "PARIS" and "paris" fold to one value with three names, while "Rome" stays unrelated
  // to the query.
  const PipelineState pipeline = build({{"Paris", {}}, {"PARIS", {}}, {"paris", {}}, {"Rome", {}}});
  // "paris" appears twice, the second time with the alias "paree"; "unknown" is not in the
  // pipeline and must yield nothing.
  const std::vector<Candidate> candidates = {
      {"paris", std::nullopt}, {"paris", "paree"}, {"unknown", std::nullopt}};
  const MappingWeights weights;
  const StageCandidates stage =
      score_candidate_values(pipeline, "pariz", candidates, {.weights = weights}, Gating::Gated);
  // Six is three names for each of the two "paris" candidates. all_candidates still lists each
  // name once, in entry order.
  EXPECT_EQ(stage.candidates.size(), 6u);
  EXPECT_EQ(stage.all_candidates, (Texts{"Paris", "PARIS", "paris"}));
  // Candidates 0 to 2 are the three names of the first "paris" candidate, so they share one
  // feature vector.
  EXPECT_EQ(stage.candidates[0].features, stage.candidates[2].features);

  // A score equal to the minimum passes; above it nothing does.
  const double exact = stage.candidates[0].raw_score;
  // With the minimum at exactly the score all three names pass; one representable double above it,
  // none do.
  const std::vector<Candidate> one = {{"paris", std::nullopt}};
  EXPECT_EQ(score_candidate_values(pipeline, "pariz", one, {.minimum = exact, .weights = weights},
                                   Gating::Gated)
                .candidates.size(),
            3u);
  EXPECT_TRUE(score_candidate_values(pipeline, "pariz", one,
                                     {.minimum = std::nextafter(exact, 100.0), .weights = weights},
                                     Gating::Gated)
                  .candidates.empty());
}

TEST(ScoreCandidateValues, GateRefusesWhatItShould) {
  // Query and value differ only in the number (2023 against 2024): the gated call refuses the
  // pair, the ungated one keeps its single name.
  const PipelineState pipeline = build({{"Acme Widgets 2024", {}}});
  const std::vector<Candidate> one = {{"acme widgets 2024", std::nullopt}};
  const MappingWeights weights;
  EXPECT_TRUE(score_candidate_values(pipeline, "acme widgets 2023", one, {.weights = weights},
                                     Gating::Gated)
                  .candidates.empty());
  EXPECT_EQ(score_candidate_values(pipeline, "acme widgets 2023", one, {.weights = weights},
                                   Gating::Ungated)
                .candidates.size(),
            1u);
}

// collect_value_match asks the gate before scoring; the step-by-step version scores the value
// and alias first and then asks passes_abstention about what was reported. Aliases here spell
// acronyms, carry numbers and codes, or differ only in a letter.
TEST(CollectValueMatch, AgreesWithScoringThenTheGate) {
  // The words include near pairs (acme/acne, north/nort), numbers, an acronym and its spelled-out
  // and spaced forms, so the gate meets many kinds of near match.
  const std::vector<std::string> words = {
      "international", "business", "machines", "ibm",  "acme", "acne",  "route", "66a",
      "2024",          "2025",     "i b m",    "unit", "xxxx", "north", "the",   "nort"};
  std::mt19937 rng(5);
  auto phrase = [&] {
    std::string text = words[rng() % words.size()];
    for (unsigned extra = rng() % 3; extra > 0; --extra) text += " " + words[rng() % words.size()];
    return text;
  };
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 80; ++i) entries.push_back({phrase(), {}});
  const PipelineState pipeline = build(entries);
  for (int q = 0; q < 200; ++q) {
    const std::string query = q % 5 == 0 ? "ibm" : phrase();
    const QueryScorer scorer(query, MappingWeights{}, nullptr);
    const AbstentionGate gate(query, pipeline.abstention);
    StageCollector gated(pipeline.values);
    StageCandidates reference;  // its names list is not compared
    for (const auto& [value, names] : pipeline.values) {
      std::optional<std::string> alias;
      // Half the values carry an alias; a third of those use the query itself as the alias.
      if (rng() % 2 == 0) alias = rng() % 3 == 0 ? query : phrase();
      collect_value_match(gated, scorer, value, alias, {.gate = &gate});
      std::optional<std::string_view> alias_text;
      if (alias) alias_text = *alias;
      const ValueMatch m = score_value_with_aliases(query, value, alias_text, MappingWeights{});
      // The reference asks the gate only after scoring, about the text actually reported and
      // whether it was an alias.
      if (passes_abstention(query, m.matched_text, m.features, m.matched_alias.has_value(),
                            pipeline.abstention)) {
        // One reference candidate per canonical name, in the order the value lists them.
        for (const std::string_view name : names) {
          ScoredCandidate c;
          c.name = name;
          c.raw_score = m.score;
          c.matched_alias = m.matched_alias;
          c.features = m.features;
          reference.candidates.push_back(std::move(c));
        }
      }
    }
    const StageCandidates got = gated.take();
    // Whole vectors are compared, so order and every field must match, not just the set.
    ASSERT_EQ(got.candidates, reference.candidates) << query;
  }
}

TEST(ScoreCandidateKeys, ComparesKeysAndSkipsThoseWithout) {
  // "Part AB-1234" has a code key; "Plain" is expected to have none, so it is skipped.
  const PipelineState pipeline = build({{"Part AB-1234", {}}, {"Plain", {}}});
  const std::vector<Candidate> candidates = {
      {"part ab 1234", std::nullopt}, {"plain", std::nullopt}, {"part ab 1234", "ab 1234 part"}};
  const MappingWeights weights;
  const StageCandidates stage =
      score_candidate_keys(pipeline, "partab 01234", candidates, {.weights = weights}, code_key);
  ASSERT_EQ(stage.candidates.size(), 2u);
  // Query and value both reduce to the key partab1234, so the features are those of two equal
  // keys.
  EXPECT_EQ(stage.candidates[0].features, similarity_features("partab1234", "partab1234"));
  EXPECT_FALSE(stage.candidates[0].matched_alias);
  // The third candidate is reported under its alias "ab 1234 part".
  EXPECT_EQ(stage.candidates[1].matched_alias, "ab 1234 part");
  EXPECT_EQ(stage.all_candidates, (Texts{"Part AB-1234"}));
  // A query with no code key gives no candidates at all.
  EXPECT_TRUE(score_candidate_keys(pipeline, "plain", candidates, {.weights = weights}, code_key)
                  .candidates.empty());
}

TEST(SortedValues, BytewiseWithoutRepeats) {
  // The repeated "b" collapses to one entry; bytewise order puts "A" before "a", and "ab" before
  // "b".
  const PipelineState pipeline = build({{"b", {}}, {"a", {}}, {"A", {}}, {"b", {}}, {"ab", {}}});
  EXPECT_EQ(sorted_values(pipeline), (Texts{"A", "a", "ab", "b"}));
}

}  // namespace
}  // namespace korrimel::core
