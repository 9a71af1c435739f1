// Full-read throughput of the CSV reader over a generated ~100 MB file of 1M rows (quoted fields
// with delimiters, doubled quotes and non-ASCII text mixed in), reported as rows/s and bytes/s:
// opened by path, and opened once and read in passes as a catalog build reads it.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <string>

#include "csv/csv_file.h"
#include "csv/reader.h"

namespace {

constexpr int ROWS = 1'000'000;

struct GeneratedCsv {
  std::string path;
  std::size_t bytes = 0;

  GeneratedCsv() {
    const char* tmp = std::getenv("TMPDIR");
    path = std::string(tmp && *tmp ? tmp : "/tmp") + "/korrimel_csv_bench_" +
           std::to_string(::getpid()) + ".csv";
    std::ofstream out(path, std::ios::binary);
    std::string row;
    out << "id,name,aliases,country,frequency,notes\r\n";
    for (int i = 0; i < ROWS; ++i) {
      row.clear();
      row += std::to_string(i);
      row += i % 5 == 0 ? ",\"Acme, Holdings " : ",Acme Holdings ";
      row += std::to_string(i % 9973);
      row += i % 5 == 0 ? "\"," : ",";
      row += i % 7 == 0 ? "\"AH \"\"Intl\"\"|Acme Intl\"," : "AH|Acme Intl|ACME,";
      row += i % 3 == 0 ? "S\xC3\xA3o Tom\xC3\xA9," : "United Kingdom,";
      row += std::to_string(i % 1000 + 1);
      row += ",note text padding a row to a hundred bytes\r\n";
      out << row;
      bytes += row.size();
    }
  }
  ~GeneratedCsv() { std::remove(path.c_str()); }
};

const GeneratedCsv& generated() {
  static GeneratedCsv csv;
  return csv;
}

// Reads every record of `reader`; false (and the benchmark skipped) on an error.
bool read_all(benchmark::State& state, korrimel::catalog::CsvReader& reader, std::int64_t& rows) {
  korrimel::catalog::CsvRecord record;
  std::size_t field_bytes = 0;
  for (;;) {
    auto got = reader.read_record(record);
    if (!got) {
      state.SkipWithError(got.error().message().c_str());
      return false;
    }
    if (!*got) break;
    field_bytes += record[1].size() + record[4].size();
    ++rows;
  }
  benchmark::DoNotOptimize(field_bytes);
  return true;
}

void report(benchmark::State& state, const GeneratedCsv& csv, std::int64_t rows) {
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
  state.counters["file_MB"] = static_cast<double>(csv.bytes) / 1e6;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(csv.bytes));
}

// A file opened by path and read once, as EntityResolver.from_csv reads it.
void BM_CsvFullRead(benchmark::State& state) {
  const GeneratedCsv& csv = generated();
  std::int64_t rows = 0;
  for (auto _ : state) {
    auto reader = korrimel::catalog::open_csv_reader(csv.path, {});
    if (!reader) {
      state.SkipWithError(reader.error().message().c_str());
      return;
    }
    if (!read_all(state, *reader, rows)) return;
  }
  report(state, csv, rows);
}
BENCHMARK(BM_CsvFullRead)->Unit(benchmark::kMillisecond)->Iterations(5);

// One pass of a catalog build: the file opened once and read again, every block compared with
// its first read.
void BM_CsvFullReadAgain(benchmark::State& state) {
  const GeneratedCsv& csv = generated();
  auto file = korrimel::catalog::CsvFile::open(csv.path, &korrimel::catalog::CatalogError::csv);
  if (!file) {
    state.SkipWithError(file.error().message().c_str());
    return;
  }
  std::int64_t rows = 0;
  for (auto _ : state) {
    auto reader = korrimel::catalog::open_csv_reader(*file, {});
    if (!read_all(state, reader, rows)) return;
  }
  report(state, csv, rows);
}
BENCHMARK(BM_CsvFullReadAgain)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
