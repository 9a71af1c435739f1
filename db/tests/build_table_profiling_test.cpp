/*
 * Tests how profile_table mines, stores and checks value aliases, using a small companies table
 * with repeated rows. Each test profiles that table as the only table of its catalog. It may use
 * every kind of source, a source scripted to fail, or caller alias entries, and then reads each
 * field's stored aliases and stats. The helper functions compose in a fixed order: companies()
 * gives the rows, profile() reads the first table's columns and foreign keys, profile_alone()
 * wraps them in a one-table CatalogSchema, and field() or aliases_from() pick out the results.
 * Other tests call choose_partner_pairs, alias_pair_limit and measure_alias_collisions directly on
 * copied or hand-made fields.
 */
#include "catalog_build/table_profiling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "aliases/mining/catalog_alias_assembly.h"
#include "aliases/mining/partner_pair_aliases.h"
#include "build_fixtures.h"

namespace korrimel::catalog {
namespace {

using testing::ok;
using testing::stored_aliases;

// Six companies with a ticker, other names (one cell holding two), a website and a country.
testing::TableRows companies() {
  // The table starts with no rows. The loop below fills it, so the column list here must match the
  // order of every row in `distinct`.
  testing::TableRows table{
      "companies", {"company_name", "ticker_code", "aka_name", "website", "country"}, {}};
  const std::vector<std::vector<std::string>> distinct = {
      {"Acme Holdings Inc", "ACME", "Acme; Acme Co", "https://www.acme.com", "USA"},
      {"Globex Corporation", "GLBX", "Globex", "globex.com", "Canada"},
      {"Initech LLC", "INTC", "Initech", "http://initech.io", "USA"},
      {"Umbrella Corp", "UMBR", "Umbrella", "umbrella.org", "Germany"},
      {"Stark Industries", "STRK", "Stark", "stark.com", "USA"},
      {"Wayne Enterprises", "WAYN", "Wayne", "wayne.com", "France"},
  };
  // Acme is copied three times and every other company twice, giving 13 rows. Those copy counts
  // are the row counts the expected alias lists carry. For example, USA sits on Acme (3), Initech
  // (2) and Stark (2), so its location exonyms have count 7.
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    for (std::size_t copy = 0; copy < (i == 0 ? 3u : 2u); ++copy) table.rows.push_back(distinct[i]);
  }
  return table;
}

// The table profiled as the one table of its catalog.
CatalogResult<TableProfile> profile_alone(const CatalogSource& source, std::string name,
                                          std::vector<ColumnInfo> columns,
                                          std::vector<ForeignKeyInfo> keys,
                                          const CatalogBuildConfig& config) {
  // profile_table needs both the table and the catalog holding it, so the schema is built first
  // and its only table is passed back in by reference.
  const CatalogSchema catalog({{std::move(name), std::move(columns), std::move(keys)}});
  return profile_table(source, catalog.tables.front(), catalog, config);
}

// Only the first table the source lists is profiled. Each source call is unwrapped through ok
// before the next one runs, because the column list and foreign keys both depend on the table
// name.
TableProfile profile(const CatalogSource& source, const CatalogBuildConfig& config = {}) {
  auto [name, columns] = ok(source.table_columns(ok(source.list_tables()).at(0)));
  auto keys = ok(source.foreign_keys(name));
  return ok(profile_alone(source, name, std::move(columns), std::move(keys), config));
}

FieldProfile& field(TableProfile& table, std::string_view name) {
  // The search compares the given name against each field's name through the projection, so it
  // needs no FieldProfile to be built for it.
  auto it = std::ranges::find(table.fields, name, &FieldProfile::name);
  EXPECT_NE(it, table.fields.end()) << name;
  return *it;
}

// "value: alias (count)" for every alias of `field` whose source is `source`, in stored order.
std::vector<std::string> aliases_from(const FieldProfile& field, std::string_view source) {
  std::vector<std::string> out;
  // Walking values in stored order, and each value's aliases in stored order, keeps the output
  // order equal to the profile's own order. The tests below compare against that order.
  for (const FieldValueAliases& entry : field.value_aliases) {
    for (const FieldAlias& alias : entry.aliases) {
      // An alias is kept only when its source_field matches exactly. Caller entries use the source
      // "metadata", and partner columns use their column name.
      if (alias.source_field != source) continue;
      out.push_back(entry.value + ": " + alias.alias + " (" + std::to_string(alias.count) + ")");
    }
  }
  return out;
}

// The limit is four times the sample limit, capped at 10000. A zero sample limit still gives 1,
// and 2500 reaches the cap exactly (2500 × 4 = 10000). UINT64_MAX must also give 10000 rather than
// a wrapped product.
TEST(TableProfilingTest, PairLimitIsFourSamplesCappedAtTenThousand) {
  const std::vector<std::pair<std::uint64_t, std::size_t>> cases = {
      {0, 1}, {1, 4}, {100, 400}, {2500, 10000}, {2501, 10000}, {UINT64_MAX, 10000}};
  for (const auto& [sample_limit, expected] : cases) {
    EXPECT_EQ(alias_pair_limit(sample_limit), expected) << sample_limit;
  }
}

TEST(TableProfilingTest, EverySourceGivesTheSamePersistedAliasLists) {
  // Partner columns first (rows by count, then value; a two-name cell gives both names the row
  // count; the web column only its domains and name labels), then the generated kinds, then
  // the location tail. The ticker gains the names beside it and their shorter forms; "Acme" is
  // not mined for ACME, being that code's own fold.
  const std::vector<std::string> names = {
      "Acme Holdings Inc: ACME [ticker_code] 3",
      "Acme Holdings Inc: Acme [aka_name] 3",
      "Acme Holdings Inc: Acme Co [aka_name] 3",
      "Acme Holdings Inc: acme [website] 3",
      "Acme Holdings Inc: acme.com [website] 3",
      "Acme Holdings Inc: Acme [generated_organization_alias] 1",
      "Acme Holdings Inc: Acme Holdings [generated_organization_alias] 1",
      "Globex Corporation: GLBX [ticker_code] 2",
      "Globex Corporation: Globex [aka_name] 2",
      "Globex Corporation: globex [website] 2",
      "Globex Corporation: globex.com [website] 2",
      "Globex Corporation: Globex [generated_organization_alias] 1",
      "Initech LLC: INTC [ticker_code] 2",
      "Initech LLC: Initech [aka_name] 2",
      "Initech LLC: initech [website] 2",
      "Initech LLC: initech.io [website] 2",
      "Initech LLC: Initech [generated_organization_alias] 1",
      "Stark Industries: STRK [ticker_code] 2",
      "Stark Industries: Stark [aka_name] 2",
      "Stark Industries: stark [website] 2",
      "Stark Industries: stark.com [website] 2",
      "Stark Industries: Stark [generated_organization_alias] 1",
      "Umbrella Corp: UMBR [ticker_code] 2",
      "Umbrella Corp: Umbrella [aka_name] 2",
      "Umbrella Corp: umbrella [website] 2",
      "Umbrella Corp: umbrella.org [website] 2",
      "Umbrella Corp: Umbrella [generated_organization_alias] 1",
      "Wayne Enterprises: WAYN [ticker_code] 2",
      "Wayne Enterprises: Wayne [aka_name] 2",
      "Wayne Enterprises: wayne [website] 2",
      "Wayne Enterprises: wayne.com [website] 2",
  };
  // The ticker column takes the company name beside it and a shorter form of that name, and both
  // carry the company's row count: 3 for ACME and 2 for every other code.
  const std::vector<std::string> tickers = {
      "ACME: Acme Holdings Inc [company_name] 3",  "ACME: Acme Holdings [company_name] 3",
      "GLBX: Globex Corporation [company_name] 2", "GLBX: Globex [company_name] 2",
      "INTC: Initech LLC [company_name] 2",        "INTC: Initech [company_name] 2",
      "STRK: Stark Industries [company_name] 2",   "STRK: Stark [company_name] 2",
      "UMBR: Umbrella Corp [company_name] 2",      "UMBR: Umbrella [company_name] 2",
      "WAYN: Wayne Enterprises [company_name] 2",
  };
  // Only the one cell holding two names gains delimiter aliases. Every single-name aka_name cell
  // gains none.
  const std::vector<std::string> other_names = {
      "Acme; Acme Co: Acme [generated_delimiter_alias] 1",
      "Acme; Acme Co: Acme Co [generated_delimiter_alias] 1",
  };
  // Demonyms come before the exonyms of the location tail, which take the value's row count.
  const std::vector<std::string> countries = {
      "USA: american [generated_location_demonym_alias] 1",
      "USA: United States of America [location_exonym] 7",
      "USA: US [location_exonym] 7",
      "USA: U.S. [location_exonym] 7",
      "USA: U.S.A. [location_exonym] 7",
      "USA: America [location_exonym] 7",
      "USA: Estados Unidos [location_exonym] 7",
      "France: french [generated_location_demonym_alias] 1",
      "France: French Republic [location_exonym] 2",
      "France: Republique Francaise [location_exonym] 2",
      "France: Francia [location_exonym] 2",
      "France: Frankreich [location_exonym] 2",
      "Germany: german [generated_location_demonym_alias] 1",
      "Germany: Deutschland [location_exonym] 2",
      "Germany: Federal Republic of Germany [location_exonym] 2",
      "Germany: FRG [location_exonym] 2",
      "Germany: Allemagne [location_exonym] 2",
      "Germany: Alemania [location_exonym] 2",
      "Germany: Germania [location_exonym] 2",
  };
  // Every labelled source from the same rows is profiled. SCOPED_TRACE names the source in any
  // failure, because the same expectations must hold for each of them.
  const testing::TableSources sources(companies());
  for (const auto& [label, source] : sources.all()) {
    SCOPED_TRACE(label);
    TableProfile table = profile(*source);
    EXPECT_EQ(table.name, "companies");
    // The five fields match the five columns, so the field() lookups below can find each of them.
    ASSERT_EQ(table.fields.size(), 5u);
    EXPECT_EQ(stored_aliases(field(table, "company_name")), names);
    EXPECT_EQ(stored_aliases(field(table, "ticker_code")), tickers);
    EXPECT_EQ(stored_aliases(field(table, "aka_name")), other_names);
    EXPECT_EQ(stored_aliases(field(table, "country")), countries);
    // The web column gives aliases to company_name but is not resolvable itself, so it holds no
    // value aliases of its own.
    const FieldProfile& website = field(table, "website");
    EXPECT_FALSE(website.eligibility.resolvable);
    EXPECT_TRUE(website.value_aliases.empty());
    // No alias in this fixture names two values, so every field must report zero collisions and
    // lack the alias_collisions reason.
    for (const FieldProfile& f : table.fields) {
      EXPECT_EQ(f.stats.alias_collision_count, 0u) << f.name;
      EXPECT_EQ(std::ranges::count(f.eligibility.reasons, "alias_collisions"), 0) << f.name;
    }
  }
}

TEST(TableProfilingTest, PairsNeedSmallCompleteSamplesOnBothSides) {
  const testing::TableSources sources(companies());
  const CatalogBuildConfig config;
  const TableProfile table = profile(sources.records(), config);
  // fields is taken by value, so each case below can change a copy of the profiled fields without
  // touching the others.
  const auto pairs_of = [&](std::vector<FieldProfile> fields) {
    return choose_partner_pairs(fields, config);
  };
  // company_name takes ticker_code, aka_name and the web column; ticker_code takes company_name.
  const std::vector<PartnerPair> all = {{0, 1}, {0, 2}, {0, 3}, {1, 0}};
  EXPECT_EQ(pairs_of(table.fields), all);

  // A distinct count equal to the threshold still qualifies. Only a count above it drops the
  // field, and it drops both pairs that involve ticker_code.
  const std::uint64_t threshold = config.alias_mining_distinct_threshold;
  std::vector<FieldProfile> at_threshold = table.fields;
  at_threshold[1].stats.sampled_distinct_values = threshold;
  EXPECT_EQ(pairs_of(at_threshold), all);

  std::vector<FieldProfile> past_threshold = table.fields;
  past_threshold[1].stats.sampled_distinct_values = threshold + 1;
  const std::vector<PartnerPair> without_tickers = {{0, 2}, {0, 3}};
  EXPECT_EQ(pairs_of(past_threshold), without_tickers);

  // A truncated company_name sample removes every pair. That includes {1, 0}, where company_name
  // is only the partner.
  std::vector<FieldProfile> truncated = table.fields;
  truncated[0].stats.truncated = true;
  EXPECT_TRUE(pairs_of(truncated).empty());

  // An unresolvable partner only takes part as a web column; an unresolvable value field never.
  std::vector<FieldProfile> unresolvable = table.fields;
  unresolvable[1].eligibility.resolvable = false;
  const std::vector<PartnerPair> web_and_names = {{0, 2}, {0, 3}};
  EXPECT_EQ(pairs_of(unresolvable), web_and_names);

  // A single field has no partner, so no pair can be formed.
  EXPECT_TRUE(pairs_of({table.fields[0]}).empty());
}

TEST(TableProfilingTest, FailingPairBecomesAReasonAndTheOthersStillRun) {
  const testing::TableSources sources(companies());
  // The scripted source fails the alias-pair query for aka_name and website. The ticker pair still
  // runs against the real rows.
  const testing::FailingPairsSource failing(sources.records(), {"aka_name", "website"});

  TableProfile table = profile(failing);
  const FieldProfile& names = field(table, "company_name");
  EXPECT_TRUE(names.eligibility.resolvable);
  std::vector<std::string> errors;
  // Each failed pair adds one reason of the form "alias_sample_error:<column>:<error>", in pair
  // order, while the field stays resolvable.
  for (const std::string& reason : names.eligibility.reasons) {
    if (reason.starts_with("alias_sample_error:")) errors.push_back(reason);
  }
  const std::vector<std::string> expected = {
      "alias_sample_error:aka_name:query error: no such column: aka_name",
      "alias_sample_error:website:query error: no such column: website",
  };
  EXPECT_EQ(errors, expected);
  // The ticker pair still gives one alias for each of the six companies, so one failure does not
  // stop the other pairs.
  EXPECT_EQ(aliases_from(names, "ticker_code").size(), 6u);
  EXPECT_TRUE(aliases_from(names, "aka_name").empty());

  // With continue_on_sample_error off, profiling ends at the first failing pair. The error is that
  // query's own error, and no reason is recorded.
  CatalogBuildConfig strict;
  strict.continue_on_sample_error = false;
  auto [name, columns] = ok(failing.table_columns("companies"));
  const auto result = profile_alone(failing, name, std::move(columns), {}, strict);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), CatalogError::query("no such column: aka_name"));
}

