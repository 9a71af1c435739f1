/*
 * Checks plain record behaviour. empty_response keeps the query unfolded and fills nothing else.
 * Candidate orders by name, then by alias, with an absent alias first. The defaults of
 * PriorContext and ResolveRequest are checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "korrimel/core/pipeline/candidate.h"
#include "korrimel/core/pipeline/request.h"
#include "korrimel/core/pipeline/response.h"

namespace korrimel::core {
namespace {

TEST(EmptyResponse, KeepsTheQueryAsPassed) {
  // Spaces and punctuation stay, since no folding is applied to the stored query.
  const ResolveResponse response = empty_response("  New-York! ");
  EXPECT_EQ(response.query, "  New-York! ");
  EXPECT_TRUE(response.candidates.empty());
  EXPECT_TRUE(response.all_candidates.empty());
  EXPECT_FALSE(response.ambiguity.has_value());
  EXPECT_FALSE(response.ambiguous);
}

TEST(Candidate, CandidateOrderPutsAnAbsentAliasFirst) {
  // The two copies of paris with no alias check that equality lets std::unique drop one.
  std::vector<Candidate> candidates = {
      {"paris", "paname"},        {"paris", std::nullopt}, {"lyon", "z"},
      {"paris", "city of light"}, {"paris", std::nullopt}, {"par", "zz"},
  };
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  // par sorts before paris as its prefix; among the paris records the absent alias leads, then
  // aliases in byte order.
  const std::vector<Candidate> expected = {
      {"lyon", "z"},       {"par", "zz"}, {"paris", std::nullopt}, {"paris", "city of light"},
      {"paris", "paname"},
  };
  EXPECT_EQ(candidates, expected);
  // clone_candidates must yield an equal list.
  EXPECT_EQ(clone_candidates(expected), expected);
  // Bytes compare unsigned: a non-ASCII lead byte sorts after every ASCII letter.
  EXPECT_LT((Candidate{"zebra", std::nullopt}), (Candidate{"\xC3\xA9t\xC3\xA9", std::nullopt}));
}

TEST(PriorContext, DefaultsOfTheMargins) {
  const PriorContext context;
  // Default margin 0.5 and max boost 0.75, the values the ranking tests work their numbers from.
  EXPECT_EQ(context.raw_score_margin, 0.5);
  EXPECT_EQ(context.max_raw_score_boost, 0.75);
  EXPECT_FALSE(context.context_year || context.context_start_year || context.context_end_year);
  // A default request overrides nothing.
  const ResolveRequest request;
  EXPECT_FALSE(request.include_explanations || request.min_raw_score || request.weights ||
               request.query || request.prior_context);
}

}  // namespace
}  // namespace korrimel::core
