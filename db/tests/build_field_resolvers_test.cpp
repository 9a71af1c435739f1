/*
 * Tests for the catalog build step that prepares field resolvers: the sample limits derived from
 * the build config, and resolver_values. That function either keeps a profile's stored value
 * sample or re-reads a larger one through the source. The tests also cover the choice of which
 * fields gather partner aliases and which partner columns they use. The ResolverValues fixture
 * wraps a records source in a ScriptedFailureSource, so tests can inspect the value_counts limits
 * requested and force failures above a limit. Dropped failures are checked in the shared
 * CatalogBuildDiagnostics.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "build_test_sources.h"
#include "catalog_build/field_resolvers.h"
#include "records_fixture.h"

namespace korrimel::catalog {
namespace {

using testing::ScriptedFailureSource;

constexpr std::uint64_t U64_MAX = std::numeric_limits<std::uint64_t>::max();

// The expected pairs show the first limit is the larger of the two config limits, saturating at
// the size_t maximum. The second is that value capped at 50000 and never below 1: 0 and 0 give {0,
// 1}, and 1000 and 100000 give {100000, 50000}.
TEST(ResolverSampleLimits, LargerLimitUnclampedPairsAtMost50000) {
  struct Case {
    std::uint64_t sample_limit;
    std::uint64_t resolver_sample_limit;
    ResolverSampleLimits limits;
  };
  const Case cases[] = {
      {1000, 25000, {25000, 25000}},
      {1000, 100000, {100000, 50000}},
      {10, 3, {10, 10}},
      {0, 0, {0, 1}},
      {U64_MAX, 5, {std::numeric_limits<std::size_t>::max(), 50000}},
  };
  for (const Case& c : cases) {
    CatalogBuildConfig config;
    config.sample_limit = c.sample_limit;
    config.resolver_sample_limit = c.resolver_sample_limit;
    EXPECT_EQ(resolver_sample_limits(config), c.limits)
        << c.sample_limit << " / " << c.resolver_sample_limit;
  }
}

// Thirty distinct names; the first ten stand in for a profile cut at ten values.
class ResolverValues : public ::testing::Test {
 protected:
  // scripted_ holds a reference to source_, so source_ is declared, and so initialised, before it.
  ResolverValues() : source_(make_source()), scripted_(source_) {
    field_.table = "t";
    field_.name = "name";
    field_.eligibility.resolvable = true;
    field_.value_counts = *source_.value_counts("t", "name", 10);
    field_.coverage.truncated = true;
  }

  static RecordsCatalogSource make_source() {
    std::vector<RecordCells> records;
    // Names run from "Company 100" to "Company 129", each appearing once.
    for (int i = 0; i < 30; ++i) {
      records.push_back(testing::record({{"name", "Company " + std::to_string(100 + i)}}));
    }
    return testing::records_source({"name"}, std::move(records));
  }

  // Passes {limit, 1} as the sample limits. Failed resamples are absorbed by default, and every
  // call adds to the same diagnostics_.
  CatalogResult<std::vector<ValueCount>> values(std::size_t limit, bool continue_on_error = true) {
    CatalogBuildConfig config;
    config.continue_on_sample_error = continue_on_error;
    return resolver_values(scripted_, field_, {limit, 1}, config, diagnostics_);
  }

  RecordsCatalogSource source_;
  // Records each value_counts limit requested and can fail queries above a chosen limit.
  ScriptedFailureSource scripted_;
  FieldProfile field_;
  CatalogBuildDiagnostics diagnostics_;
};

TEST_F(ResolverValues, TruncatedSampleGrowsToTheResolverLimit) {
  // A limit of 25 is requested as 26, one more than needed, so the result equals the source's
  // first 25 values.
  auto grown = values(25);
  ASSERT_TRUE(grown.has_value());
  EXPECT_EQ(*grown, *source_.value_counts("t", "name", 25));
  EXPECT_EQ(scripted_.value_count_limits, (std::vector<std::size_t>{26}));

  // The largest limit reads every value: the probe for one more saturates, nothing is sized by it.
  constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max();
  // With a size_t maximum limit, adding one would overflow, so the request stays at the maximum
  // and all 30 values come back.
  auto all = values(UNLIMITED);
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(all->size(), 30u);
  EXPECT_EQ(scripted_.value_count_limits.back(), UNLIMITED);
  EXPECT_TRUE(diagnostics_.dropped_source_failures.empty());
}

TEST_F(ResolverValues, StoredValuesStandWhenNothingIsToGain) {
  // With every query failing, an empty call count and empty diagnostics prove that no case queried
  // the source.
  scripted_.fail_value_counts_above = 0;  // any query would fail and show in the diagnostics
  struct Case {
    const char* name;
    bool truncated;
    std::size_t limit;
  };
  // Not truncated means the stored sample is already complete. A limit at or below the stored ten
  // values, or zero, cannot add values, so the stored values are returned unchanged.
  const Case cases[] = {
      {"not truncated, larger limit", false, 25000},
      {"truncated, limit equal to the stored sample", true, 10},
      {"truncated, limit below the stored sample", true, 4},
      {"limit 0", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field_.coverage.truncated = c.truncated;
    auto kept = values(c.limit);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, field_.value_counts);
  }
  EXPECT_EQ(scripted_.calls["value_counts"], 0u);
  EXPECT_TRUE(diagnostics_.dropped_source_failures.empty());
}

TEST_F(ResolverValues, FailedResampleIsDroppedAndCountedOrEndsTheBuild) {
  // A limit of 25 requests 26 values, above 10, so the resample fails.
  scripted_.fail_value_counts_above = 10;
  auto kept = values(25);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(*kept, field_.value_counts);
  // With continue_on_sample_error on, the failure is logged once under the Resample step with the
  // table, the field and the source's exact error, and the stored values are returned.
  ASSERT_EQ(diagnostics_.count(DroppedSourceFailure::Step::Resample), 1u);
  const DroppedSourceFailure& dropped = diagnostics_.dropped_source_failures[0];
  EXPECT_EQ(dropped.table, "t");
  EXPECT_EQ(dropped.field, "name");
  EXPECT_EQ(dropped.error, ScriptedFailureSource::failure("value_counts"));

  // With the option off, the same failure ends the call with that error and adds no second
  // diagnostic.
  auto failed = values(25, /*continue_on_error=*/false);
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error(), ScriptedFailureSource::failure("value_counts"));
  EXPECT_EQ(diagnostics_.dropped_source_failures.size(), 1u);
}

