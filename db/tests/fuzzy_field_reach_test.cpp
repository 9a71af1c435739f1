#include "resolve/fuzzy_field_reach.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/scoring/abstention.h"
#include "random_catalogs.h"
#include "resolve/catalog_access.h"

namespace korrimel::catalog {
namespace {

// A field that a span does not reach answers the span the same with its fuzzy stage skipped as
// with it run, on random catalogs (values, aliases, gates of several settings) and spans of their
// words, mistyped or not, among other words.
TEST(FuzzyFieldReach, AFieldTheSpanDoesNotReachAnswersTheSameWithoutItsFuzzyStage) {
  std::mt19937 random(20261216);
  std::uint64_t skipped = 0, reached = 0;
  for (int round = 0; round < 150; ++round) {
    const Catalog catalog = testing::random_catalog(random);
    const CatalogResolveIndex& index = CatalogAccess::resolve_index(catalog);
    const FuzzyFieldReach& reach = index.fuzzy_field_reach();
    const std::vector<ResolverField>& fields = index.catalog().resolver_fields();
    for (int s = 0; s < 60; ++s) {
      const std::string span = testing::random_span(random);
      const std::string folded = core::fold(span);
      FuzzyFieldReach::Fields reached_fields = reach.always();
      reach.add_whole_span(folded, reached_fields);
      for (const std::string_view token : core::meaningful_tokens(folded))
        reach.add_token(token, reached_fields);
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (FuzzyFieldReach::holds(reached_fields, i)) {
          ++reached;
          continue;
        }
        ++skipped;
        const core::ResolveResponse run =
            core::resolve_query(*fields[i].pipeline, span, {.top_n = 20});
        const core::ResolveResponse skip = core::resolve_query(
            *fields[i].pipeline, span, {.top_n = 20, .fuzzy_stage = core::FuzzyStage::Skip});
        EXPECT_EQ(run.candidates, skip.candidates) << span << " / field " << i;
        EXPECT_EQ(run.all_candidates, skip.all_candidates) << span << " / field " << i;
        EXPECT_EQ(run.ambiguous, skip.ambiguous) << span << " / field " << i;
      }
    }
  }
  // Both sides are exercised.
  EXPECT_GT(skipped, 2000u);
  EXPECT_GT(reached, 2000u);
}

}  // namespace
}  // namespace korrimel::catalog