TEST(TableProfilingTest, ColumnFailuresEndTheTableOnlyWhenNotTolerated) {
  const testing::TableSources sources(companies());
  // The third argument names columns whose census fails. Here only aka_name fails, and no alias
  // pair fails.
  const testing::FailingPairsSource failing(sources.records(), {}, {"aka_name"});
  auto [name, columns] = ok(failing.table_columns("companies"));

  CatalogBuildConfig strict;
  strict.continue_on_sample_error = false;
  // A strict config turns the census failure into the table's error.
  const auto failed = profile_alone(failing, name, columns, {}, strict);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), CatalogError::query("census failed: aka_name"));

  // The default config tolerates the same failure and still profiles all five fields.
  const TableProfile tolerated = ok(profile_alone(failing, name, columns, {}, {}));
  EXPECT_EQ(tolerated.fields.size(), 5u);

  // A table with no columns is profiled to an empty field list under its given name, without any
  // error.
  const TableProfile empty = ok(profile_alone(failing, "nothing", {}, {}, {}));
  EXPECT_EQ(empty.name, "nothing");
  EXPECT_TRUE(empty.fields.empty());
}

TEST(TableProfilingTest, CallerEntriesMatchByNormalizedNamesAndKeepTheirYears) {
  const testing::TableSources sources(companies());
  CatalogBuildConfig config;
  const auto entry = [](std::string table, std::string column, std::string canonical,
                        std::vector<std::string> aliases, std::optional<std::int32_t> from = {},
                        std::optional<std::int32_t> to = {}) {
    return CatalogAliasEntry{
        std::move(table), std::move(column), std::move(canonical), std::move(aliases), from, to};
  };
  // The table name, column name and canonical value of an entry are matched after normalization.
  // The first three entries all reach "Acme Holdings Inc" in companies.company_name. The next
  // three are dropped: an unsampled value, an unresolvable field and another table.
  config.alias_entries = {
      entry("COMPANIES", "Company Name", "acme holdings inc.", {"Road Runner Supply", "ACME"}),
      entry("companies", "company-name", "Acme Holdings Inc", {"Road Runner Supply"}),
      entry("companies", "company_name", "Acme Holdings Inc", {"Road Runner Supply"}, 1949, 1966),
      entry("companies", "company_name", "Nobody Inc", {"Someone"}),  // not a sampled value
      entry("companies", "website", "stark.com", {"Stark Web"}),      // not resolvable
      entry("other", "company_name", "Globex Corporation", {"Other Table"}),
      // Acme's code and other names fold alike: one alias naming two values.
      entry("companies", "company_name", "GLOBEX CORPORATION", {"Acme", "a.c.m.e"}),
  };
  TableProfile table = profile(sources.records(), config);
  // The two year-less "Road Runner Supply" entries merge into one alias with count 2. The entry
  // with years stays a separate alias with count 1.
  const std::vector<std::string> expected = {
      "Acme Holdings Inc: Road Runner Supply (2)",
      // Already the ticker's alias, but under another source: a record of its own.
      "Acme Holdings Inc: ACME (1)",
      "Acme Holdings Inc: Road Runner Supply (1)",
      "Globex Corporation: Acme (1)",
      "Globex Corporation: a.c.m.e (1)",
  };
  const FieldProfile& names = field(table, "company_name");
  EXPECT_EQ(aliases_from(names, "metadata"), expected);
  // Acme Holdings Inc is the first stored value, as the expected order above shows. Its aliases
  // are searched for the one valid from 1949.
  const auto& acme = names.value_aliases.front().aliases;
  const auto with_years =
      std::ranges::find(acme, std::optional<std::int32_t>(1949), &FieldAlias::valid_from_year);
  ASSERT_NE(with_years, acme.end());
  EXPECT_EQ(with_years->valid_to_year, 1966);
  EXPECT_TRUE(field(table, "website").value_aliases.empty());

  // "Acme" and "a.c.m.e" are one folded alias naming two values. That gives one collision covering
  // two values, and the reason is appended once, at the end of the list.
  EXPECT_EQ(names.stats.alias_collision_count, 1u);
  EXPECT_EQ(names.stats.alias_collision_value_count, 2u);
  EXPECT_EQ(names.stats.max_alias_collision_size, 2u);
  EXPECT_EQ(std::ranges::count(names.eligibility.reasons, "alias_collisions"), 1);
  EXPECT_EQ(names.eligibility.reasons.back(), "alias_collisions");
}

