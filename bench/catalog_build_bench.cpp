// Catalog build stages over generated data.
//
// Table profiling: a 100,000-row SQLite table of companies with an entity-name column of D
// distinct names, a code column, a column of other names and a website column, profiled with a
// sample limit and mining threshold of D so every partner pair runs. Each stage is timed on its
// own (column profiling, partner-column pairs, catalog-side assembly) and as the whole.
//
// Resolver-side candidates: build_alias_candidates over N values of a Location field and of a
// person-name field, and the gated generators alone over the same values.
//
// Field alias lists: many aliases of one value through FieldAliasWriter (ns_per_value is per
// alias).
//
// Every benchmark reports ns_per_value, the time per distinct value, which should stay flat as D
// and N grow from 1,000 to 50,000.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/mining/alias_candidates.h"
#include "aliases/mining/catalog_alias_assembly.h"
#include "aliases/mining/field_aliases.h"
#include "aliases/mining/gated_alias_generators.h"
#include "aliases/mining/partner_pair_aliases.h"
#include "catalog_build/table_profiling.h"
#include "profile/profiling.h"
#include "source/sqlite_pool.h"
#include "source/sqlite_source.h"

namespace {

using namespace korrimel::catalog;

constexpr int TABLE_ROWS = 100'000;

constexpr std::array<std::string_view, 24> SYLLABLES = {
    "ka",  "lin", "dor", "mar", "vex", "tor", "bel", "sin", "rho", "qua", "zen", "pol",
    "nar", "fi",  "gul", "tem", "os",  "ric", "wen", "dal", "mo",  "sa",  "ter", "bri",
};

// A made-up word, distinct for every n below 24^4, capitalized.
std::string word_of(std::size_t n) {
  std::string word;
  for (int i = 0; i < 4; ++i) {
    word += SYLLABLES[n % SYLLABLES.size()];
    n /= SYLLABLES.size();
  }
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

constexpr std::array<std::string_view, 6> LEGAL_FORMS = {
    "Holdings Inc", "Group Ltd", "Systems LLC", "Corporation", "Partners", "Industries",
};

std::string company_of(std::size_t n) {
  return word_of(n) + " " + word_of(n * 7 + 3) + " " + std::string(LEGAL_FORMS[n % 6]);
}

// The distinct companies of a table, spread evenly over its rows.
struct CompanyTable {
  std::filesystem::path dir;
  std::shared_ptr<SqliteConnectionPool> pool;

  explicit CompanyTable(std::size_t distinct) {
    std::string pattern = (std::filesystem::temp_directory_path() / "korrimel-build-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir = pattern;
    const std::filesystem::path db = dir / "companies.db";
    write(db, distinct);
    auto opened = open_connection_pool(db);
    if (!opened) std::abort();
    pool = std::move(*opened);
  }
  ~CompanyTable() {
    pool.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // A source in its own read transaction, as a build opens one.
  SqliteCatalogSource source() const {
    auto opened = SqliteCatalogSource::open(pool);
    if (!opened) std::abort();
    return std::move(*opened);
  }

  static void write(const std::filesystem::path& db, std::size_t distinct) {
    sqlite3* handle = nullptr;
    sqlite3_open(db.c_str(), &handle);
    sqlite3_exec(handle,
                 "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
                 "CREATE TABLE companies (company_name TEXT, company_code TEXT, aka_name TEXT,"
                 " website TEXT);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle, "INSERT INTO companies VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
    for (int row = 0; row < TABLE_ROWS; ++row) {
      const std::size_t n = static_cast<std::size_t>(row) % distinct;
      const std::string name = company_of(n);
      char code[16];
      std::snprintf(code, sizeof code, "CO%06zu", n);
      const std::string other = word_of(n) + " " + word_of(n * 7 + 3);
      const std::string site = "https://www." + word_of(n) + word_of(n * 7 + 3) + ".com";
      sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, code, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, other.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 4, site.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
  }
};

// One generated table per size, made on first use and kept for the program's life.
const CompanyTable& company_table(std::size_t distinct) {
  static std::map<std::size_t, std::unique_ptr<CompanyTable>> tables;
  auto& table = tables[distinct];
  if (!table) table = std::make_unique<CompanyTable>(distinct);
  return *table;
}

CatalogBuildConfig config_for(std::size_t distinct) {
  CatalogBuildConfig config;
  config.sample_limit = distinct;
  config.alias_mining_distinct_threshold = distinct;
  return config;
}

std::vector<FieldProfile> profile_columns(const SqliteCatalogSource& source,
                                          const CatalogBuildConfig& config) {
  auto columns = source.table_columns("companies");
  if (!columns) std::abort();
  std::vector<FieldProfile> fields;
  for (ColumnInfo& column : columns->second) {
    auto field = profile_field(source, "companies", std::move(column), {}, {}, config);
    if (!field) std::abort();
    fields.push_back(std::move(*field));
  }
  return fields;
}

void report_per_value(benchmark::State& state, std::size_t values) {
  state.counters["ns_per_value"] = benchmark::Counter(
      static_cast<double>(values) * 1e-9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ProfileColumns(benchmark::State& state) {
  const std::size_t distinct = static_cast<std::size_t>(state.range(0));
  const SqliteCatalogSource source = company_table(distinct).source();
  const CatalogBuildConfig config = config_for(distinct);
  for (auto _ : state) benchmark::DoNotOptimize(profile_columns(source, config));
  report_per_value(state, distinct);
}

void BM_PartnerPairs(benchmark::State& state) {
  const std::size_t distinct = static_cast<std::size_t>(state.range(0));
  const SqliteCatalogSource source = company_table(distinct).source();
  const CatalogBuildConfig config = config_for(distinct);
  const std::vector<FieldProfile> profiled = profile_columns(source, config);
  std::size_t aliases = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<FieldProfile> fields = profiled;
    state.ResumeTiming();
    if (!add_partner_pair_aliases(source, "companies", fields, config)) std::abort();
    aliases = fields[0].value_aliases.size();
  }
  state.counters["values_with_aliases"] = static_cast<double>(aliases);
  report_per_value(state, distinct);
}

void BM_CatalogAliasAssembly(benchmark::State& state) {
  const std::size_t distinct = static_cast<std::size_t>(state.range(0));
  const SqliteCatalogSource source = company_table(distinct).source();
  const CatalogBuildConfig config = config_for(distinct);
  std::vector<FieldProfile> paired = profile_columns(source, config);
  if (!add_partner_pair_aliases(source, "companies", paired, config)) std::abort();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<FieldProfile> fields = paired;
    state.ResumeTiming();
    assemble_catalog_aliases(fields, config, SchemaWords{});
    benchmark::DoNotOptimize(fields);
  }
  report_per_value(state, distinct);
}

void BM_ProfileTable(benchmark::State& state) {
  const std::size_t distinct = static_cast<std::size_t>(state.range(0));
  const SqliteCatalogSource source = company_table(distinct).source();
  const CatalogBuildConfig config = config_for(distinct);
  for (auto _ : state) {
    auto columns = source.table_columns("companies");
    const CatalogSchema catalog({{"companies", std::move(columns->second), {}}});
    auto table = profile_table(source, catalog.tables.front(), catalog, config);
    if (!table) std::abort();
    benchmark::DoNotOptimize(table);
  }
  report_per_value(state, distinct);
}

constexpr std::array<std::string_view, 5> PLACE_SHAPES = {"Saint ", "Fort ", "Mount ", "Port ", ""};
constexpr std::array<std::string_view, 8> COUNTRY_NAMES = {
    "Germany", "France", "USA", "Japan", "Republic of Korea", "Mexico", "Canada", "Italy"};
constexpr std::array<std::string_view, 12> GIVEN_NAMES = {
    "Robert", "Mary", "William", "Elizabeth", "James",  "Katherine",
    "John",   "Anne", "Richard", "Margaret",  "Thomas", "Susan"};

FieldProfile resolvable_field(std::string name, SemanticType type) {
  FieldProfile field;
  field.table = "t";
  field.name = std::move(name);
  field.semantic_type = type;
  field.eligibility.resolvable = true;
  return field;
}

std::vector<ValueCount> place_values(std::size_t count) {
  std::vector<ValueCount> values;
  for (std::size_t i = 0; i < COUNTRY_NAMES.size() && i < count; ++i) {
    values.push_back({std::string(COUNTRY_NAMES[i]), 50});
  }
  for (std::size_t n = values.size(); n < count; ++n) {
    values.push_back({std::string(PLACE_SHAPES[n % PLACE_SHAPES.size()]) + word_of(n), n % 9});
  }
  return values;
}

std::vector<ValueCount> person_values(std::size_t count) {
  std::vector<ValueCount> values;
  for (std::size_t n = 0; n < count; ++n) {
    std::string given(GIVEN_NAMES[n % GIVEN_NAMES.size()]);
    std::string surname = word_of(n);
    values.push_back({n % 4 == 0 ? surname + ", " + given : given + " " + surname, 1 + n % 5});
  }
  return values;
}

FieldProfile location_field() { return resolvable_field("place", SemanticType::Location); }
FieldProfile person_field() { return resolvable_field("contact_name", SemanticType::EntityName); }

// The whole resolver-side gathering for a field of N values.
template <FieldProfile (*Field)(), std::vector<ValueCount> (*Values)(std::size_t)>
void BM_ResolverCandidates(benchmark::State& state) {
  const std::size_t count = static_cast<std::size_t>(state.range(0));
  const FieldProfile field = Field();
  const std::vector<ValueCount> values = Values(count);
  std::size_t evidence = 0;
  for (auto _ : state) evidence = build_alias_candidates(field, values).size();
  state.counters["evidence"] = static_cast<double>(evidence);
  report_per_value(state, count);
}

// The generators alone, as the gathering runs them, to tell their share from the recording's.
template <FieldProfile (*Field)(), std::vector<ValueCount> (*Values)(std::size_t)>
void BM_GatedGenerators(benchmark::State& state) {
  const std::size_t count = static_cast<std::size_t>(state.range(0));
  const FieldProfile field = Field();
  const std::vector<ValueCount> values = Values(count);
  for (auto _ : state) {
    run_gated_alias_generators(field, values, GeneratedKindOrder::ResolverSide,
                               [](std::string_view, std::vector<GeneratedAlias> aliases) {
                                 benchmark::DoNotOptimize(aliases);
                               });
  }
  report_per_value(state, count);
}

// N distinct aliases of one value (a placeholder name beside a code column, or one caller entry
// with many aliases), each added twice: the time per alias should stay flat as N grows.
void BM_AliasesOfOneValue(benchmark::State& state) {
  const std::size_t count = static_cast<std::size_t>(state.range(0));
  std::vector<std::string> aliases;
  for (std::size_t i = 0; i < count; ++i) aliases.push_back("CODE " + std::to_string(i));
  for (auto _ : state) {
    FieldProfile field = resolvable_field("company_name", SemanticType::EntityName);
    field.value_counts = {{"Unknown", count}};
    FieldAliasWriter writer(field);
    for (int pass = 0; pass < 2; ++pass) {
      for (const std::string& alias : aliases) writer.record("Unknown", alias, "ticker_code", 1);
    }
    benchmark::DoNotOptimize(field);
  }
  report_per_value(state, count);
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 5000, 25000, 50000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ProfileColumns)->Apply(sizes);
BENCHMARK(BM_PartnerPairs)->Apply(sizes);
BENCHMARK(BM_CatalogAliasAssembly)->Apply(sizes);
BENCHMARK(BM_ProfileTable)->Apply(sizes);
BENCHMARK(BM_ResolverCandidates<location_field, place_values>)->Apply(sizes);
BENCHMARK(BM_ResolverCandidates<person_field, person_values>)->Apply(sizes);
BENCHMARK(BM_GatedGenerators<location_field, place_values>)->Apply(sizes);
BENCHMARK(BM_GatedGenerators<person_field, person_values>)->Apply(sizes);
BENCHMARK(BM_AliasesOfOneValue)->Apply(sizes);

}  // namespace
