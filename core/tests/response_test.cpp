/*
 * Checks that empty_response returns the query text untouched, spaces and punctuation included,
 * with no candidates, no ambiguity and ambiguous false.
 */
#include "korrimel/core/pipeline/response.h"

#include <gtest/gtest.h>

namespace korrimel::core {
namespace {

TEST(EmptyResponse, KeepsTheQueryAsPassed) {
  const ResolveResponse response = empty_response("  New-York! ");
  EXPECT_EQ(response.query, "  New-York! ");
  EXPECT_TRUE(response.candidates.empty());
  EXPECT_TRUE(response.all_candidates.empty());
  EXPECT_FALSE(response.ambiguity.has_value());
  EXPECT_FALSE(response.ambiguous);
}

}  // namespace
}  // namespace korrimel::core
