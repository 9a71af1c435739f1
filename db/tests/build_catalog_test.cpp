#include "catalog_build/catalog_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "build_test_sources.h"
#include "catalog_build/field_resolvers.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/resolve.h"
#include "long_cells_fixture.h"
#include "records_fixture.h"
#include "source/sqlite_source.h"
#include "sqlite_fixture.h"
#include "stub_source.h"

namespace korrimel::catalog {
namespace {

using testing::ok;
using testing::ScriptedFailureSource;

// Tables listed one way and reported another, with no columns.
class ListedTablesSource : public testing::StubSource {
 public:
  explicit ListedTablesSource(std::vector<std::string> tables) : tables_(std::move(tables)) {}
  CatalogResult<std::vector<std::string>> list_tables() const override { return tables_; }
  CatalogResult<TableColumns> table_columns(std::string_view table) const override {
    std::string reported(table);
    std::transform(reported.begin(), reported.end(), reported.begin(), ::toupper);
    return TableColumns{reported, {}};
  }

 private:
  std::vector<std::string> tables_;
};

CatalogBuildConfig config_with_entries() {
  CatalogBuildConfig config;
  config.sample_limit = 7;
  config.alias_entries = {{"t", "c", "Value", {"Other"}, 2001, std::nullopt}};
  return config;
}

TEST(CatalogBuild, EmptySourceGivesAnEmptyCatalogWithItsConfig) {
  const testing::StubSource empty;
  const IndexedCatalog built = ok(build_catalog(empty, config_with_entries()));
  EXPECT_TRUE(built.catalog.tables.empty());
  EXPECT_TRUE(built.field_resolvers.empty());
  EXPECT_EQ(built.format_version, 1u);
  EXPECT_EQ(built.catalog.config, config_with_entries());
}

TEST(CatalogBuild, TablesInListedOrderUnderTheirReportedNames) {
  const ListedTablesSource source({"zeta", "alpha", "mid"});
  const IndexedCatalog built = ok(build_catalog(source, CatalogBuildConfig{}));
  ASSERT_EQ(built.catalog.tables.size(), 3u);
  EXPECT_EQ(built.catalog.tables[0].name, "ZETA");
  EXPECT_EQ(built.catalog.tables[1].name, "ALPHA");
  EXPECT_EQ(built.catalog.tables[2].name, "MID");
  for (const TableProfile& table : built.catalog.tables) EXPECT_TRUE(table.fields.empty());
}

// An SQLite file of companies: `rows` company names (each once) with a ticker, a column of other
// names (two in one cell) and a web address, and a small table of statuses.
class SqliteCatalogBuild : public ::testing::Test {
 protected:
  void make_database(int rows) {
    testing::build_database(path_, R"(
      CREATE TABLE companies (company_name TEXT, ticker TEXT, alias_name TEXT, website TEXT);
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < )" +
                                       std::to_string(rows) + R"()
      INSERT INTO companies
        SELECT 'Zorblat ' || printf('%05d', i) || ' Holdings', 'ZB' || printf('%05d', i),
               'Zorb ' || printf('%05d', i) || ' Co; Zorb ' || printf('%05d', i) || ' Corp',
               'https://www.zorblat' || printf('%05d', i) || '.com/about'
        FROM n;
      CREATE TABLE statuses (status TEXT);
      INSERT INTO statuses VALUES ('Open'), ('Closed'), ('Pending'), ('Open');
    )");
    source_ = testing::open_sqlite_source(path_);
    ASSERT_TRUE(source_);
  }

  static CatalogBuildConfig limits(std::uint64_t sample_limit, std::uint64_t resolver_limit) {
    CatalogBuildConfig config;
    config.sample_limit = sample_limit;
    config.resolver_sample_limit = resolver_limit;
    return config;
  }

  static const FieldProfile& field(const IndexedCatalog& built, std::string_view table,
                                   std::string_view name) {
    for (const TableProfile& t : built.catalog.tables) {
      for (const FieldProfile& f : t.fields) {
        if (t.name == table && f.name == name) return f;
      }
    }
    ADD_FAILURE() << "no field " << name;
    static const FieldProfile none;
    return none;
  }

