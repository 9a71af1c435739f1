// The field view: the readiness words and both coverage blocks of one field, from its coverage,
// statistics, profiler decision and stored resolver count.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "korrimel/catalog/views/field_view.h"
#include "runtime_fixtures.h"

namespace korrimel::catalog {
namespace {

// Short alias for std::nullopt that keeps the optional figures in the case table readable.
constexpr auto NONE = std::nullopt;

TEST(FieldView, CombinesReadinessWithTheResolverAndSampleCoverage) {
  using Reasons = std::vector<std::string_view>;
  struct Case {
    bool resolvable;
    ValueSampleCoverage coverage;
    bool high_cardinality;
    std::uint64_t resolver_values;
    ResolverCoverageView resolver;
    std::string_view status;
    Reasons reasons;
    SampleCoverageView sample;
  };
  // First case: a total of 8 with 2 stored values gives "partial", ratio 0.25 and 6 missing, while
  // the sample reads 4 of 8 as 0.5. Second case: the total is unknown, so coverage is "unknown"
  // with no ratio. The status is still "skipped" because the field is not resolvable. Third case:
  // a total of 0 reads as "empty" with ratio 1.0, even with no resolver values, yet the status is
  // unbacked.
  const Case cases[] = {
      {true,
       {.sample_limit = 10,
        .sampled_distinct_values = 4,
        .total_distinct_values = 8,
        .truncated = true},
       true,
       2,
       {2, true, "partial", 0.25, 6},
       "resolver_backed",
       {"persisted_resolver_available", "known_distinct_values_partially_covered",
        "profile_sample_truncated", "high_cardinality"},
       {10, 4, 8, 0.5, 4, true}},
      // Backed although the profiler skipped it: the coverage words look only at T and R.
      {false,
       {.sample_limit = 10,
        .sampled_distinct_values = 3,
        .total_distinct_values = NONE,
        .truncated = false},
       false,
       5,
       {5, true, "unknown", NONE, NONE},
       "skipped",
       {"skipped_by_profiler"},
       {10, 3, NONE, NONE, NONE, false}},
      {true,
       {.sample_limit = 10,
        .sampled_distinct_values = 0,
        .total_distinct_values = 0,
        .truncated = false},
       false,
       0,
       {0, false, "empty", 1.0, 0},
       "resolver_unbacked",
       {"persisted_resolver_missing"},
       {10, 0, 0, 1.0, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // The fixture builds the field from table "t", field "f", no value counts and the case's
    // resolvable flag; the loop then overwrites the coverage and cardinality.
    FieldProfile field = testing::field_profile("t", "f", {}, c.resolvable);
    field.coverage = c.coverage;
    field.stats.high_cardinality = c.high_cardinality;
    const FieldView view = field_view(field, c.resolver_values);
    EXPECT_EQ(view.resolver, c.resolver);
    EXPECT_EQ(view.readiness_status, c.status);
    EXPECT_EQ(view.readiness_reasons, c.reasons);
    EXPECT_EQ(view.coverage, c.sample);
  }
}

// The same count of 3 gives "skipped" or "resolver_backed" depending only on
// eligibility.resolvable. With 3 of 3 values stored, the coverage status is "full". field_path
// joins the table and field with a dot and keeps the space in "customer name".
TEST(FieldView, AProfiledFieldIsResolvableAsTheProfilerDecided) {
  FieldProfile field = testing::field_profile("orders", "customer name", {}, false);
  field.coverage.total_distinct_values = 3;
  EXPECT_EQ(field_view(field, 3).readiness_status, "skipped");
  field.eligibility.resolvable = true;
  EXPECT_EQ(field_view(field, 3).readiness_status, "resolver_backed");
  EXPECT_EQ(field_view(field, 3).resolver.status, "full");
  EXPECT_EQ(field_path(field.table, field.name), "orders.customer name");
}

}  // namespace
}  // namespace korrimel::catalog
