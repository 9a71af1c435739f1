// The catalog views: readiness and coverage words, the resolver value count map, the field filter,
// table and catalog figures and field value listings.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "korrimel/catalog/views/catalog_figures.h"
#include "korrimel/catalog/views/field_filter.h"
#include "korrimel/catalog/views/field_value_listing.h"
#include "korrimel/catalog/views/resolver_value_counts.h"
#include "runtime_fixtures.h"
#include "views/field_readiness.h"

namespace korrimel::catalog {
namespace {

using testing::field_profile;
using testing::indexed_catalog;
using testing::resolver_record;
using testing::table_profile;

// Aliases for an absent optional and the largest count, which the saturation and ratio-capping
// checks use.
constexpr auto NONE = std::nullopt;
constexpr std::uint64_t MAX_VALUE = std::numeric_limits<std::uint64_t>::max();

// Builds a field with a chosen distinct total and semantic type; resolvable defaults to true so
// most callers give only names and total.
FieldProfile field_with_total(std::string table, std::string name,
                              std::optional<std::uint64_t> total, bool resolvable = true,
                              SemanticType type = SemanticType::EntityName) {
  FieldProfile field = field_profile(std::move(table), std::move(name), {}, resolvable);
  field.coverage.total_distinct_values = total;
  field.semantic_type = type;
  return field;
}

// A stored record that claims `count` values whatever its pipeline holds.
FieldResolverRecord record_with_count(std::string table, std::string field, std::uint64_t count) {
  // The record is built from one value and then its value_count is overwritten, so the figures
  // below depend on value_count alone.
  FieldResolverRecord record = resolver_record(std::move(table), std::move(field), {"x"});
  record.value_count = count;
  return record;
}

TEST(FieldReadiness, CoverageWordsAndFiguresFollowTheTotalAndTheResolverCount) {
  struct Case {
    std::optional<std::uint64_t> total;
    std::uint64_t resolver_values;
    std::string_view status;
    std::optional<double> ratio;
    std::optional<std::uint64_t> missing;
  };
  // Traced: an unknown total gives "unbacked" with 0 stored values and "unknown" with 4, and no
  // ratio either way. A total of 0 is always "empty" with ratio 1.0 and nothing missing. For 8 the
  // results are 0 giving unbacked, ratio 0 and 8 missing; 2 giving partial, 0.25 and 6 missing; 8
  // or more giving full, capped at 1.0 and 0 missing.
  const Case cases[] = {
      {NONE, 0, "unbacked", NONE, NONE},
      {NONE, 4, "unknown", NONE, NONE},
      {0, 0, "empty", 1.0, 0},
      {0, 3, "empty", 1.0, 0},
      {8, 0, "unbacked", 0.0, 8},
      {8, 2, "partial", 0.25, 6},
      {8, 8, "full", 1.0, 0},
      {8, 20, "full", 1.0, 0},
  };
  for (const Case& c : cases) {
    // An absent total is printed as 99 so the trace still shows which case failed.
    SCOPED_TRACE(::testing::Message() << c.total.value_or(99) << "/" << c.resolver_values);
    EXPECT_EQ(resolver_coverage_status(c.total, c.resolver_values), c.status);
    EXPECT_EQ(field_coverage_ratio(c.total, c.resolver_values), c.ratio);
    EXPECT_EQ(field_missing_distinct_values(c.total, c.resolver_values), c.missing);
  }
  // Ratios of counts near the top of the range keep double precision and stay capped.
  EXPECT_EQ(field_coverage_ratio(MAX_VALUE, MAX_VALUE), 1.0);
  // 3 distinct values against MAX_VALUE stored values is capped at 1.0 instead of going above it.
  EXPECT_EQ(field_coverage_ratio(3, MAX_VALUE), 1.0);
}

TEST(FieldReadiness, StatusAndReasonsInTheirFixedOrder) {
  using Reasons = std::vector<std::string_view>;
  struct Case {
    ReadinessFacts facts;
    std::string_view status;
    Reasons reasons;
  };
  // From the cases, the facts are read in this order: resolvable, stored value count, distinct
  // total, truncated, high cardinality. The reasons always come in a fixed order: the status
  // reason, the total reason, truncation, then high cardinality. A skipped field, or a backed
  // field with a known total of 7 but no stored values, gets no coverage reason.
  const Case cases[] = {
      {{false, 5, 5, true, true},
       "skipped",
       {"skipped_by_profiler", "profile_sample_truncated", "high_cardinality"}},
      {{true, 5, NONE},
       "resolver_backed",
       {"persisted_resolver_available", "distinct_total_unknown"}},
      {{true, 5, 0},
       "resolver_backed",
       {"persisted_resolver_available", "empty_distinct_value_space"}},
      {{true, 5, 9, false, true},
       "resolver_backed",
       {"persisted_resolver_available", "known_distinct_values_partially_covered",
        "high_cardinality"}},
      {{true, 9, 9},
       "resolver_backed",
       {"persisted_resolver_available", "known_distinct_values_fully_covered"}},
      {{true, 0, NONE, true},
       "resolver_unbacked",
       {"persisted_resolver_missing", "distinct_total_unknown", "profile_sample_truncated"}},
      {{true, 0, 7}, "resolver_unbacked", {"persisted_resolver_missing"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readiness_status(c.facts), c.status);
    EXPECT_EQ(readiness_reasons(c.facts), c.reasons);
  }
}

TEST(ResolverValueCounts, KeysByNormalizedNamesSkipsUnnamedRecordsAndTheLaterRecordWins) {
  std::vector<FieldResolverRecord> records;
  // Per the inline comment below, these two name pairs normalise to the same key, so the later
  // record's 7 replaces 3. A lookup by "ORDERS"/"customer-name" also reads 7.
  records.push_back(record_with_count("Orders", "Cust_NM", 3));
  records.push_back(record_with_count("orders", "customer name", 7));  // same key: replaces 3
  records.push_back(record_with_count("sales", "region", 0));
  FieldResolverRecord unnamed = record_with_count("sales", "x", 9);
  // With no field name the record is left out of the map, so "sales"/"x" reads 0, the same as a
  // key that was never stored.
  unnamed.field.reset();
  records.push_back(std::move(unnamed));
  ResolverValueCounts counts(records);

  EXPECT_EQ(counts.count_of(field_profile("ORDERS", "customer-name", {})), 7u);
  // A stored count of 0 and a missing record both read as 0 through count_of.
  EXPECT_EQ(counts.count_of(field_profile("sales", "region", {})), 0u);
  EXPECT_EQ(counts.count_of(field_profile("sales", "x", {})), 0u);
  // The pair of names is one key: a table name and field name never run into each other.
  EXPECT_EQ(counts.count_of(field_profile("orders customer", "name", {})), 0u);
}

// The three records share one normalised key, but a field whose names exactly match a record reads
// that record's count. A field with no exact match falls back to the key, where the later record
// (5) won.
TEST(ResolverValueCounts, AFieldReadsTheRecordOfItsOwnNamesBeforeALookAlikes) {
  std::vector<FieldResolverRecord> records;
  records.push_back(record_with_count("Foo Bar", "name", 2));
  records.push_back(record_with_count("foo_bar", "name", 3));
  records.push_back(record_with_count("FOO-BAR", "name", 5));
  ResolverValueCounts counts(records);
  EXPECT_EQ(counts.count_of(field_profile("Foo Bar", "name", {})), 2u);
  EXPECT_EQ(counts.count_of(field_profile("foo_bar", "name", {})), 3u);
  EXPECT_EQ(counts.count_of(field_profile("FOO-BAR", "name", {})), 5u);
  // No record of its own: the later look-alike's, as by key alone.
  EXPECT_EQ(counts.count_of(field_profile("foo bar", "NAME", {})), 5u);

  // first_stored_resolver returns the exact-name record for each stored pair. For the look-alike
  // "foo bar"/"NAME" it returns the first record, index 0, while count_of gave the last record's
  // count.
  auto catalog = indexed_catalog({}, std::move(records));
  for (std::size_t i = 0; i < catalog.field_resolvers.size(); ++i) {
    const FieldResolverRecord& record = catalog.field_resolvers[i];
    EXPECT_EQ(first_stored_resolver(catalog, field_profile(*record.table, *record.field, {})),
              &record);
  }
  EXPECT_EQ(first_stored_resolver(catalog, field_profile("foo bar", "NAME", {})),
            &catalog.field_resolvers[0]);
}

TEST(FieldFilter, EachGivenCriterionMustHoldAndTablesPassThroughAnyField) {
  FieldProfile city = field_with_total("places", "city", 3, true, SemanticType::Location);
  FieldProfile code = field_with_total("places", "code", 3, true, SemanticType::Code);
  FieldProfile note = field_with_total("places", "note", 3, false, SemanticType::LongText);
  std::vector<FieldResolverRecord> records;
  records.push_back(record_with_count("places", "city", 3));
  ResolverValueCounts counts(records);

  // From the cases, a filter holds resolvable, semantic type and resolver-backed criteria, each
  // optional. city is resolvable and backed, code is resolvable but unbacked, and note is not
  // resolvable.
  struct Case {
    FieldFilter filter;
    std::vector<bool> passes;  // city, code, note
  };
  const Case cases[] = {
      {{}, {true, true, true}},
      {{true, NONE, NONE}, {true, true, false}},
      {{false, NONE, NONE}, {false, false, true}},
      {{NONE, SemanticType::Code, NONE}, {false, true, false}},
      {{NONE, NONE, true}, {true, false, false}},
      {{true, NONE, false}, {false, true, false}},
      {{true, SemanticType::Location, false}, {false, false, false}},
  };
  // A table passes when any of its fields passes, which the loop checks against the per-field
  // results.
  const TableProfile places = table_profile("places", {city, code, note});
  const TableProfile empty = table_profile("empty", {});
  for (const Case& c : cases) {
    std::vector<bool> passes;
    for (const FieldProfile* f : {&city, &code, &note})
      passes.push_back(c.filter.passes(*f, counts));
    EXPECT_EQ(passes, c.passes);
    const bool any = std::ranges::find(c.passes, true) != c.passes.end();
    EXPECT_EQ(c.filter.passes(places, counts), any);
    // A table without fields passes only when nothing is asked of its fields.
    EXPECT_EQ(c.filter.passes(empty, counts), c.filter.accepts_any());
  }
}

TEST(FieldFilter, ATableListingReportsTheTableBeforeTheTypeWord) {
  CatalogProfile catalog;
  catalog.tables = {table_profile("places", {})};
  const CatalogNames names(catalog);
  struct Case {
    std::string_view table;
    std::optional<std::string_view> type_word;
    std::optional<SemanticType> type;  // absent: refused
    std::string_view error;
  };
  // The table name is matched regardless of case ("Places"). An unknown table is reported even
  // when the type word is also bad. A known word sets filter.semantic_type, and no word leaves it
  // unset.
  const Case cases[] = {
      {"places", std::nullopt, std::nullopt, ""},
      {"Places", "code", SemanticType::Code, ""},
      {"nowhere", "colour", std::nullopt, "table 'nowhere' is not present in the catalog"},
      {"places", "colour", std::nullopt, "unknown semantic_type 'colour'"},
  };
  for (const Case& c : cases) {
    FieldFilter filter;
    const auto found = table_for_field_listing(names, c.table, c.type_word, filter);
    if (!c.error.empty()) {
      ASSERT_FALSE(found) << c.table;
      EXPECT_EQ(found.error().message(), c.error);
      continue;
    }
    // On failure this prints the error's message as well, so an unexpected refusal shows its
    // reason.
    ASSERT_TRUE(found) << found.error().message();
    EXPECT_EQ(*found, &catalog.tables[0]);
    EXPECT_EQ(filter.semantic_type, c.type);
  }
}

// Fields a to d are resolvable: a has 10 distinct and 6 stored, b has 2 and 4, c has an unknown
// total and 8, and d has 5 and none. e is not resolvable but has 50 of 50 stored. The backed count
// is 4 (a, b, c and e) and d is the one unbacked resolvable field.
TEST(TableFigures, CountsFieldsByKindAndSumsOnlyKnownResolvableTotals) {
  FieldProfile backed = field_with_total("t", "a", 10, true, SemanticType::Location);
  backed.stats.high_cardinality = true;
  FieldProfile surplus = field_with_total("t", "b", 2, true, SemanticType::Location);
  FieldProfile unknown_total = field_with_total("t", "c", NONE, true, SemanticType::Code);
  FieldProfile unbacked = field_with_total("t", "d", 5, true, SemanticType::Code);
  unbacked.coverage.truncated = true;
  FieldProfile skipped_backed = field_with_total("t", "e", 50, false, SemanticType::Numeric);
  std::vector<FieldResolverRecord> records;
  records.push_back(record_with_count("t", "a", 6));
  records.push_back(record_with_count("t", "b", 4));
  records.push_back(record_with_count("t", "c", 8));
  records.push_back(record_with_count("t", "e", 50));
  ResolverValueCounts counts(records);

  auto f = table_figures(
      table_profile("t", {backed, surplus, unknown_total, unbacked, skipped_backed}), counts);
  EXPECT_EQ(f.field_count, 5u);
  EXPECT_EQ(f.resolvable_field_count, 4u);
  EXPECT_EQ(f.skipped_field_count(), 1u);
  EXPECT_EQ(f.table_resolver_field_count(),
            4u);  // the unbacked one too, not the backed skipped one
  // The field that is not resolvable but has a resolver counts as backed in a table ...
  EXPECT_EQ(f.resolver_backed_field_count, 4u);
  EXPECT_EQ(f.unbacked_resolvable_field_count, 1u);
  EXPECT_EQ(f.high_cardinality_field_count, 1u);
  EXPECT_EQ(f.truncated_field_count, 1u);
  // ... but in none of the resolvable type counts.
  EXPECT_EQ(f.semantic_types[SemanticType::Numeric], 1u);
  EXPECT_EQ(f.resolvable_semantic_types[SemanticType::Numeric], 0u);
  EXPECT_EQ(f.resolver_backed_semantic_types[SemanticType::Location], 2u);
  EXPECT_EQ(f.resolver_backed_semantic_types[SemanticType::Code], 1u);
  EXPECT_EQ(f.unbacked_resolvable_semantic_types[SemanticType::Code], 1u);
  // Known sums over a, b and d: b's surplus of 2 offsets part of a's and d's shortfall.
  EXPECT_EQ(f.known.total_distinct_values, 17u);
  EXPECT_EQ(f.known.resolver_value_count, 10u);
  EXPECT_EQ(f.known.missing_distinct_values(), 7u);
  EXPECT_DOUBLE_EQ(*f.known.ratio(), 10.0 / 17.0);

  // With no fields the known total is 0, so there is no ratio.
  auto empty = table_figures(table_profile("e", {}), counts);
  EXPECT_EQ(empty.field_count, 0u);
  EXPECT_EQ(empty.known.ratio(), NONE);
}

TEST(KnownCoverage, ZeroTotalsGiveNoRatioAndSumsSaturate) {
  // A zero total gives no ratio, and missing values are clamped at 0 even though 4 resolver values
  // are summed.
  KnownCoverage zero;
  zero.add(0, 4);
  EXPECT_EQ(zero.ratio(), NONE);
  EXPECT_EQ(zero.resolver_value_count, 4u);  // reported as summed
  EXPECT_EQ(zero.missing_distinct_values(), 0u);

  // Adding MAX_VALUE twice stays at MAX_VALUE for both sums instead of wrapping, and the equal
  // sums give a ratio of 1.0.
  KnownCoverage big;
  big.add(MAX_VALUE, 1);
  big.add(MAX_VALUE, MAX_VALUE);
  EXPECT_EQ(big.total_distinct_values, MAX_VALUE);
  EXPECT_EQ(big.resolver_value_count, MAX_VALUE);
  EXPECT_EQ(big.ratio(), 1.0);
}

template <typename Figure>
using Listed = std::vector<std::pair<SemanticType, Figure>>;

// Copies a per-type figure map into (type, figure) pairs in its iteration order, so whole listings
// compare with one EXPECT_EQ.
template <typename Figure>
Listed<Figure> listed(const FigureByType<Figure>& figures) {
  return {figures.begin(), figures.end()};
}

TEST(CatalogFigures, CountsBackedFieldsOnlyWhenResolvableAndKeepsLabelsWithZeroTotals) {
  FieldProfile zero_total = field_with_total("a", "x", 0, true, SemanticType::Code);
  FieldProfile known = field_with_total("a", "y", 4, true, SemanticType::Location);
  FieldProfile unknown_total = field_with_total("b", "z", NONE, true, SemanticType::Category);
  FieldProfile skipped_backed = field_with_total("b", "w", 9, false, SemanticType::Numeric);
  std::vector<FieldResolverRecord> records;
  records.push_back(record_with_count("a", "y", 3));
  records.push_back(record_with_count("b", "w", 9));
  ResolverValueCounts counts(records);
  CatalogProfile catalog;
  catalog.tables = {table_profile("a", {zero_total, known}),
                    table_profile("b", {unknown_total, skipped_backed})};

  // Unlike table figures, w counts as backed here only if it is resolvable, so it counts in
  // neither the backed (1, y) nor the unbacked (2, x and z) figures. The known sums cover x and y:
  // totals 0+4 and stored values 0+3.
  auto f = catalog_figures(catalog, counts);
  EXPECT_EQ(f.fields.field_count, 4u);
  EXPECT_EQ(f.fields.resolvable_field_count, 3u);
  EXPECT_EQ(f.fields.resolver_backed_field_count, 1u);
  EXPECT_EQ(f.fields.unbacked_resolvable_field_count, 2u);
  EXPECT_EQ(f.fields.known.total_distinct_values, 4u);
  EXPECT_EQ(f.fields.known.resolver_value_count, 3u);

  const auto& code = f.known_by_type[static_cast<std::size_t>(SemanticType::Code)];
  // Code has an entry although its total is 0, and that entry has no ratio. Location reads 3/4 =
  // 0.75. Category has an unknown total and Numeric is not resolvable, so both are absent.
  ASSERT_TRUE(code.has_value());  // present although its total is 0
  EXPECT_EQ(code->total_distinct_values, 0u);
  EXPECT_EQ(code->ratio(), NONE);
  EXPECT_EQ(f.known_by_type[static_cast<std::size_t>(SemanticType::Location)]->ratio(), 0.75);
  EXPECT_FALSE(f.known_by_type[static_cast<std::size_t>(SemanticType::Category)].has_value());
  EXPECT_FALSE(f.known_by_type[static_cast<std::size_t>(SemanticType::Numeric)].has_value());

  // As listed: code before location (label order), code without a ratio, the others left out.
  using ST = SemanticType;
  // The per-type listings hold code and location in label order. The ratio listing leaves out code
  // because code has no ratio.
  const KnownCoverageByType by_type = known_coverage_by_type(f);
  EXPECT_EQ(listed(by_type.total_distinct_values),
            (Listed<std::uint64_t>{{ST::Code, 0}, {ST::Location, 4}}));
  EXPECT_EQ(listed(by_type.resolver_value_count),
            (Listed<std::uint64_t>{{ST::Code, 0}, {ST::Location, 3}}));
  EXPECT_EQ(listed(by_type.missing_distinct_values),
            (Listed<std::uint64_t>{{ST::Code, 0}, {ST::Location, 1}}));
  EXPECT_EQ(listed(by_type.ratio), (Listed<double>{{ST::Location, 0.75}}));
  // Only types counted at least once, in label order.
  EXPECT_EQ(listed(shown_type_counts(f.fields.resolvable_semantic_types)),
            (Listed<std::uint64_t>{{ST::Category, 1}, {ST::Code, 1}, {ST::Location, 1}}));
}

// A sorted list with no equal neighbours and SEMANTIC_TYPE_COUNT entries shows that each label
// appears once in ascending order.
TEST(SemanticTypesByLabel, EveryTypeOnceInAscendingLabelOrder) {
  std::vector<std::string_view> labels;
  for (SemanticType type : SEMANTIC_TYPES_BY_LABEL)
    labels.push_back(SEMANTIC_TYPE_LABELS[static_cast<std::size_t>(type)]);
  EXPECT_TRUE(std::ranges::is_sorted(labels));
  EXPECT_EQ(std::ranges::adjacent_find(labels), labels.end());
  EXPECT_EQ(labels.size(), SEMANTIC_TYPE_COUNT);
}

TEST(FieldValueListing, FirstStoredResolverLimitsAndResolverValues) {
  FieldProfile field = field_profile("Places", "City", {"b", "a", "c", "d", "e"});
  std::vector<std::string> many;
  // The values run from v1000 to v1149 and all have the same length, so sorting the strings also
  // sorts them by number and v1000 comes first.
  for (int i = 0; i < 150; ++i) many.push_back("v" + std::to_string(1000 + i));
  auto catalog = indexed_catalog({table_profile("Places", {field})});
  catalog.field_resolvers.push_back(resolver_record("places", "city", many));
  catalog.field_resolvers.push_back(resolver_record("PLACES", "CITY", {"later"}));

  struct Case {
    FieldValueListingOptions options;
    std::uint64_t returned;
    std::size_t resolver_values;
  };
  // The options are the value limit, whether to include resolver values, and the resolver value
  // limit. The value limit clamps to the 5 retained values. With neither limit set, 100 resolver
  // values are returned. Without a resolver limit the value limit also caps resolver values (3).
  // An explicit resolver limit wins (120 or 0). Larger limits clamp to 5 and 150.
  const Case cases[] = {
      {{NONE, false, NONE}, 5, 0},  {{2, false, NONE}, 2, 0}, {{0, false, NONE}, 0, 0},
      {{NONE, true, NONE}, 5, 100}, {{3, true, NONE}, 3, 3},  {{3, true, 120}, 3, 120},
      {{NONE, true, 0}, 5, 0},      {{9, true, 500}, 5, 150},
  };
  for (const Case& c : cases) {
    auto listing = list_field_values(catalog, field, c.options);
    // The later "PLACES"/"CITY" record matches too, but the listing keeps the first stored record
    // and its 150 values.
    ASSERT_EQ(listing.resolver, &catalog.field_resolvers[0]);  // the first record, not the later
    EXPECT_EQ(listing.resolver_value_count, 150u);
    EXPECT_EQ(listing.retained_value_count, 5u);
    EXPECT_EQ(listing.returned_value_count, c.returned);
    const std::span<const ValueCount> shown = returned_values(field, c.options.limit);
    EXPECT_EQ(shown.size(), c.returned);
    // returned_values gives a prefix of the field's own value_counts, sharing its data, not a
    // copy.
    EXPECT_EQ(shown.data(), field.value_counts.data());
    EXPECT_EQ(listing.omitted_value_count(), 5u - c.returned);
    EXPECT_EQ(listing.resolver_values.size(), c.resolver_values);
    EXPECT_EQ(listing.resolver_values_omitted_count(), 150u - c.resolver_values);
    EXPECT_TRUE(std::ranges::is_sorted(listing.resolver_values));
    if (!listing.resolver_values.empty()) {
      EXPECT_EQ(listing.resolver_values[0], "v1000");
    }
  }

  // A field with no stored record gets a null resolver, a zero count and no resolver values.
  FieldProfile other = field_profile("Places", "country", {"x"});
  auto none = list_field_values(catalog, other, {NONE, true, NONE});
  EXPECT_EQ(none.resolver, nullptr);
  EXPECT_EQ(none.resolver_value_count, 0u);
  EXPECT_TRUE(none.resolver_values.empty());
}

TEST(FieldValueListing, AliasesOfAValueAreTheFirstExactEntry) {
  FieldProfile field = field_profile("t", "f", {"Paris"});
  // Lookup is exact and takes the first match: "paris" does not match "Paris", and of the two
  // "Paris" entries the first, with "Lutetia", is returned.
  field.value_aliases = {{"paris", {{"p", "metadata", 1, NONE, NONE}}},
                         {"Paris", {{"Lutetia", "metadata", 2, 100, 500}}},
                         {"Paris", {{"later", "metadata", 1, NONE, NONE}}}};
  ASSERT_NE(value_aliases_of(field, "Paris"), nullptr);
  EXPECT_EQ(value_aliases_of(field, "Paris")->aliases.at(0).alias, "Lutetia");
  EXPECT_EQ(value_aliases_of(field, "Rome"), nullptr);
}

}  // namespace
}  // namespace korrimel::catalog
