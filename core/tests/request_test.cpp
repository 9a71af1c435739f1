#include "korrimel/core/pipeline/request.h"

#include <gtest/gtest.h>

namespace korrimel::core {
namespace {

TEST(PriorContext, DefaultsOfTheMargins) {
  const PriorContext context;
  EXPECT_EQ(context.raw_score_margin, 0.5);
  EXPECT_EQ(context.max_raw_score_boost, 0.75);
  EXPECT_FALSE(context.context_year || context.context_start_year || context.context_end_year);
  const ResolveRequest request;
  EXPECT_FALSE(request.include_explanations || request.min_raw_score || request.weights ||
               request.query || request.prior_context);
}

}  // namespace
}  // namespace korrimel::core
