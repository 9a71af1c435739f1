/*
 * Checks how Candidate values, each a text with an optional alias, compare and sort: by text
 * first, then a missing alias before any present alias. It also checks that std::unique drops
 * exact repeats and that clone_candidates copies a list unchanged.
 */
#include "index/candidate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace korrimel::core {
namespace {

TEST(Candidate, CandidateOrderPutsAnAbsentAliasFirst) {
  std::vector<Candidate> candidates = {
      {"paris", "paname"},        {"paris", std::nullopt}, {"lyon", "z"},
      {"paris", "city of light"}, {"paris", std::nullopt}, {"par", "zz"},
  };
  std::sort(candidates.begin(), candidates.end());
  // std::unique only drops neighbouring equal elements, so the sort has to come first; after it,
  // the two {"paris", nullopt} entries sit together and become one.
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  const std::vector<Candidate> expected = {
      {"lyon", "z"},       {"par", "zz"}, {"paris", std::nullopt}, {"paris", "city of light"},
      {"paris", "paname"},
  };
  EXPECT_EQ(candidates, expected);
  EXPECT_EQ(clone_candidates(expected), expected);
  // Bytes compare unsigned: a non-ASCII lead byte sorts after every ASCII letter.
  EXPECT_LT((Candidate{"zebra", std::nullopt}), (Candidate{"\xC3\xA9t\xC3\xA9", std::nullopt}));
}

}  // namespace
}  // namespace korrimel::core
