// The catalog build from SQLite, stage by stage. Each benchmark generates its database once, then
// runs the build the way build_catalog does, timing every stage:
//   profiling_sql    source time of the column queries (census, value counts, distinct counts)
//   pairs_sql        source time of the catalog side's partner-column queries
//   profile_compute  the rest of table profiling: statistics, types, mining and alias assembly
//   resample         reading truncated fields again up to the resolver limit
//   partners         the resolver side's partner queries and the aliases they give
//   alias_candidates the resolver-side alias evidence of every field
//   index_build      building every field's resolver from its values and evidence
// plus the snapshot size, the largest single-field resolver time (alias candidates and index),
// the resolver-stage time per resolver value and the process's peak RSS so far (run one
// benchmark per process, --benchmark_filter, for a peak of its own).
//
// Sets: (a) rows: 10k, 100k, 1M rows with 1000 distinct values per text column; (b) distinct: an
// entity-name, a location and a person-name field of 1k to 50k distinct values, sample limit 1000
// and resolver limit 25000 or 50000 (the re-sampling path); (c) columns: 5, 20 and 50 columns;
// (d) partners: set (b)'s company names beside their code column, each the other's partner, so
// the resolver side gathers partner aliases for both (resolver limit 50000).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "aliases/mining/alias_candidates.h"
#include "catalog_build/catalog_build.h"
#include "catalog_build/field_resolver_build.h"
#include "catalog_build/field_resolvers.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "source/sqlite_source.h"

namespace {

using namespace korrimel::catalog;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// ---- generated names: pronounceable, letters only, distinct for every index used here ----

constexpr const char* SYLLABLES[] = {"ka",  "lo",  "mi",  "ren", "to",  "sa", "vi",
                                     "ner", "do",  "la",  "be",  "ri",  "an", "el",
                                     "mor", "tin", "gar", "son", "wil", "ber"};
constexpr std::size_t SYLLABLE_COUNT = std::size(SYLLABLES);

std::string word(std::size_t n, int syllables) {
  std::string out;
  for (int s = 0; s < syllables; ++s) {
    out += SYLLABLES[n % SYLLABLE_COUNT];
    n /= SYLLABLE_COUNT;
  }
  out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

std::string company_name(std::size_t i) {
  static constexpr const char* FORMS[] = {"Inc", "Ltd", "Group", "Holdings", "Corp"};
  return word(i % 400, 2) + " " + word(i / 400, 2) + " " + FORMS[i % 5];
}

std::string city_name(std::size_t i) {
  static constexpr const char* LEADS[] = {"Saint ", "Mount ", "", "", "", "", "", "", "", ""};
  std::string out = LEADS[i % 10] + word(i % 8000, 3);
  if (i >= 8000) out += " " + word(i / 8000, 2);
  return out;
}

std::string person_name(std::size_t i) { return word(i % 400, 2) + " " + word(i / 400, 3); }

std::string account_code(std::size_t i) { return "AC-" + std::to_string(10000 + i); }

std::string status_label(std::size_t i) {
  static constexpr const char* STATUSES[] = {"Active", "Inactive",  "Pending",
                                             "Closed", "Suspended", "Archived"};
  return STATUSES[i % 6];
}

// ---- databases ----

// A text column: its name and the value of row i.
struct GeneratedColumn {
  std::string name;
  std::string (*value)(std::size_t row);
};

class ScratchDatabases {
 public:
  ScratchDatabases() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korrimel-build-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
  }
  ~ScratchDatabases() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // A one-table database `name` (made once) with `rows` rows of the given columns.
  const std::filesystem::path& database(const std::string& name, std::size_t rows,
                                        const std::vector<GeneratedColumn>& columns) {
    auto [it, inserted] = made_.try_emplace(name, dir_ / (name + ".db"));
    if (inserted) write(it->second, rows, columns);
    return it->second;
  }

 private:
  static void write(const std::filesystem::path& path, std::size_t rows,
                    const std::vector<GeneratedColumn>& columns) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string create = "CREATE TABLE records (id INTEGER PRIMARY KEY";
    std::string insert = "INSERT INTO records VALUES (?";
    for (const GeneratedColumn& column : columns) {
      create += ", \"" + column.name + "\" TEXT";
      insert += ", ?";
    }
    create += ");";
    insert += ")";
    sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, insert.c_str(), -1, &statement, nullptr);
    for (std::size_t row = 0; row < rows; ++row) {
      sqlite3_bind_int64(statement, 1, static_cast<sqlite3_int64>(row + 1));
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string text = columns[c].value(row);
        sqlite3_bind_text(statement, static_cast<int>(c + 2), text.c_str(), -1, SQLITE_TRANSIENT);
      }
      sqlite3_step(statement);
      sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }

  std::filesystem::path dir_;
  std::map<std::string, std::filesystem::path> made_;
};

