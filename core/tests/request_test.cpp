/*
 * Checks the defaults of PriorContext settings and ResolveOptions: margin 0.5, max boost 0.75, no
 * context years, top_n 5, and every optional override empty.
 */
#include "korrimel/core/pipeline/request.h"

#include <gtest/gtest.h>

namespace korrimel::core {
namespace {

TEST(PriorContext, DefaultsOfTheMargins) {
  const PriorContext context;
  EXPECT_EQ(context.settings.raw_score_margin, 0.5);
  EXPECT_EQ(context.settings.max_raw_score_boost, 0.75);
  EXPECT_FALSE(context.settings.context_year || context.settings.context_start_year ||
               context.settings.context_end_year);
  const ResolveOptions options;
  // A default call keeps at most five candidates.
  EXPECT_EQ(options.top_n, 5u);
  EXPECT_FALSE(options.include_explanations || options.min_raw_score || options.weights ||
               options.query_params || options.stored_priors || options.call_priors);
}

}  // namespace
}  // namespace korrimel::core
