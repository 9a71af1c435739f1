/*
 * Tests rank_candidates, which turns scored candidates into a response. Repeats of a name collapse
 * to the first of their best records, and the rest sort by raw score, then by name. Confidences
 * and an ambiguity verdict come from the raw scores, priors can lift a candidate close to the top,
 * and top_n cuts the list. The helpers prior, scored and rank build inputs from short literals, so
 * each test states only names and scores. rank passes every name in input order as all_candidates,
 * default weights and the query "Query".
 */
#include "pipeline/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace korrimel::core {
namespace {

// Name and raw score only; scored expands each one into a default ScoredCandidate.
struct Scored {
  std::string name;
  double raw_score;
};

// With from and to left empty the prior has no year window, so it applies even without a context
// year, as the timeless case of PriorYearWindows shows.
ValuePrior prior(std::string value, double score, std::optional<int> from = std::nullopt,
                 std::optional<int> to = std::nullopt) {
  return ValuePrior{std::move(value), score, from, to};
}

// Copies only name and raw score, so features, alias, boost and explanation keep their defaults.
std::vector<ScoredCandidate> scored(const std::vector<Scored>& list) {
  std::vector<ScoredCandidate> out;
  for (const Scored& s : list) {
    ScoredCandidate c;
    c.name = s.name;
    c.raw_score = s.raw_score;
    out.push_back(c);
  }
  return out;
}

// The names go in input order as all_candidates, so tests can check that this order survives the
// sort; priors stay null unless a test passes them.
ResolveResponse rank(const std::vector<Scored>& list, std::size_t top_n = 10,
                     const PriorContext* priors = nullptr, bool explanations = false) {
  std::vector<std::string> names;
  for (const Scored& s : list) names.push_back(s.name);
  return rank_candidates("Query", scored(list), names,
                         {.top_n = top_n,
                          .include_explanations = explanations,
                          .weights = MappingWeights{},
                          .priors = priors});
}

std::vector<std::string> names_of(const ResolveResponse& r) {
  std::vector<std::string> out;
  for (const ScoredCandidate& c : r.candidates) out.push_back(c.name);
  return out;
}

TEST(RankCandidates, KeepsTheBestCandidateOfEachName) {
  // Name a appears three times: 7.5 loses, and the two 9.0 records differ only by alias, which
  // shows which of two equals survives.
  std::vector<ScoredCandidate> list = scored({{"a", 7.5}, {"b", 8.0}, {"a", 9.0}, {"a", 9.0}});
  list[2].matched_alias = "first nine";
  list[3].matched_alias = "second nine";
  // all_candidates comes from this argument, not from the scored list.
  const ResolveResponse r =
      rank_candidates("q", list, {"a", "b"}, {.top_n = 10, .weights = {}, .priors = nullptr});
  ASSERT_EQ(r.candidates.size(), 2u);
  EXPECT_EQ(r.candidates[0].name, "a");
  EXPECT_EQ(r.candidates[0].raw_score, 9.0);
  EXPECT_EQ(r.candidates[0].matched_alias, "first nine");  // the first produced among equals
  EXPECT_EQ(r.all_candidates, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(r.query, "q");
}

// Long lists with a name given many times, at tied and distinct scores: the kept record of each
// name is the first of its best in production order, as a step-by-step stable sort and scan keeps.
TEST(RankCandidates, KeepsTheFirstBestOfEachNameInLongLists) {
  // Lengths below, near and far above the five possible names, so names repeat more and more
  // often.
  for (const std::size_t length : {3u, 9u, 40u}) {
    std::vector<ScoredCandidate> list;
    for (std::size_t i = 0; i < length; ++i) {
      ScoredCandidate c;
      // (i*7) mod 5 cycles through five letters and (i*3) mod 4 through scores 0 to 3; for example
      // i=1 gives name c with score 3. Names therefore recur at both tied and distinct scores.
      c.name = std::string(1, char('a' + (i * 7) % 5));
      c.raw_score = double((i * 3) % 4);
      c.matched_alias = std::to_string(i);  // tells equal records apart
      list.push_back(c);
    }
    // Reference answer: a stable sort, best score first and then by name, keeps production order
    // among full ties; the first record of each name is then kept.
    std::vector<ScoredCandidate> expected = list;
    std::ranges::stable_sort(expected, [](const ScoredCandidate& a, const ScoredCandidate& b) {
      return a.raw_score != b.raw_score ? a.raw_score > b.raw_score : a.name < b.name;
    });
    std::vector<ScoredCandidate> firsts;
    for (const ScoredCandidate& c : expected)
      if (std::ranges::none_of(firsts, [&](const ScoredCandidate& f) { return f.name == c.name; }))
        firsts.push_back(c);
    // top_n 10 is above the five names, so every kept record comes back; no names are passed as
    // all_candidates.
    const ResolveResponse r =
        rank_candidates("q", list, {}, {.top_n = 10, .weights = {}, .priors = nullptr});
    ASSERT_EQ(r.candidates.size(), firsts.size()) << length;
    for (std::size_t i = 0; i < firsts.size(); ++i) {
      EXPECT_EQ(r.candidates[i].name, firsts[i].name) << length;
      EXPECT_EQ(r.candidates[i].raw_score, firsts[i].raw_score) << length;
      EXPECT_EQ(r.candidates[i].matched_alias, firsts[i].matched_alias) << length;
    }
  }
}

TEST(RankCandidates, SingleCandidateIsCertainAndUnboosted) {
  PriorContext priors;
  priors.priors = {prior("A", 1.0)};
  // The prior "A" would match "a" after folding, yet a lone candidate gets no boost and full
  // confidence.
  const ResolveResponse r = rank({{"a", 3.0}}, 10, &priors);
  ASSERT_EQ(r.candidates.size(), 1u);
  EXPECT_EQ(r.candidates[0].confidence, 1.0);
  EXPECT_FALSE(r.candidates[0].prior_boost);
  EXPECT_FALSE(r.ambiguous);
  EXPECT_FALSE(r.ambiguity);
}

TEST(RankCandidates, ConfidencesAndAmbiguity) {
  // Worked confidences: (s − 9.0)/(10 − 9.0) gives 1.0, 0.8 and 0.0 for 10, 9.8 and 9.0. Only b
  // lies within the default margin 0.5 of a, so two candidates count.
  const ResolveResponse r = rank({{"c", 9.0}, {"a", 10.0}, {"b", 9.8}});
  EXPECT_EQ(names_of(r), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_DOUBLE_EQ(r.candidates[0].confidence, 1.0);
  EXPECT_NEAR(r.candidates[1].confidence, 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(r.candidates[2].confidence, 0.0);
  ASSERT_TRUE(r.ambiguity);
  EXPECT_TRUE(r.ambiguous);
  EXPECT_EQ(r.ambiguity->top_candidate, "a");
  EXPECT_EQ(r.ambiguity->runner_up_candidate, "b");
  EXPECT_NEAR(r.ambiguity->raw_score_gap, 0.2, 1e-12);
  EXPECT_NEAR(r.ambiguity->confidence_gap, 0.2, 1e-12);
  EXPECT_EQ(r.ambiguity->candidates_within_margin, 2u);
  EXPECT_EQ(r.ambiguity->raw_score_margin, 0.5);
  // The input order of all_candidates is kept.
  EXPECT_EQ(r.all_candidates, (std::vector<std::string>{"c", "a", "b"}));
}

TEST(RankCandidates, GapOfExactlyTheMarginIsStillAmbiguous) {
  // Gaps of 0.6 and 0.5 against the default margin 0.5: a gap equal to the margin still counts as
  // ambiguous.
  EXPECT_FALSE(rank({{"a", 10.0}, {"b", 9.4}}).ambiguous);
  EXPECT_TRUE(rank({{"a", 10.0}, {"b", 9.5}}).ambiguous);
}

TEST(RankCandidates, EqualScoresOrderByName) {
  // With all scores equal, (s − min)/(max − min) has no spread, every confidence is 1.0 and the
  // order falls back to name.
  const ResolveResponse r = rank({{"c", 5.0}, {"a", 5.0}, {"b", 5.0}});
  EXPECT_EQ(names_of(r), (std::vector<std::string>{"a", "b", "c"}));
  for (const ScoredCandidate& c : r.candidates) EXPECT_EQ(c.confidence, 1.0);
  ASSERT_TRUE(r.ambiguity);
  EXPECT_EQ(r.ambiguity->raw_score_gap, 0.0);
  EXPECT_EQ(r.ambiguity->candidates_within_margin, 3u);
}

TEST(RankCandidates, PriorBoostReordersWithinTheMargin) {
  PriorContext priors;
  priors.priors = {prior("B", 0.8), prior("C", 0.8)};
  // b's boost is its prior 0.8 times the default max boost 0.75, so 0.6, which lifts 9.6 to 10.2
  // above a. The prior names are uppercase, so matching ignores case.
  const ResolveResponse r = rank({{"a", 10.0}, {"b", 9.6}, {"c", 9.4}}, 10, &priors);
  EXPECT_EQ(names_of(r), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_NEAR(r.candidates[0].raw_score, 10.2, 1e-12);
  EXPECT_NEAR(*r.candidates[0].prior_boost, 0.6, 1e-12);
  EXPECT_FALSE(r.candidates[1].prior_boost);
  EXPECT_FALSE(r.candidates[2].prior_boost);  // 9.4 lies outside the margin
}

struct WindowCase {
  std::optional<int> year, start, end;
  bool applies;
};

TEST(RankCandidates, PriorYearWindows) {
  // The prior for b holds 2000 to 2010, and its boost of 0.75 lifts b's 9.9 over a's 10.0 only
  // when the window meets the context. A reversed range still counts, a context with no year
  // leaves a windowed prior out, and the years 1999 and 2011 fall outside.
  const std::vector<WindowCase> cases =
      {
          {2005, {}, {}, true},     {{}, 2010, 2020, true}, {{}, 2020, 2010, true},
          {2011, {}, {}, false},    {{}, {}, {}, false},    {1999, {}, {}, false},
          {2011, 1990, 2000, true},  // the range wins over the single year
      };
  for (const WindowCase& c : cases) {
    PriorContext priors;
    priors.priors = {prior("b", 1.0, 2000, 2010)};
    priors.settings.context_year = c.year;
    priors.settings.context_start_year = c.start;
    priors.settings.context_end_year = c.end;
    const ResolveResponse r = rank({{"a", 10.0}, {"b", 9.9}}, 10, &priors);
    EXPECT_EQ(r.candidates[0].name == "b", c.applies)
        << (c.year ? *c.year : -1) << " " << (c.start ? *c.start : -1);
  }
  PriorContext timeless;
  // A prior with no years applies even when no context year is set.
  timeless.priors = {prior("b", 1.0)};
  EXPECT_EQ(rank({{"a", 10.0}, {"b", 9.9}}, 10, &timeless).candidates[0].name, "b");
}

TEST(RankCandidates, PriorScoresAndSettingsAreNeutralized) {
  // Returns b's boost, or 0 when b has none, or -1 when b is missing. a leads by 0.1, so b lies
  // within any margin of at least 0.1.
  auto boost_of = [](std::vector<ValuePrior> list, double margin = 0.5, double max_boost = 0.75) {
    PriorContext priors;
    priors.priors = std::move(list);
    priors.settings.raw_score_margin = margin;
    priors.settings.max_raw_score_boost = max_boost;
    const ResolveResponse r = rank({{"a", 10.0}, {"b", 9.9}}, 10, &priors);
    for (const ScoredCandidate& c : r.candidates) {
      if (c.name == "b") return c.prior_boost.value_or(0.0);
    }
    return -1.0;
  };
  // The later of two priors folding alike counts; scores clamp to [0, 1].
  EXPECT_DOUBLE_EQ(boost_of({prior("b", 0.2), prior(" B ", 0.4)}), 0.4 * 0.75);
  // 1.7 clamps to 1 and gives the full boost of 0.75.
  EXPECT_DOUBLE_EQ(boost_of({prior("b", 1.7)}), 0.75);
  // Negative and NaN prior scores both end with no boost.
  EXPECT_EQ(boost_of({prior("b", -1.0)}), 0.0);
  EXPECT_EQ(boost_of({prior("b", std::nan(""))}), 0.0);
  // A max boost of zero or NaN turns boosting off.
  EXPECT_EQ(boost_of({prior("b", 1.0)}, 0.5, 0.0), 0.0);
  EXPECT_EQ(boost_of({prior("b", 1.0)}, 0.5, std::nan("")), 0.0);
  EXPECT_EQ(boost_of({prior("b", 1.0)}, 0.0), 0.0);  // margin 0: only ties with the best
  // A negative margin leaves b unboosted, just as a zero margin does.
  EXPECT_EQ(boost_of({prior("b", 1.0)}, -3.0), 0.0);
}

TEST(RankCandidates, CutKeepsTheVerdictAndNames) {
  // The verdict is taken before the cut: with top_n 1, the runner-up b and all three scores within
  // 0.5 of 10.0 still show.
  const ResolveResponse one = rank({{"a", 10.0}, {"b", 9.9}, {"c", 9.7}}, 1);
  ASSERT_EQ(one.candidates.size(), 1u);
  ASSERT_TRUE(one.ambiguity);
  EXPECT_EQ(one.ambiguity->runner_up_candidate, "b");
  EXPECT_EQ(one.ambiguity->candidates_within_margin, 3u);
  // top_n 0 empties candidates, yet all_candidates and the verdict stay.
  const ResolveResponse none = rank({{"a", 10.0}, {"b", 9.9}}, 0);
  EXPECT_TRUE(none.candidates.empty());
  EXPECT_EQ(none.all_candidates.size(), 2u);
  EXPECT_TRUE(none.ambiguous);
}

TEST(RankCandidates, ExplanationsCarryBoostedScoreAndConfidence) {
  std::vector<ScoredCandidate> list = scored({{"a", 10.0}, {"b", 8.0}});
  // exact is set on the features, yet the explanation's raw score stays the given 10.0, so ranking
  // does not rescore from features.
  list[0].features.exact = 1.0;
  const ResolveResponse r = rank_candidates(
      "q", list, {"a", "b"},
      {.top_n = 10, .include_explanations = true, .weights = {}, .priors = nullptr});
  ASSERT_TRUE(r.candidates[0].explanation);
  EXPECT_EQ(r.candidates[0].explanation->raw_score, 10.0);
  // final_score equals the confidence: scores 10 and 8 normalise to 1.0 and 0.0.
  EXPECT_EQ(r.candidates[0].explanation->final_score, 1.0);
  EXPECT_EQ(r.candidates[1].explanation->final_score, 0.0);
  // The breakdown lists 12 metrics even though only exact was set.
  EXPECT_EQ(r.candidates[0].explanation->metrics.size(), 12u);
  // rank leaves explanations off unless asked.
  EXPECT_FALSE(rank({{"a", 1.0}}).candidates[0].explanation);
}

}  // namespace
}  // namespace korrimel::core