  static const FieldResolverRecord* resolver(const IndexedCatalog& built, std::string_view name) {
    for (const FieldResolverRecord& record : built.field_resolvers) {
      if (record.field == name) return &record;
    }
    return nullptr;
  }

  // The aliases of `value` in a resolver's evidence that came from partner column `source`.
  static std::vector<std::string> evidence_from(const FieldResolverRecord& record,
                                                std::string_view value, std::string_view source) {
    std::vector<std::string> out;
    for (const core::AliasEvidence& e : record.alias_evidence) {
      if (e.value == value && e.source_field == source) out.push_back(e.alias);
    }
    return out;
  }

  testing::ScratchDir dir_;
  std::filesystem::path path_ = dir_ / "companies.db";
  std::optional<SqliteCatalogSource> source_;
};

TEST_F(SqliteCatalogBuild, TruncatedProfileGrowsOnlyTheResolver) {
  make_database(300);
  ScriptedFailureSource counted(*source_);
  const IndexedCatalog built = ok(build_catalog(counted, limits(100, 250)));

  // The persisted field keeps its 100-value sample and no partner aliases (it was truncated).
  const FieldProfile& names = field(built, "companies", "company_name");
  ASSERT_TRUE(names.eligibility.resolvable);
  ASSERT_EQ(names.semantic_type, SemanticType::EntityName);
  EXPECT_TRUE(names.coverage.truncated);
  EXPECT_EQ(names.value_counts.size(), 100u);

  const FieldResolverRecord* record = resolver(built, "company_name");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->value_count, 250u);
  // Value 200 lies beyond the stored sample: its partner aliases reach the resolver only, each
  // name of the alias cell on its own, each partner under its own column name.
  EXPECT_EQ(evidence_from(*record, "Zorblat 00200 Holdings", "ticker"),
            (std::vector<std::string>{"ZB00200"}));
  EXPECT_EQ(evidence_from(*record, "Zorblat 00200 Holdings", "alias_name"),
            (std::vector<std::string>{"Zorb 00200 Co", "Zorb 00200 Corp"}));
  // A web partner gives its domains and name labels, never its raw cells.
  EXPECT_EQ(evidence_from(*record, "Zorblat 00200 Holdings", "website"),
            (std::vector<std::string>{"zorblat00200", "zorblat00200.com"}));
  // The code field takes the name column as its partner: the raw name and the names mined from it.
  const FieldResolverRecord* tickers = resolver(built, "ticker");
  ASSERT_NE(tickers, nullptr);
  EXPECT_EQ(evidence_from(*tickers, "ZB00200", "company_name"),
            (std::vector<std::string>{"Zorblat 00200", "Zorblat 00200 Holdings"}));
  const core::ResolveResponse response =
      core::resolve_query(record->pipeline, "Zorb 00200 Corp", {.top_n = 1});
  ASSERT_EQ(response.candidates.size(), 1u);
  EXPECT_EQ(response.candidates[0].name, "Zorblat 00200 Holdings");

  // The small status table is not truncated: its field kept its values and was never re-read
  // with the resolver limit.
  const FieldResolverRecord* statuses = resolver(built, "status");
  ASSERT_NE(statuses, nullptr);
  EXPECT_EQ(statuses->value_count, 3u);
  const std::vector<std::size_t>& asked = counted.value_count_limits;
  EXPECT_EQ(std::count(asked.begin(), asked.end(), 251u),
            std::count_if(built.field_resolvers.begin(), built.field_resolvers.end(),
                          [&](const FieldResolverRecord& r) {
                            return field(built, *r.table, *r.field).coverage.truncated;
                          }));
}