ScratchDatabases& databases() {
  static ScratchDatabases scratch;
  return scratch;
}

// ---- the staged build ----

// Runs `call` and adds its time to `bucket`.
template <typename F>
auto timed(double& bucket, F&& call) {
  const auto start = Clock::now();
  auto result = call();
  bucket += seconds_since(start);
  return result;
}

// Forwards to a source and adds the time of each call to the bucket of its kind.
class TimedSource final : public CatalogSource {
 public:
  explicit TimedSource(const CatalogSource& inner) : inner_(inner) {}

  mutable double query_seconds = 0.0;  // every operation but alias_pairs
  mutable double pair_seconds = 0.0;

  CatalogResult<std::vector<std::string>> list_tables() const override {
    return timed(query_seconds, [&] { return inner_.list_tables(); });
  }
  CatalogResult<TableColumns> table_columns(std::string_view t) const override {
    return timed(query_seconds, [&] { return inner_.table_columns(t); });
  }
  CatalogResult<bool> has_column(std::string_view t, std::string_view c) const override {
    return timed(query_seconds, [&] { return inner_.has_column(t, c); });
  }
  CatalogResult<std::vector<std::string>> primary_key_columns(std::string_view t) const override {
    return timed(query_seconds, [&] { return inner_.primary_key_columns(t); });
  }
  CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view t) const override {
    return timed(query_seconds, [&] { return inner_.foreign_keys(t); });
  }
  CatalogResult<std::vector<std::string>> sample_values(std::string_view t, std::string_view c,
                                                        std::size_t limit) const override {
    return timed(query_seconds, [&] { return inner_.sample_values(t, c, limit); });
  }
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view t, std::string_view c,
                                                      std::size_t limit) const override {
    return timed(query_seconds, [&] { return inner_.value_counts(t, c, limit); });
  }
  CatalogResult<std::optional<std::uint64_t>> distinct_count(std::string_view t,
                                                             std::string_view c) const override {
    return timed(query_seconds, [&] { return inner_.distinct_count(t, c); });
  }
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view t,
                                                         std::string_view c) const override {
    return timed(query_seconds, [&] { return inner_.field_counts(t, c); });
  }
  CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view t, std::string_view v,
                                                         std::string_view a,
                                                         std::size_t limit) const override {
    return timed(pair_seconds, [&] { return inner_.alias_pairs(t, v, a, limit); });
  }

 private:
  const CatalogSource& inner_;
};

struct StageTimes {
  double profiling_sql = 0, pairs_sql = 0, profile_compute = 0;
  double resample = 0, partners = 0, alias_candidates = 0, index_build = 0;
  double build = 0;          // the whole build, snapshot encoding left out
  double slowest_field = 0;  // alias candidates plus index build of one field
  std::uint64_t resolver_values = 0;
  std::uint64_t snapshot_bytes = 0;
};

