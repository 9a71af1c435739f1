#include "korrimel/catalog/build/table_profiling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "build_fixtures.h"
#include "korrimel/catalog/build/catalog_alias_assembly.h"

namespace korrimel::catalog {
namespace {

using testing::ok;

// Six companies with a ticker, other names (one cell holding two), a website and a country.
testing::TableRows companies() {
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
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    for (std::size_t copy = 0; copy < (i == 0 ? 3u : 2u); ++copy) table.rows.push_back(distinct[i]);
  }
  return table;
}

TableProfile profile(const CatalogSource& source, const CatalogBuildConfig& config = {}) {
  auto [name, columns] = ok(source.table_columns(ok(source.list_tables()).at(0)));
  auto keys = ok(source.foreign_keys(name));
  return ok(profile_table(source, name, std::move(columns), std::move(keys), config));
}

FieldProfile& field(TableProfile& table, std::string_view name) {
  auto it = std::ranges::find(table.fields, name, &FieldProfile::name);
  EXPECT_NE(it, table.fields.end()) << name;
  return *it;
}

// "value: alias (count)" for every alias of `field` whose source is `source`, in stored order.
std::vector<std::string> aliases_from(const FieldProfile& field, std::string_view source) {
  std::vector<std::string> out;
  for (const FieldValueAliases& entry : field.value_aliases) {
    for (const FieldAlias& alias : entry.aliases) {
      if (alias.source_field != source) continue;
      out.push_back(entry.value + ": " + alias.alias + " (" + std::to_string(alias.count) + ")");
    }
  }
  return out;
}

TEST(TableProfilingTest, PairLimitIsFourSamplesCappedAtTenThousand) {
  const std::vector<std::pair<std::uint64_t, std::size_t>> cases = {
      {0, 1}, {1, 4}, {100, 400}, {2500, 10000}, {2501, 10000}, {UINT64_MAX, 10000}};
  for (const auto& [sample_limit, expected] : cases) {
    EXPECT_EQ(alias_pair_limit(sample_limit), expected) << sample_limit;
  }
}

TEST(TableProfilingTest, PartnerColumnsGiveTheSameAliasesFromEverySource) {
  const testing::TableSources sources(companies());
  for (const auto& [label, source] : sources.all()) {
    SCOPED_TRACE(label);
    TableProfile table = profile(*source);
    ASSERT_EQ(table.fields.size(), 5u);
    EXPECT_EQ(table.name, "companies");

    const FieldProfile& names = field(table, "company_name");
    const std::vector<std::string> from_tickers = {
        "Acme Holdings Inc: ACME (3)", "Globex Corporation: GLBX (2)",
        "Initech LLC: INTC (2)",       "Stark Industries: STRK (2)",
        "Umbrella Corp: UMBR (2)",     "Wayne Enterprises: WAYN (2)",
    };
    EXPECT_EQ(aliases_from(names, "ticker_code"), from_tickers);
    // One cell holding two names gives both, each with the whole row count.
    const std::vector<std::string> from_other_names = {
        "Acme Holdings Inc: Acme (3)",    "Acme Holdings Inc: Acme Co (3)",
        "Globex Corporation: Globex (2)", "Initech LLC: Initech (2)",
        "Stark Industries: Stark (2)",    "Umbrella Corp: Umbrella (2)",
        "Wayne Enterprises: Wayne (2)",
    };
    EXPECT_EQ(aliases_from(names, "aka_name"), from_other_names);
    // A web column gives no raw cells as aliases.
    EXPECT_TRUE(aliases_from(names, "website").empty());
    // Entries follow the order of first recording: the pair rows by count, then by value.
    EXPECT_EQ(names.value_aliases.front().value, "Acme Holdings Inc");

    const FieldProfile& tickers = field(table, "ticker_code");
    // The raw names first, then the shorter organization forms mined from them.
    const std::vector<std::string> from_names = {
        "ACME: Acme Holdings Inc (3)",  "ACME: Acme Holdings (3)",
        "GLBX: Globex Corporation (2)", "GLBX: Globex (2)",
        "INTC: Initech LLC (2)",        "INTC: Initech (2)",
        "STRK: Stark Industries (2)",   "STRK: Stark (2)",
        "UMBR: Umbrella Corp (2)",      "UMBR: Umbrella (2)",
        "WAYN: Wayne Enterprises (2)",
    };
    EXPECT_EQ(aliases_from(tickers, "company_name"), from_names);

    const FieldProfile& website = field(table, "website");
    EXPECT_FALSE(website.eligibility.resolvable);
    EXPECT_TRUE(website.value_aliases.empty());
    EXPECT_EQ(website.stats.alias_collision_count, 0u);
  }
}

TEST(TableProfilingTest, PairsNeedSmallCompleteSamplesOnBothSides) {
  const testing::TableSources sources(companies());
  const CatalogBuildConfig config;
  const TableProfile table = profile(sources.records(), config);
  const auto pairs_of = [&](std::vector<FieldProfile> fields) {
    return choose_partner_pairs(fields, config);
  };
  // company_name takes ticker_code, aka_name and the web column; ticker_code takes company_name.
  const std::vector<PartnerPair> all = {{0, 1}, {0, 2}, {0, 3}, {1, 0}};
  EXPECT_EQ(pairs_of(table.fields), all);

  const std::uint64_t threshold = config.alias_mining_distinct_threshold;
  std::vector<FieldProfile> at_threshold = table.fields;
  at_threshold[1].stats.sampled_distinct_values = threshold;
  EXPECT_EQ(pairs_of(at_threshold), all);

  std::vector<FieldProfile> past_threshold = table.fields;
  past_threshold[1].stats.sampled_distinct_values = threshold + 1;
  const std::vector<PartnerPair> without_tickers = {{0, 2}, {0, 3}};
  EXPECT_EQ(pairs_of(past_threshold), without_tickers);

  std::vector<FieldProfile> truncated = table.fields;
  truncated[0].stats.truncated = true;
  EXPECT_TRUE(pairs_of(truncated).empty());

  // An unresolvable partner only takes part as a web column; an unresolvable value field never.
  std::vector<FieldProfile> unresolvable = table.fields;
  unresolvable[1].eligibility.resolvable = false;
  const std::vector<PartnerPair> web_and_names = {{0, 2}, {0, 3}};
  EXPECT_EQ(pairs_of(unresolvable), web_and_names);

  EXPECT_TRUE(pairs_of({table.fields[0]}).empty());
}

TEST(TableProfilingTest, FailingPairBecomesAReasonAndTheOthersStillRun) {
  const testing::TableSources sources(companies());
  const testing::FailingPairsSource failing(sources.records(), {"aka_name", "website"});

  TableProfile table = profile(failing);
  const FieldProfile& names = field(table, "company_name");
  EXPECT_TRUE(names.eligibility.resolvable);
  std::vector<std::string> errors;
  for (const std::string& reason : names.eligibility.reasons) {
    if (reason.starts_with("alias_sample_error:")) errors.push_back(reason);
  }
  const std::vector<std::string> expected = {
      "alias_sample_error:aka_name:query error: no such column: aka_name",
      "alias_sample_error:website:query error: no such column: website",
  };
  EXPECT_EQ(errors, expected);
  EXPECT_EQ(aliases_from(names, "ticker_code").size(), 6u);
  EXPECT_TRUE(aliases_from(names, "aka_name").empty());

  CatalogBuildConfig strict;
  strict.continue_on_sample_error = false;
  auto [name, columns] = ok(failing.table_columns("companies"));
  const auto result = profile_table(failing, name, std::move(columns), {}, strict);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), CatalogError::query("no such column: aka_name"));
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
  config.alias_entries = {
      entry("COMPANIES", "Company Name", "acme holdings inc.", {"Road Runner Supply", "ACME"}),
      entry("companies", "company-name", "Acme Holdings Inc", {"Road Runner Supply"}),
      entry("companies", "company_name", "Acme Holdings Inc", {"Road Runner Supply"}, 1949, 1966),
      entry("companies", "company_name", "Nobody Inc", {"Someone"}),  // not a sampled value
      entry("companies", "website", "stark.com", {"Stark Web"}),      // not resolvable
      entry("other", "company_name", "Globex Corporation", {"Other Table"}),
  };
  TableProfile table = profile(sources.records(), config);
  const std::vector<std::string> expected = {
      "Acme Holdings Inc: Road Runner Supply (2)",
      // Already the ticker's alias, but under another source: a record of its own.
      "Acme Holdings Inc: ACME (1)",
      "Acme Holdings Inc: Road Runner Supply (1)",
  };
  const FieldProfile& names = field(table, "company_name");
  EXPECT_EQ(aliases_from(names, "metadata"), expected);
  const auto& acme = names.value_aliases.front().aliases;
  const auto with_years =
      std::ranges::find(acme, std::optional<std::int32_t>(1949), &FieldAlias::valid_from_year);
  ASSERT_NE(with_years, acme.end());
  EXPECT_EQ(with_years->valid_to_year, 1966);
  EXPECT_TRUE(field(table, "website").value_aliases.empty());
}

TEST(TableProfilingTest, CollisionsCountAliasesNamingSeveralValues) {
  FieldProfile field;
  field.eligibility.reasons = {"entity_name_like"};
  const auto alias = [](std::string text, std::string source) {
    return FieldAlias{std::move(text), std::move(source), 1, {}, {}};
  };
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
  measure_alias_collisions(field);
  const std::vector<std::string> reasons = {"entity_name_like", "alias_collisions"};
  EXPECT_EQ(field.eligibility.reasons, reasons);

  field.value_aliases.resize(1);
  measure_alias_collisions(field);
  EXPECT_EQ(field.stats.alias_collision_count, 0u);
  EXPECT_EQ(field.stats.alias_collision_value_count, 0u);
  EXPECT_EQ(field.stats.max_alias_collision_size, 0u);
}

}  // namespace
}  // namespace korrimel::catalog
