// Profiling throughput: every column of a generated 1M-row table of 5 columns, profiled the way a
// catalog build does it (census, sample of 1000 distinct values, distinct count when truncated),
// once from an SQLite file and once from a CSV file. Reported as table rows per second.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "profile/profiling.h"
#include "source/csv_ingestion.h"
#include "source/csv_source.h"
#include "source/sqlite_source.h"

namespace {

using namespace korrimel::catalog;

// ROWS is used by both writers and by report_rows, so changing it also rescales the rows/s
// counter.
constexpr int ROWS = 1'000'000;

// There are ten countries, which matches the i % 10 in row_of.
const char* const COUNTRIES[] = {"United Kingdom", "France", "Germany", "São Tomé", "Japan",
                                 "Brazil",         "Canada", "Kenya",   "India",    "New Zealand"};

// One row: id, customer (about 50k names), country (10), account code (5000), amount.
struct Row {
  std::string id, customer, country, code, amount;
};

// Each field depends only on i: for i = 3 the customer is "Acme Holdings 3 Ltd" (because 3 % 3 is
// 0) and the amount text is "3.3".
Row row_of(int i) {
  return {std::to_string(i + 1),
          "Acme Holdings " + std::to_string(i % 49999) + (i % 3 == 0 ? " Ltd" : " Inc"),
          COUNTRIES[i % 10], "AC-" + std::to_string(i % 5000),
          std::to_string(i % 1000) + "." + std::to_string(i % 100)};
}

// A scratch directory holding both files, removed when the program ends.
struct GeneratedData {
  std::filesystem::path dir;
  std::filesystem::path db;
  std::filesystem::path csv;

  GeneratedData() {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern has to be a mutable string
    // passed through data().
    std::string pattern = (std::filesystem::temp_directory_path() / "korrimel-profile-XXXXXX");
    // Without the directory neither file can be written, so the program aborts.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir = pattern;
    db = dir / "orders.db";
    csv = dir / "orders.csv";
    write_sqlite();
    write_csv();
  }
  ~GeneratedData() {
    // The error_code overload puts any failure into ignored instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  void write_sqlite() const {
    sqlite3* handle = nullptr;
    sqlite3_open(db.c_str(), &handle);
    // Turning off the journal and sync and wrapping all inserts in one transaction keeps writing
    // 1M rows of scratch data quick.
    sqlite3_exec(handle,
                 "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
                 "CREATE TABLE orders (id INTEGER PRIMARY KEY, customer TEXT, country TEXT,"
                 " account_code TEXT, amount REAL);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // One prepared statement serves every row; resetting it after each step gets it ready for the
    // next binds.
    sqlite3_prepare_v2(handle, "INSERT INTO orders VALUES (?, ?, ?, ?, ?)", -1, &insert, nullptr);
    for (int i = 0; i < ROWS; ++i) {
      const Row r = row_of(i);
      sqlite3_bind_int64(insert, 1, i + 1);
      // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because r is destroyed at the
      // end of each pass through the loop.
      sqlite3_bind_text(insert, 2, r.customer.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, r.country.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 4, r.code.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(insert, 5, (i % 1000) + (i % 100) / 100.0);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
  }

  void write_csv() const {
    std::ofstream out(csv, std::ios::binary);
    out << "id,customer,country,account_code,amount\n";
    for (int i = 0; i < ROWS; ++i) {
      const Row r = row_of(i);
      // No field is quoted, which works because no generated value contains a comma or a newline.
      out << r.id << ',' << r.customer << ',' << r.country << ',' << r.code << ',' << r.amount
          << '\n';
    }
  }
};

const GeneratedData& generated() {
  // The data is built on the first call, so both files are written before the first benchmark's
  // timed loop, and the static's destructor removes them at exit.
  static GeneratedData data;
  return data;
}

// Profiles every column of `table`; false (with the error reported) on the first failure.
bool profile_table(benchmark::State& state, const CatalogSource& source, std::string_view table) {
  const CatalogBuildConfig config;
  auto columns = source.table_columns(table);
  auto keys = source.foreign_keys(table);
  if (!columns || !keys) {
    state.SkipWithError("cannot read the table's columns");
    return false;
  }
  // Each column is moved into profile_field, so every call to profile_table reads the column list
  // from the source again.
  for (ColumnInfo& column : columns->second) {
    auto profile = profile_field(source, columns->first, std::move(column), *keys, {}, config);
    if (!profile) {
      // Returning false lets the caller leave its state loop right after the skip.
      state.SkipWithError(profile.error().message().c_str());
      return false;
    }
    benchmark::DoNotOptimize(profile->stats);
  }
  return true;
}

void report_rows(benchmark::State& state) {
  // kIsRate divides by the measured time, so 3 iterations over 1M rows that take 6 s report
  // 500,000 rows/s.
  state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * ROWS,
                                                benchmark::Counter::kIsRate);
}

void BM_ProfileSqliteTable(benchmark::State& state) {
  const GeneratedData& data = generated();
  auto pool = open_connection_pool(data.db);
  if (!pool) {
    state.SkipWithError(pool.error().message().c_str());
    return;
  }
  auto opened = SqliteCatalogSource::open(std::move(*pool));
  if (!opened) {
    state.SkipWithError(opened.error().message().c_str());
    return;
  }
  const SqliteCatalogSource& source = *opened;
  for (auto _ : state)
    if (!profile_table(state, source, "orders")) return;
  report_rows(state);
}
// Real time is used so that time spent waiting on file reads, which CPU time would miss, is
// counted.
BENCHMARK(BM_ProfileSqliteTable)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ProfileCsvTable(benchmark::State& state) {
  const GeneratedData& data = generated();
  const std::string path = data.csv.string();
  auto file = CsvFile::open(path, &CatalogError::csv);
  if (!file) {
    state.SkipWithError(file.error().message().c_str());
    return;
  }
  auto headers = read_csv_headers(*file, {}, NameForm::AsWritten);
  if (!headers) {
    state.SkipWithError(headers.error().message().c_str());
    return;
  }
  auto types = infer_csv_column_types(*file, {}, *headers, CSV_TYPE_INFERENCE_ROWS);
  if (!types) {
    state.SkipWithError(types.error().message().c_str());
    return;
  }
  const CsvCatalogSource source(
      std::move(*file), {},
      {.name = "orders", .header_names = std::move(*headers), .columns = std::move(*types)},
      std::optional<std::uint64_t>(1'000'000));
  for (auto _ : state)
    if (!profile_table(state, source, "orders")) return;
  report_rows(state);
}
BENCHMARK(BM_ProfileCsvTable)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