// build_catalog's two stages with build_field_resolvers' per-field steps spelled out, so each
// step can be timed. Returns false after reporting an error.
bool staged_build(benchmark::State& state, const CatalogSource& sqlite,
                  const CatalogBuildConfig& config, StageTimes& times) {
  TimedSource source(sqlite);
  const auto build_start = Clock::now();
  auto start = Clock::now();
  auto catalog = profile_tables(source, config);
  if (!catalog) {
    state.SkipWithError(catalog.error().message().c_str());
    return false;
  }
  times.profiling_sql += source.query_seconds;
  times.pairs_sql += source.pair_seconds;
  times.profile_compute += seconds_since(start) - source.query_seconds - source.pair_seconds;

  IndexedCatalog indexed;
  const ResolverSampleLimits limits = resolver_sample_limits(catalog->config);
  CatalogBuildDiagnostics diagnostics;
  for (const FieldProfile* field : eligible_field_refs(*catalog)) {
    if (field->value_counts.empty()) continue;
    start = Clock::now();
    auto values = resolver_values(sqlite, *field, limits, catalog->config, diagnostics);
    times.resample += seconds_since(start);
    if (!values) {
      state.SkipWithError(values.error().message().c_str());
      return false;
    }
    FieldProfile working = *field;
    working.value_counts = std::move(*values);
    start = Clock::now();
    auto gathered = gather_resolver_partner_aliases(
        sqlite, *catalog, working, field->value_counts.size(), limits, diagnostics);
    times.partners += seconds_since(start);
    if (!gathered) {
      state.SkipWithError(gathered.error().message().c_str());
      return false;
    }
    start = Clock::now();
    auto evidence = build_alias_candidates(working, working.value_counts);
    const double candidates = seconds_since(start);
    start = Clock::now();
    auto record =
        build_field_resolver_with_evidence(working, working.value_counts, std::move(evidence));
    const double index = seconds_since(start);
    if (!record) {
      state.SkipWithError(record.error().message().c_str());
      return false;
    }
    times.alias_candidates += candidates;
    times.index_build += index;
    times.slowest_field = std::max(times.slowest_field, candidates + index);
    times.resolver_values += record->value_count;
    indexed.field_resolvers.push_back(std::move(*record));
  }
  indexed.catalog = std::move(*catalog);
  times.build += seconds_since(build_start);
  auto bytes = encode_catalog_snapshot(indexed);
  if (!bytes) {
    state.SkipWithError(bytes.error().message().c_str());
    return false;
  }
  times.snapshot_bytes = bytes->size();
  return true;
}

double peak_rss_mib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Runs the staged build on every iteration and reports the mean stage times; the mean build
// time in seconds, or 0 after an error.
double run(benchmark::State& state, const std::filesystem::path& path,
           const CatalogBuildConfig& config) {
  auto pool = open_connection_pool(path);
  if (!pool) {
    state.SkipWithError(pool.error().message().c_str());
    return 0.0;
  }
  auto opened = SqliteCatalogSource::open(std::move(*pool));
  if (!opened) {
    state.SkipWithError(opened.error().message().c_str());
    return 0.0;
  }
  const SqliteCatalogSource& source = *opened;
  StageTimes times;
  for (auto _ : state) {
    if (!staged_build(state, source, config, times)) return 0.0;
  }
  const double n = static_cast<double>(state.iterations());
  auto& c = state.counters;
  c["profiling_sql_s"] = times.profiling_sql / n;
  c["pairs_sql_s"] = times.pairs_sql / n;
  c["profile_compute_s"] = times.profile_compute / n;
  c["resample_s"] = times.resample / n;
  c["partners_s"] = times.partners / n;
  c["alias_candidates_s"] = times.alias_candidates / n;
  c["index_build_s"] = times.index_build / n;
  c["slowest_field_s"] = times.slowest_field;
  const double resolver_stage =
      times.resample + times.partners + times.alias_candidates + times.index_build;
  c["resolver_us_per_value"] =
      times.resolver_values == 0
          ? 0.0
          : 1e6 * resolver_stage / static_cast<double>(times.resolver_values);
  c["snapshot_MiB"] = static_cast<double>(times.snapshot_bytes) / (1024.0 * 1024.0);
  c["peak_rss_MiB"] = peak_rss_mib();
  return times.build / n;
}

