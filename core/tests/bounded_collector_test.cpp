// BoundedCollector against full scoring: the same candidates collected with collect_value_match
// into a StageCollector and ranked the same way must give the same response, with bit-identical
// scores and confidences, for any top_n, priors, minimum, gate, and for weights and calibrations
// that leave the score without bounds. The score bounds themselves are checked to hold the exact
// score.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "korrimel/core/config/settings.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/scoring/score.h"
#include "pipeline/bounded_collector.h"
#include "pipeline/candidate_scoring.h"
#include "pipeline/fuzzy_search.h"
#include "pipeline/pipeline_state.h"
#include "pipeline/ranking.h"

namespace korrimel::core {
namespace {

// Words with close variants (a swapped pair, a doubled letter, a dropped vowel), non-ASCII
// letters, digits and a hyphenated code, so queries often land near several values at once.
const std::vector<std::string> WORDS = {"harbor",  "harbro", "acme",   "nordic",  "café",  "green",
                                        "greeen",  "valley", "vallye", "bank",    "union", "müller",
                                        "mueller", "smith",  "smtih",  "stone",   "river", "ab-12",
                                        "2024",    "ltd",    "north",  "nrothern"};

// Uniform enough for a test: the generator's raw output taken modulo the word count.
std::string pick(std::mt19937& rng) { return WORDS[rng() % WORDS.size()]; }

// One to three words joined by single spaces, since extra starts at 0, 1 or 2.
std::string phrase(std::mt19937& rng) {
  std::string text = pick(rng);
  for (unsigned extra = rng() % 3; extra > 0; --extra) text += " " + pick(rng);
  return text;
}

// A query near a phrase: a swapped pair of letters, a dropped or doubled letter, or as is.
std::string near(std::mt19937& rng, std::string text) {
  // Edits work on bytes, so on "café" or "müller" they can split a multi-byte letter. Texts under
  // three bytes come back unchanged.
  if (text.size() < 3) return text;
  // i runs from 0 to size minus 2, so i + 1 is always a valid index; for "bank", i is 0, 1 or 2.
  const std::size_t i = rng() % (text.size() - 1);
  // The four branches are about equally likely, so about a quarter of the queries stay exact.
  switch (rng() % 4) {
    case 0:
      std::swap(text[i], text[i + 1]);
      break;
    case 1:
      text.erase(i, 1);
      break;
    case 2:
      // Inserts a copy of text[i] in front of it: "bank" with i = 1 becomes "baank".
      text.insert(i, 1, text[i]);
      break;
    default:
      break;
  }
  return text;
}

// A named scoring setup, paired with the monotone result the test expects score_is_monotone to
// report for it.
struct Scoring {
  const char* name;
  MappingWeights weights;
  std::optional<LogisticCalibration> calibration;  // present: logistic score
  // The expected answer of score_is_monotone for these weights and this calibration.
  bool monotone;
};

// Eight setups, three expected monotone (default, heavy edit weights, default logistic) and five
// not. Each changes only one or two fields from the defaults.
std::vector<Scoring> scorings() {
  MappingWeights negative;
  negative.lcs_ratio = -0.6;
  MappingWeights infinite;
  infinite.trigram = INFINITY;
  MappingWeights not_a_number;
  not_a_number.multi_bonus = NAN;
  MappingWeights heavy_edit;
  heavy_edit.damerau_levenshtein = 5.0;
  heavy_edit.lcs_ratio = 4.0;
  LogisticCalibration falling;
  falling.slope = -0.5;
  LogisticCalibration negative_interaction;
  negative_interaction.trigram_lcs_weight = -1.0;
  return {
      {"linear", {}, std::nullopt, true},
      {"heavy edit weights", heavy_edit, std::nullopt, true},
      {"logistic", {}, LogisticCalibration{}, true},
      {"negative weight", negative, std::nullopt, false},
      {"infinite weight", infinite, std::nullopt, false},
      {"NaN bonus", not_a_number, std::nullopt, false},
      {"falling logistic", {}, falling, false},
      {"negative interaction", {}, negative_interaction, false},
  };
}

// Every field of a response, numbers in hexadecimal: equal texts are bit-identical responses,
// NaN scores (of the weights without bounds) included.
std::string describe(const ResolveResponse& r) {
  // %a prints every bit of a finite double, so two descriptions are equal only when the numbers
  // are; -0.0 and 0.0 print differently.
  std::string out;
  auto number = [&](double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " %a", x);
    out += buffer;
  };
  auto features = [&](const FeatureVector& f) {
    for (double x : f.values()) number(x);
  };
  out += r.query;
  for (const ScoredCandidate& c : r.candidates) {
    out += "\n" + c.name + " alias=" + c.matched_alias.value_or("-");
    number(c.raw_score);
    number(c.confidence);
    // A missing prior boost prints as -1.0, so its absence and its presence both show.
    number(c.prior_boost.value_or(-1.0));
    features(c.features);
    // Explanations exist only in round 1, where the ranking is asked for them.
    if (c.explanation) {
      for (const MetricContribution& m : c.explanation->metrics) number(m.contribution);
      number(c.explanation->multi_bonus);
      number(c.explanation->raw_score);
      number(c.explanation->final_score);
    }
  }
  out += "\nall:";
  for (const std::string& name : r.all_candidates) out += " " + name;
  out += r.ambiguous ? "\nambiguous" : "\nclear";
  if (const std::optional<ResolveAmbiguity>& a = r.ambiguity) {
    out += " " + a->top_candidate + " / " + a->runner_up_candidate + " " +
           std::to_string(a->candidates_within_margin);
    number(a->raw_score_gap);
    number(a->confidence_gap);
    number(a->raw_score_margin);
  }
  return out;
}

// Three hundred entries of random phrases, one in five with an alias, are the catalogue the search
// and the extra candidates draw from.
TEST(BoundedCollector, RanksLikeFullScoring) {
  std::mt19937 rng(29);
  std::vector<PipelineEntry> entries;
  for (int i = 0; i < 300; ++i) {
    std::vector<std::string> aliases;
    if (rng() % 5 == 0) aliases.push_back(phrase(rng));
    entries.push_back({phrase(rng), aliases});
    // The same value again under another case: one folded value with two names.
    if (rng() % 20 == 0) {
      std::string upper = entries.back().value;
      // The cast keeps toupper's argument non-negative. A phrase that starts with a digit stays
      // the same, which gives an exact repeat of the entry.
      upper[0] = char(std::toupper(static_cast<unsigned char>(upper[0])));
      entries.push_back({upper, {}});
    }
  }
  // Default settings; the checked result is dereferenced, so it is expected to pass.
  const PipelineState pipeline = build_pipeline_state(entries, *check_pipeline_settings({}));
  const CanonicalsById& canonicals = pipeline.canonicals_of_ids();
  // An id with no canonical value keeps an empty text; the extra candidates skip those ids.
  std::vector<std::string> terms(canonicals.size());  // the folded value of each id
  for (std::size_t id = 0; id < canonicals.size(); ++id) {
    if (canonicals[id] != PipelineState::NOT_LISTED) {
      terms[id] = pipeline.values.entry(canonicals[id]).folded;
    }
  }

  PriorContext priors;
  // Priors on three entries' values, so rounds 2 and 3 can reorder candidates with a prior boost.
  priors.priors = {{entries[1].value, 0.9, std::nullopt, std::nullopt},
                   {entries[2].value, 0.4, std::nullopt, std::nullopt},
                   {entries[5].value, 1.0, std::nullopt, std::nullopt}};
  priors.settings.raw_score_margin = 2.5;  // wider than the ambiguity gap
  priors.settings.max_raw_score_boost = 1.5;

  for (const Scoring& scoring : scorings()) {
    std::optional<LogisticContext> logistic;
    // With a calibration the score is logistic over these weights; a null context means the linear
    // score.
    if (scoring.calibration) logistic = LogisticContext{scoring.weights, *scoring.calibration};
    const LogisticContext* context = logistic ? &*logistic : nullptr;
    EXPECT_EQ(score_is_monotone(scoring.weights, context), scoring.monotone) << scoring.name;

    for (int q = 0; q < 40; ++q) {
      // One query in three is a fresh phrase that may match nothing; the rest are near copies of
      // an entry's value.
      const std::string query = near(rng, q % 3 == 0 ? phrase(rng) : entries[rng() % 300].value);
      std::vector<FuzzyCandidate> found = search_candidates(pipeline.index, query, pipeline.query);
      // More and repeated candidates than a search gives: far ones and values seen twice.
      for (int extra = 0; extra < 30; ++extra) {
        // The extra ids are uniform over every id, so most are far from the query and test that
        // far candidates are dropped correctly.
        const std::uint32_t id = std::uint32_t(rng() % terms.size());
        if (terms[id].empty()) continue;
        FuzzyCandidate candidate;
        candidate.term = terms[id];
        candidate.value_id = id;
        found.push_back(std::move(candidate));
        // One time in six, an earlier candidate, from the search or the extras, is added again.
        if (rng() % 6 == 0) found.push_back(found[rng() % found.size()]);
      }

      // One scorer and one gate per query, shared by both collectors, so any difference comes from
      // collecting and not from scoring.
      const QueryScorer scorer(query, scoring.weights, context);
      const AbstentionGate gate(query, pipeline.abstention);
      // Rounds cover every pairing: 0 gate only, 1 neither (with explanations), 2 gate and priors,
      // 3 priors only.
      for (int round = 0; round < 4; ++round) {
        const AbstentionGate* gate_in_force = round % 2 == 0 ? &gate : nullptr;
        const std::size_t top_n = std::vector<std::size_t>{1, 2, 5, 40}[rng() % 4];
        const PriorsInForce ranking_priors = round >= 2 ? &priors : nullptr;
        std::optional<double> minimum;
        // In one round in three a minimum from 4.0 to 7.9 in steps of 0.1. For logistic scoring it
        // is divided by ten, so 5.2 becomes 0.52.
        if (rng() % 3 == 0) minimum = 4.0 + double(rng() % 40) / 10.0;
        if (logistic && minimum) minimum = *minimum / 10.0;

        StageCollector full(pipeline.values);
        // The bounded collector is told the cut and the reach that ranking_reach gives for the
        // priors in force.
        BoundedCollector bounded(pipeline.values, scorer, gate_in_force, minimum,
                                 {top_n, ranking_reach(ranking_priors)});
        // Both collectors see the same candidates in the same order, repeats included.
        for (const FuzzyCandidate& c : found) {
          const std::optional<CanonicalTexts> names =
              pipeline.canonicals_of_id(canonicals, c.value_id);
          collect_value_match(full, scorer, names, c.term, c.alias,
                              {.minimum = minimum, .gate = gate_in_force});
          bounded.add(names, c.term, c.alias);
        }
        // One ranking for both stages with identical options, so only the collected candidates can
        // differ.
        auto rank = [&](StageCandidates stage) {
          return rank_candidates(query, std::move(stage.candidates),
                                 std::move(stage.all_candidates),
                                 {.top_n = top_n,
                                  .include_explanations = round == 1,
                                  .weights = scoring.weights,
                                  .priors = ranking_priors});
        };
        const std::string where = std::string(scoring.name) + " query '" + query + "' top_n " +
                                  std::to_string(top_n) + " round " + std::to_string(round);
        // Stops at the first differing response; the message names the scoring, query, cut and
        // round.
        ASSERT_EQ(describe(rank(bounded.take())), describe(rank(full.take()))) << where;
      }
    }
  }
}

// A folded value can list no canonical value (only a damaged snapshot gives one): its candidate
// has bounds but no name to rank. Alone or among named ones, take() settles what is there and
// ranks like full scoring, for every cut and minimum.
TEST(BoundedCollector, ValuesListingNoNameRankLikeFullScoring) {
  // "harbor" and "harbour" list no names; "harbro" has one and "nordic" has two.
  const ValuesMap values = {
      {"harbor", {}}, {"harbour", {}}, {"harbro", {"Harbro"}}, {"nordic", {"Nordic", "NORDIC"}}};
  struct Case {
    const char* name;
    std::vector<std::string_view> added;
  };
  // Values without names alone, first and last among named ones, since take() must settle them
  // wherever they came in.
  const Case cases[] = {
      {"only values without names", {"harbor", "harbour"}},
      {"one without names first", {"harbor", "harbro", "nordic"}},
      {"one without names last", {"nordic", "harbro", "harbour"}},
  };
  const std::string query = "harbr";
  const MappingWeights weights;
  const PriorsInForce no_priors = nullptr;
  const QueryScorer scorer(query, weights, nullptr);
  for (const Case& c : cases) {
    // A cut of 0 is included along with cuts smaller and larger than the number of names.
    for (const std::size_t top_n : {0, 1, 2, 5}) {
      for (const std::optional<double> minimum : {std::optional<double>{}, std::optional(1.0)}) {
        SCOPED_TRACE(std::string(c.name) + " top_n " + std::to_string(top_n) +
                     (minimum ? " with a minimum" : ""));
        StageCollector full(values);
        // No gate, and a reach of 0.0 to match the absence of priors.
        BoundedCollector bounded(values, scorer, nullptr, minimum, {top_n, 0.0});
        for (const std::string_view value : c.added) {
          collect_value_match(full, scorer, values.find(value), value, std::nullopt,
                              {.minimum = minimum});
          bounded.add(values.find(value), value, std::nullopt);
        }
        auto rank = [&](StageCandidates stage) {
          return rank_candidates(query, std::move(stage.candidates),
                                 std::move(stage.all_candidates),
                                 {.top_n = top_n, .weights = weights, .priors = no_priors});
        };
        EXPECT_EQ(describe(rank(bounded.take())), describe(rank(full.take())));
      }
    }
  }
}

// Feature bounds computed from the partial features must hold the exact features, and score bounds
// must hold the exact score.
TEST(ScoreBounds, HoldTheExactScore) {
  std::mt19937 rng(7);
  MappingWeights heavy;
  heavy.damerau_levenshtein = 3.0;
  heavy.lcs_ratio = 2.0;
  const LogisticContext logistic{MappingWeights{}, LogisticCalibration{}};
  for (int i = 0; i < 3000; ++i) {
    const std::string query = near(rng, phrase(rng));
    // Odd rounds compare two edits of the same phrase, so close pairs are common; even rounds
    // compare unrelated phrases.
    const std::string candidate = near(rng, i % 2 ? query : phrase(rng));
    const FeatureScorer scorer(query);
    const PartialFeatures partial = scorer.partial_features(candidate);
    const FeatureVector exact = scorer.complete(candidate, partial);
    // Completing the partial features must give exactly the direct features, so the bounds below
    // are checked against the true values.
    ASSERT_EQ(exact, scorer.features(candidate));
    const FeatureBounds features = partial_feature_bounds(partial);
    EXPECT_LE(features.lower.damerau_levenshtein, exact.damerau_levenshtein)
        << query << '|' << candidate;
    EXPECT_GE(features.upper.damerau_levenshtein, exact.damerau_levenshtein)
        << query << '|' << candidate;
    EXPECT_LE(features.lower.lcs_ratio, exact.lcs_ratio) << query << '|' << candidate;
    EXPECT_GE(features.upper.lcs_ratio, exact.lcs_ratio) << query << '|' << candidate;
    // Linear and logistic scoring, with default and heavy weights; all four setups are expected
    // monotone, so bounds must exist.
    for (const LogisticContext* context :
         {static_cast<const LogisticContext*>(nullptr), &logistic}) {
      for (const MappingWeights& w : {MappingWeights{}, heavy}) {
        const std::optional<ScoreBounds> bounds = score_bounds(features, w, context);
        ASSERT_TRUE(bounds.has_value());
        const double score = linear_score(exact, w, context);
        EXPECT_LE(bounds->lower, score) << query << '|' << candidate;
        EXPECT_GE(bounds->upper, score) << query << '|' << candidate;
      }
    }
  }
}

}  // namespace
}  // namespace korrimel::core