TEST_F(SqliteCatalogBuild, UnboundedResolverLimitReadsEveryValue) {
  make_database(300);
  const IndexedCatalog built =
      ok(build_catalog(*source_, limits(100, std::numeric_limits<std::uint64_t>::max())));
  EXPECT_EQ(resolver(built, "company_name")->value_count, 300u);
  EXPECT_EQ(field(built, "companies", "company_name").value_counts.size(), 100u);
}

TEST_F(SqliteCatalogBuild, EqualLimitsNeverReadAgain) {
  make_database(300);
  ScriptedFailureSource counted(*source_);
  counted.fail_value_counts_above = 101;  // a re-read would fail and show in the diagnostics
  CatalogBuildDiagnostics diagnostics;
  const IndexedCatalog built = ok(build_catalog(counted, limits(100, 100), diagnostics));
  EXPECT_TRUE(diagnostics.dropped_source_failures.empty());
  EXPECT_EQ(resolver(built, "company_name")->value_count, 100u);
}

TEST_F(SqliteCatalogBuild, DroppedResolverQueriesLeaveTheCatalogAsProfiledAndAreCounted) {
  make_database(300);
  const IndexedCatalog clean = ok(build_catalog(*source_, limits(100, 250)));

  ScriptedFailureSource failing(*source_);
  failing.fail_alias_pairs_for = {"ticker"};
  failing.fail_value_counts_above = 101;  // every re-sampling fails
  CatalogBuildDiagnostics diagnostics;
  const IndexedCatalog built = ok(build_catalog(failing, limits(100, 250), diagnostics));

  EXPECT_EQ(built.catalog, clean.catalog);  // no reason, no alias, no value from the failures
  EXPECT_GE(diagnostics.count(DroppedSourceFailure::Step::Resample), 1u);
  EXPECT_EQ(diagnostics.count(DroppedSourceFailure::Step::PartnerAliases), 1u);
  const auto partner_failure =
      std::find_if(diagnostics.dropped_source_failures.begin(),
                   diagnostics.dropped_source_failures.end(), [](const DroppedSourceFailure& d) {
                     return d.step == DroppedSourceFailure::Step::PartnerAliases;
                   });
  EXPECT_EQ(partner_failure->table, "companies");
  EXPECT_EQ(partner_failure->field, "company_name");
  EXPECT_EQ(partner_failure->partner, "ticker");
  EXPECT_EQ(partner_failure->error, ScriptedFailureSource::failure("alias_pairs"));

  // The resolver keeps its stored values and the other partner's aliases.
  const FieldResolverRecord* record = resolver(built, "company_name");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->value_count, 100u);
  EXPECT_TRUE(evidence_from(*record, "Zorblat 00050 Holdings", "ticker").empty());
  EXPECT_FALSE(evidence_from(*record, "Zorblat 00050 Holdings", "alias_name").empty());
}

