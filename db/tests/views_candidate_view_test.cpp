// The candidate views of a ranked list: the ambiguity each candidate shows, its gap to the top and
// match kind, and the summary of the top against its challenger.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/catalog/views/candidate_view.h"

namespace korrimel::catalog {
namespace {

struct Shape {
  std::string field;
  std::string value;
  double score = 0.0;
  double raw = 1.0;
  std::optional<std::string> alias = std::nullopt;
};

std::vector<CatalogCandidate> ranked(const std::vector<Shape>& shapes) {
  std::vector<CatalogCandidate> out;
  for (const Shape& s : shapes) {
    CatalogCandidate c;
    c.table = "firms";
    c.field = s.field;
    c.scored.name = s.value;
    c.scored.raw_score = s.raw;
    c.scored.matched_alias = s.alias;
    c.matched_text = "acme";
    c.ranking_score = s.score;
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<std::string> kinds_of(const CandidateView& view) {
  return {view.ambiguity_kinds.begin(), view.ambiguity_kinds.end()};
}

TEST(CandidateView, OnlyCandidatesWithinTheMarginOfAnAmbiguousListShowTheAmbiguity) {
  const auto candidates = ranked(
      {{"name", "Acme", 3.0}, {"name", "Acme Co", 2.75, 1.0, "acme"}, {"name", "Acme Inc", 2.0}});
  const CandidateAmbiguity ambiguity = annotate_catalog_ambiguity(candidates);
  ASSERT_TRUE(ambiguity.ambiguous);

  struct Expected {
    bool ambiguous;
    std::optional<std::string_view> kind;
    std::vector<std::string> kinds;
    std::uint64_t rank;
    double gap;
    std::string_view match_kind;
  };
  const Expected expected[] = {
      {true, "score_tie", {"score_tie"}, 1, 0.0, "canonical"},
      {true, "score_tie", {"score_tie"}, 2, 0.25, "alias"},
      {false, std::nullopt, {}, 0, 1.0, "canonical"},
  };
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    SCOPED_TRACE(i);
    const CandidateView view = candidate_view(candidates, i, ambiguity);
    EXPECT_EQ(view.ambiguous, expected[i].ambiguous);
    EXPECT_EQ(view.ambiguity_kind, expected[i].kind);
    EXPECT_EQ(kinds_of(view), expected[i].kinds);
    EXPECT_EQ(view.ambiguity_rank, expected[i].rank);
    EXPECT_EQ(view.ranking_score_gap, expected[i].gap);
    EXPECT_EQ(view.match_kind, expected[i].match_kind);
    // The list's figures, on every candidate.
    EXPECT_EQ(view.ambiguity_group_size, 2u);
    EXPECT_EQ(view.ambiguity_margin, 0.5);
    EXPECT_EQ(view.path, "firms.name");
  }
}

TEST(CandidateView, ASingleCandidateShowsNoAmbiguityAndItsFieldIsResolvable) {
  auto candidates = ranked({{"name", "Acme", 3.0}});
  candidates[0].coverage.total_distinct_values = 4;
  const CandidateAmbiguity ambiguity = annotate_catalog_ambiguity(candidates);
  const CandidateView view = candidate_view(candidates, 0, ambiguity);
  EXPECT_FALSE(view.ambiguous);
  EXPECT_EQ(view.ambiguity_kind, std::nullopt);
  EXPECT_TRUE(view.ambiguity_kinds.empty());
  EXPECT_EQ(view.ambiguity_group_size, 1u);
  EXPECT_EQ(view.ambiguity_rank, 0u);
  EXPECT_EQ(view.ranking_score_gap, 0.0);
  // Without a stored resolver value the field is unbacked, never skipped.
  EXPECT_EQ(view.field.readiness_status, "resolver_unbacked");
  EXPECT_EQ(view.field.resolver.status, "unbacked");
  EXPECT_FALSE(ambiguity_summary(candidates, ambiguity).has_value());
}

TEST(AmbiguitySummary, TheChallengerIsTheFirstLaterCandidateWithinTheMarginElseTheSecond) {
  // The second is too far below the top; the third is the same value read in another field with a
  // raw score close to the top's, so it competes.
  const auto skipping = ranked(
      {{"name", "Acme", 3.0, 1.0}, {"name", "Acme Inc", 2.0, 0.9}, {"brand", "Acme", 1.5, 0.9}});
  const CandidateAmbiguity ambiguity = annotate_catalog_ambiguity(skipping);
  const auto summary = ambiguity_summary(skipping, ambiguity);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->top, &skipping[0]);
  EXPECT_EQ(summary->runner_up, &skipping[2]);
  EXPECT_EQ(summary->top_path, "firms.name");
  EXPECT_EQ(summary->runner_up_path, "firms.brand");
  EXPECT_EQ(summary->ranking_score_gap, 1.5);
  EXPECT_EQ(summary->kind, "field_role");
  EXPECT_EQ(std::vector<std::string>(summary->kinds.begin(), summary->kinds.end()),
            (std::vector<std::string>{"field_role", "same_value"}));
  EXPECT_EQ(summary->candidates_within_margin, 2u);
  EXPECT_EQ(summary->ranking_score_margin, 0.5);
  // The candidate passed over shows nothing of the ambiguity but the list's figures.
  const CandidateView passed_over = candidate_view(skipping, 1, ambiguity);
  EXPECT_FALSE(passed_over.ambiguous);
  EXPECT_EQ(passed_over.ambiguity_rank, 0u);
  EXPECT_EQ(passed_over.ambiguity_group_size, 2u);
  EXPECT_EQ(candidate_view(skipping, 2, ambiguity).ambiguity_rank, 2u);

  // Without any later flag the second candidate is the challenger.
  CandidateAmbiguity forced = annotate_catalog_ambiguity(skipping);
  forced.within_margin = {true, false, false};
  EXPECT_EQ(ambiguity_summary(skipping, forced)->runner_up, &skipping[1]);
}

TEST(AmbiguitySummary, AbsentForAListThatIsNotAmbiguous) {
  const std::vector<std::vector<Shape>> lists = {
      {},
      {{"name", "Acme", 3.0}},
      {{"name", "Acme", 3.0}, {"name", "Acme Inc", 2.0}},
  };
  for (const auto& shapes : lists) {
    const auto candidates = ranked(shapes);
    EXPECT_FALSE(ambiguity_summary(candidates, annotate_catalog_ambiguity(candidates)).has_value())
        << shapes.size();
  }
}

}  // namespace
}  // namespace korrimel::catalog