TEST(TableProfilingTest, CollisionsCountAliasesNamingSeveralValues) {
  FieldProfile field;
  field.eligibility.reasons = {"entity_name_like"};
  const auto alias = [](std::string text, std::string source) {
    return FieldAlias{std::move(text), std::move(source), 1, {}, {}};
  };
  // "Shared", "shared!" and "SHARED" fold alike and name Acme and Globex. "Triple" names three
  // values, and "globex" names only its own value. That gives 2 colliding aliases covering 2 + 3 =
  // 5 values, with 3 values at most.
  field.value_aliases = {
      {"Acme", {alias("Shared", "p"), alias("shared!", "embedded_alias"), alias("Triple", "p")}},
      {"Globex", {alias("SHARED", "p"), alias("Triple", "p"), alias("globex", "p")}},
      {"Initech", {alias("Triple", "p"), alias("Own", "p")}},
      {"--", {alias("Shared", "p")}},  // a value folding to nothing is not counted
  };
  measure_alias_collisions(field);
  EXPECT_EQ(field.stats.alias_collision_count, 2u);
  EXPECT_EQ(field.stats.alias_collision_value_count, 5u);
  EXPECT_EQ(field.stats.max_alias_collision_size, 3u);
  // A second measurement must not add alias_collisions to the reasons a second time.
  measure_alias_collisions(field);
  const std::vector<std::string> reasons = {"entity_name_like", "alias_collisions"};
  EXPECT_EQ(field.eligibility.reasons, reasons);

  // With only Acme left, no alias names two values, so all three counters fall back to zero.
  field.value_aliases.resize(1);
  measure_alias_collisions(field);
  EXPECT_EQ(field.stats.alias_collision_count, 0u);
  EXPECT_EQ(field.stats.alias_collision_value_count, 0u);
  EXPECT_EQ(field.stats.max_alias_collision_size, 0u);
}

}  // namespace
}  // namespace korrimel::catalog