// (a) rows: four text columns of 1000 distinct values each.
void BM_BuildRows(benchmark::State& state) {
  const auto rows = static_cast<std::size_t>(state.range(0));
  const std::vector<GeneratedColumn> columns = {
      {"company_name", [](std::size_t r) { return company_name(r % 1000); }},
      {"city", [](std::size_t r) { return city_name((r * 7) % 1000); }},
      {"contact_name", [](std::size_t r) { return person_name((r * 13) % 1000); }},
      {"account_code", [](std::size_t r) { return account_code((r * 17) % 1000); }},
  };
  run(state, databases().database("rows_" + std::to_string(rows), rows, columns),
      CatalogBuildConfig{});
}
BENCHMARK(BM_BuildRows)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// (b) distinct values: each of the three fields holds D distinct values, every one in two rows.
void BM_BuildDistinct(benchmark::State& state) {
  const auto distinct = static_cast<std::size_t>(state.range(0));
  static std::size_t d = 0;  // the generators below are plain functions
  d = distinct;
  const std::vector<GeneratedColumn> columns = {
      {"company_name", [](std::size_t r) { return company_name(r % d); }},
      {"city", [](std::size_t r) { return city_name((r * 7) % d); }},
      {"contact_name", [](std::size_t r) { return person_name((r * 13) % d); }},
  };
  CatalogBuildConfig config;
  config.sample_limit = 1000;
  config.resolver_sample_limit = static_cast<std::uint64_t>(state.range(1));
  const double build = run(
      state, databases().database("distinct_" + std::to_string(distinct), 2 * distinct, columns),
      config);
  state.counters["build_us_per_distinct"] = 1e6 * build / static_cast<double>(distinct);
}
BENCHMARK(BM_BuildDistinct)
    ->ArgsProduct({{1'000, 5'000, 25'000, 50'000}, {25'000, 50'000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// (d) partners: the company names and their codes, D distinct pairs, every one in two rows.
void BM_BuildPartners(benchmark::State& state) {
  const auto distinct = static_cast<std::size_t>(state.range(0));
  static std::size_t d = 0;
  d = distinct;
  const std::vector<GeneratedColumn> columns = {
      {"company_name", [](std::size_t r) { return company_name(r % d); }},
      {"company_code", [](std::size_t r) { return account_code(r % d); }},
  };
  CatalogBuildConfig config;
  config.sample_limit = 1000;
  config.resolver_sample_limit = 50'000;
  const double build = run(
      state, databases().database("partners_" + std::to_string(distinct), 2 * distinct, columns),
      config);
  state.counters["build_us_per_distinct"] = 1e6 * build / static_cast<double>(distinct);
}
BENCHMARK(BM_BuildPartners)
    ->Arg(5'000)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// (c) columns: 5, 20 or 50 text columns of 1000 distinct values over 10k rows, cycling through a
// name, a place, a person, a code and a status column.
std::string column_value(std::size_t column, std::size_t row) {
  const std::size_t v = (row * (2 * column + 1)) % 1000;
  switch (column % 5) {
    case 0:
      return company_name(v + 1000 * (column / 5));
    case 1:
      return city_name(v + 1000 * (column / 5));
    case 2:
      return person_name(v + 1000 * (column / 5));
    case 3:
      return account_code(v + 1000 * (column / 5));
    default:
      return status_label(row);
  }
}

template <std::size_t Column>
std::string value_of_column(std::size_t row) {
  return column_value(Column, row);
}

template <std::size_t... Columns>
std::vector<GeneratedColumn> cycled_columns(std::size_t count, std::index_sequence<Columns...>) {
  static constexpr const char* STEMS[] = {"company_name", "city", "contact_name", "account_code",
                                          "status"};
  std::vector<GeneratedColumn> all = {
      {std::string(STEMS[Columns % 5]) + "_" + std::to_string(Columns / 5),
       &value_of_column<Columns>}...};
  all.resize(count);
  return all;
}

void BM_BuildColumns(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  run(state,
      databases().database("columns_" + std::to_string(count), 10'000,
                           cycled_columns(count, std::make_index_sequence<50>{})),
      CatalogBuildConfig{});
}
BENCHMARK(BM_BuildColumns)
    ->Arg(5)
    ->Arg(20)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