TEST_F(ResolverValues, EmptyResampleKeepsTheStoredValues) {
  // The stored values still come from the fixture's "name" column, and the sample is still
  // truncated, so a limit of 25 does trigger a resample.
  field_.name = "missing_now";  // the records hold no such cells any more
  auto source = testing::records_source({"missing_now"}, {testing::record({})});
  CatalogBuildConfig config;
  // The resample finds no values, and that is not treated as a failure: the stored sample is kept
  // and nothing is logged.
  auto kept = resolver_values(source, field_, {25, 1}, config, diagnostics_);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(*kept, field_.value_counts);
  EXPECT_TRUE(diagnostics_.dropped_source_failures.empty());
}

// Fields default to resolvable and to table "companies"; value_counts stays empty until a test
// fills it.
FieldProfile field(std::string name, SemanticType type, bool resolvable = true) {
  FieldProfile f;
  f.table = "companies";
  f.name = std::move(name);
  f.semantic_type = type;
  f.eligibility.resolvable = resolvable;
  return f;
}

TEST(ResolverPartnerAliases, GatheredOnlyForGrownOrTruncatedNameAndCodeFields) {
  const CatalogBuildConfig config;
  struct Case {
    const char* name;
    FieldProfile working;
    std::size_t working_values;
    std::size_t stored_values;
    bool stats_truncated;
    bool gathers;
  };
  // Expected gathering: only resolvable EntityName and Code fields gather. They do so when the
  // working sample has more values than the stored one, or when the stats are truncated. The Code
  // field "alias_code" is refused even though it grew, and Location and Category fields are
  // refused even when truncated.
  const Case cases[] = {
      {"grown entity name", field("company_name", SemanticType::EntityName), 20, 10, false, true},
      {"truncated entity name", field("company_name", SemanticType::EntityName), 10, 10, true,
       true},
      {"same size, not truncated", field("company_name", SemanticType::EntityName), 10, 10, false,
       false},
      {"not resolvable", field("company_name", SemanticType::EntityName, false), 20, 10, false,
       false},
      {"grown code field", field("ticker", SemanticType::Code), 20, 10, false, true},
      {"code field named as an alias column", field("alias_code", SemanticType::Code), 20, 10,
       false, false},
      {"location", field("city", SemanticType::Location), 20, 10, true, false},
      {"category", field("status", SemanticType::Category), 20, 10, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldProfile working = c.working;
    // Only the number of working values matters here, so every entry is the same placeholder.
    working.value_counts.assign(c.working_values, ValueCount{"v", 1});
    working.stats.truncated = c.stats_truncated;
    EXPECT_EQ(gathers_resolver_partner_aliases(working, c.stored_values, config), c.gathers);
  }
}

TEST(ResolverPartnerAliases, PartnersOfANameFieldAndOfACodeField) {
  const CatalogBuildConfig config;
  TableProfile table;
  table.name = "companies";
  // The last entry repeats the first field's name, so excluding it shows a partner is matched by
  // name, not only by position.
  table.fields = {
      field("company_name", SemanticType::EntityName),
      field("ticker", SemanticType::Code),
      field("alias_name", SemanticType::EntityName),
      field("website", SemanticType::Identifier, /*resolvable=*/false),
      field("city", SemanticType::Location),
      field("sector_code", SemanticType::Code, /*resolvable=*/false),
      field("notes", SemanticType::LongText, /*resolvable=*/false),
      field("company_name", SemanticType::EntityName),  // the field itself, by name
  };
  auto names = [](const std::vector<const FieldProfile*>& partners) {
    std::vector<std::string> out;
    for (const FieldProfile* p : partners) out.push_back(p->name);
    return out;
  };
  // Expected partners of company_name, in table order: ticker, alias_name and the unresolvable
  // Identifier website. The list leaves out the Location city, the unresolvable Code sector_code,
  // the LongText notes and the duplicate company_name.
  EXPECT_EQ(names(resolver_alias_partners(table, table.fields[0], config)),
            (std::vector<std::string>{"ticker", "alias_name", "website"}));

  TableProfile countries;
  countries.name = "countries";
  countries.fields = {
      field("country_code", SemanticType::Code),
      field("country_name", SemanticType::Location),
      field("capital", SemanticType::Location),
  };
  // The country code's only partner is country_name; capital, also a Location, is not taken.
  EXPECT_EQ(names(resolver_alias_partners(countries, countries.fields[0], config)),
            (std::vector<std::string>{"country_name"}));
  // A location field gathers nothing, so it has no partners either.
  EXPECT_TRUE(resolver_alias_partners(countries, countries.fields[1], config).empty());
}

}  // namespace
}  // namespace korrimel::catalog