// A source failure at any step ends the build when failures are not tolerated, and so does one
// saying that the source itself cannot be read even when they are: every column would fail
// alike, and the catalog would hold no values from a source that has rows.
TEST_F(SqliteCatalogBuild, SourceFailuresEndTheBuildWithoutContinueOrWhenTheSourceIsUnreadable) {
  make_database(300);
  // Every name in the sample and few enough to mine: the table's own partner pairs are read.
  CatalogBuildConfig whole_samples = limits(1000, 2500);
  whole_samples.alias_mining_distinct_threshold = 1000;
  struct Case {
    const char* name;
    void (*script)(ScriptedFailureSource&);
    std::string_view operation;
    CatalogBuildConfig config = limits(100, 250);
  };
  const Case cases[] = {
      {"census", [](ScriptedFailureSource& s) { s.fail_field_counts_for = {"ticker"}; },
       "field_counts"},
      {"sample", [](ScriptedFailureSource& s) { s.fail_value_counts_above = 0; }, "value_counts"},
      {"table partner", [](ScriptedFailureSource& s) { s.fail_alias_pairs_for = {"alias_name"}; },
       "alias_pairs", whole_samples},
      {"re-sampling", [](ScriptedFailureSource& s) { s.fail_value_counts_above = 101; },
       "value_counts"},
      {"resolver partner", [](ScriptedFailureSource& s) { s.fail_alias_pairs_for = {"ticker"}; },
       "alias_pairs"},
      {"vanished table", [](ScriptedFailureSource& s) { s.fail_table_columns_for = {"statuses"}; },
       "table_columns"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedFailureSource failing(*source_);
    c.script(failing);
    CatalogBuildConfig strict = c.config;
    strict.continue_on_sample_error = false;
    auto built = build_catalog(failing, strict);
    ASSERT_FALSE(built.has_value());
    EXPECT_EQ(built.error(), ScriptedFailureSource::failure(c.operation));
    // The same failure is tolerated, except for the vanished table...
    EXPECT_EQ(build_catalog(failing, c.config).has_value(), c.operation != "table_columns");
    // ...but not when it says the source cannot be read.
    failing.fail_as_unreadable_source = true;
    built = build_catalog(failing, c.config);
    ASSERT_FALSE(built.has_value());
    EXPECT_EQ(built.error(), ScriptedFailureSource::failure(c.operation).as_unreadable_source());
  }
}

TEST_F(SqliteCatalogBuild, TwoBuildsGiveIdenticalSnapshotBytes) {
  make_database(300);
  auto first = encode_catalog_snapshot(ok(build_catalog(*source_, limits(100, 250))));
  auto second = encode_catalog_snapshot(ok(build_catalog(*source_, limits(100, 250))));
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(*first == *second);
}

// Run only as the child process of the test below: builds the catalog of the database named by
// KORRIMEL_TEST_DATABASE and writes its snapshot bytes to KORRIMEL_TEST_SNAPSHOT_OUT.
TEST(CatalogBuildChild, DISABLED_WriteSnapshot) {
  const char* database = std::getenv("KORRIMEL_TEST_DATABASE");
  const char* out = std::getenv("KORRIMEL_TEST_SNAPSHOT_OUT");
  ASSERT_TRUE(database && out);
  const auto opened = testing::open_sqlite_source(database);
  ASSERT_TRUE(opened);
  const SqliteCatalogSource& source = *opened;
  CatalogBuildConfig config;
  config.sample_limit = 100;
  config.resolver_sample_limit = 250;
  auto bytes = encode_catalog_snapshot(ok(build_catalog(source, config)));
  ASSERT_TRUE(bytes.has_value());
  std::ofstream(out, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()),
             static_cast<std::streamsize>(bytes->size()));
}

TEST_F(SqliteCatalogBuild, SnapshotBytesDoNotDependOnTheProcess) {
  // Hash maps take a seed per process, so a second process is the only honest witness.
  make_database(300);
  const std::filesystem::path out = dir_ / "child.snapshot";
  const std::string command = "KORRIMEL_TEST_DATABASE='" + path_.string() +
                              "' KORRIMEL_TEST_SNAPSHOT_OUT='" + out.string() + "' '" +
                              std::filesystem::read_symlink("/proc/self/exe").string() +
                              "' --gtest_also_run_disabled_tests "
                              "--gtest_filter=CatalogBuildChild.DISABLED_WriteSnapshot >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(out, std::ios::binary);
  const std::vector<std::uint8_t> child((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  auto own = encode_catalog_snapshot(ok(build_catalog(*source_, limits(100, 250))));
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(child.size(), own->size());
  EXPECT_TRUE(child == *own);
}

// Companies with a ticker and a chief executive, customers beside a contact and a currency (one
// customer alone uses JPY, the rest share two codes), an album named like its table, and
// admissions that refer to physicians by their integer key.
std::string subject_and_schema_database() {
  static constexpr std::array<const char*, 12> FIRST = {
      "Ann", "Ben", "Cora", "Dan", "Eve", "Finn", "Gail", "Hugo", "Iris", "Jack", "Kate", "Liam"};
  static constexpr std::array<const char*, 4> LAST = {"Moreau", "Novak", "Okafor", "Price"};
  std::string sql = R"(
    BEGIN;
    CREATE TABLE companies (ticker TEXT, name TEXT, ceo TEXT);
    INSERT INTO companies VALUES ('AAPL', 'Apple Inc.', 'Tim Cook'),
                                 ('LOW', 'Lowe''s Companies, Inc.', 'Marvin Ellison');
    CREATE TABLE customers (company_name TEXT, contact_name TEXT, currency_code TEXT);
    INSERT INTO customers VALUES ('Tanaka Trading', 'Rose Muller', 'JPY');
    CREATE TABLE albums (title TEXT, artist TEXT);
    INSERT INTO albums VALUES ('The Album', 'ABBA'), ('Thriller', 'Michael Jackson'),
                              ('Rumours', 'Fleetwood Mac');
    CREATE TABLE physicians (id INTEGER PRIMARY KEY, full_name TEXT);
    CREATE TABLE admissions (id INTEGER PRIMARY KEY, patient_id INTEGER, physician_id INTEGER,
                             medication TEXT);
  )";
  for (int i = 0; i < 24; ++i) {
    const std::string n = std::to_string(i);
    const std::string person = std::string(FIRST[i % 12]) + " " + LAST[i / 12 + i % 2];
    sql += "INSERT INTO companies VALUES ('T" + n + "', 'Firm " + n + " Ltd', '" + person + "');";
    sql += "INSERT INTO customers VALUES ('Buyer " + n + " Ltd', '" + person + "', '" +
           (i % 2 == 0 ? "USD" : "EUR") + "');";
    sql += "INSERT INTO physicians (full_name) VALUES ('Dr " + person + "');";
    for (int visit = 0; visit < 3; ++visit)
      sql += "INSERT INTO admissions (patient_id, physician_id, medication) VALUES (" +
             std::to_string(i * 3 + visit) + ", " + std::to_string(1 + (i + visit) % 24) + ", '" +
             (visit == 0   ? "Metformin"
              : visit == 1 ? "Insulin"
                           : "Aspirin") +
             "');";
  }
  return sql + "COMMIT;";
}

TEST_F(SqliteCatalogBuild, DerivedAliasesNameTheRowsSubjectAndNoSchemaWord) {
  testing::build_database(path_, subject_and_schema_database());
  source_ = testing::open_sqlite_source(path_);
  ASSERT_TRUE(source_);
  const IndexedCatalog built = ok(build_catalog(*source_, CatalogBuildConfig{}));

  // Every alias of a value, persisted and in its field's resolver: "value: alias [source]".
  const auto aliases_of = [&](std::string_view table, std::string_view name) {
    std::set<std::string> out;
    for (const FieldValueAliases& entry : field(built, table, name).value_aliases)
      for (const FieldAlias& alias : entry.aliases)
        out.insert(entry.value + ": " + core::fold(alias.alias) + " [" + alias.source_field + "]");
    if (const FieldResolverRecord* record = resolver(built, name); record != nullptr)
      for (const core::AliasEvidence& e : record->alias_evidence)
        if (record->table == table)
          out.insert(e.value + ": " + core::fold(e.alias) + " [" + e.source_field + "]");
    return out;
  };
  const auto from = [](const std::set<std::string>& aliases, std::string_view source) {
    return std::ranges::count_if(aliases, [&](const std::string& alias) {
      return alias.ends_with("[" + std::string(source) + "]");
    });
  };

  // The ticker names the company the rows are about, not its chief executive.
  EXPECT_TRUE(aliases_of("companies", "name").contains("Apple Inc.: aapl [ticker]"));
  EXPECT_EQ(from(aliases_of("companies", "ceo"), "ticker"), 0);
  // The currency column does not identify customers, although one of them alone uses JPY.
  EXPECT_EQ(from(aliases_of("customers", "company_name"), "currency_code"), 0);
  EXPECT_EQ(from(aliases_of("customers", "contact_name"), "currency_code"), 0);
  EXPECT_EQ(from(aliases_of("customers", "currency_code"), "company_name"), 0);

  // No derived alias is a word of the schema, whatever derived it.
  for (const TableProfile& table : built.catalog.tables) {
    for (const FieldProfile& f : table.fields) {
      for (const std::string& alias : aliases_of(table.name, f.name)) {
        const std::string folded = alias.substr(alias.find(": ") + 2);
        for (const char* word : {"companies", "company", "album", "albums"})
          EXPECT_FALSE(folded.starts_with(std::string(word) + " [")) << alias;
      }
    }
  }
  EXPECT_TRUE(aliases_of("albums", "title").empty());

  // physician_id refers to the physicians' integer key, as patient_id refers to patients'.
  const FieldProfile& physician = field(built, "admissions", "physician_id");
  EXPECT_EQ(physician.semantic_type, SemanticType::Identifier);
  EXPECT_FALSE(physician.eligibility.resolvable);
  EXPECT_EQ(resolver(built, "physician_id"), nullptr);
}

TEST(FieldResolverStage, FieldWithAnEmptySampleGetsNoResolver) {
  // The source holds values, but the profile sampled none: no record, and no query for them.
  testing::ScratchDir dir;
  testing::build_database(dir / "t.db",
                          "CREATE TABLE t (name TEXT); INSERT INTO t VALUES ('Alpha'), ('Beta');");
  const auto opened = testing::open_sqlite_source(dir / "t.db");
  ASSERT_TRUE(opened);
  const SqliteCatalogSource& sqlite = *opened;
  ScriptedFailureSource counted(sqlite);

  CatalogProfile catalog;
  FieldProfile empty;
  empty.table = "t";
  empty.name = "name";
  empty.semantic_type = SemanticType::EntityName;
  empty.eligibility.resolvable = true;
  empty.coverage.truncated = true;
  FieldProfile sampled = empty;
  sampled.name = "name_again";
  sampled.coverage.truncated = false;
  sampled.value_counts = {{"Alpha", 1}};
  catalog.tables.push_back({"t", {empty, sampled}});

  CatalogBuildDiagnostics diagnostics;
  auto resolvers = build_field_resolvers(catalog, counted, diagnostics);
  ASSERT_TRUE(resolvers.has_value());
  ASSERT_EQ(resolvers->size(), 1u);
  EXPECT_EQ((*resolvers)[0].field, "name_again");
  EXPECT_TRUE(counted.calls.empty());
}

TEST(FieldResolverStage, CellsTooLongForTheirColumnGetNoResolverEntry) {
  struct Case {
    const char* what;
    std::vector<ValueCount> values;
    std::size_t kept;
  };
  const Case cases[] = {
      {"names and a one-megabyte cell",
       testing::plus(testing::made_up_names(40), {{testing::ONE_MEGABYTE, 1}}), 40},
      {"list cells and a cell of a thousand names",
       testing::plus(testing::list_cells(40, 5), {testing::thousand_names()}), 40},
      {"list cells and a run of separators",
       testing::plus(testing::list_cells(40, 5), {testing::separator_run()}), 40},
      {"statuses on most rows and one-row titles",
       testing::plus(testing::statuses(200), testing::long_titles(400)), 3},
  };
  for (const Case& c : cases) {
    std::vector<RecordCells> records;
    for (const ValueCount& value : c.values)
      for (std::uint64_t row = 0; row < value.count; ++row)
        records.push_back(testing::record({{"remark", value.value}}));
    // A stored sample of ten values: the resolver reads every value again, the long one too.
    for (const std::uint64_t sample_limit : {std::uint64_t{10}, std::uint64_t{1000}}) {
      CatalogBuildConfig config;
      config.sample_limit = sample_limit;
      const IndexedCatalog built =
          ok(build_catalog(testing::records_source({"remark"}, records), config));
      ASSERT_EQ(built.field_resolvers.size(), 1u) << c.what;
      EXPECT_EQ(built.field_resolvers[0].value_count, c.kept) << c.what << " / " << sample_limit;
    }
  }
}

}  // namespace
}  // namespace korrimel::catalog
