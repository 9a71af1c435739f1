// The CSV source answers many columns from one pass over the file. These tests hold its answers,
// and whole catalogs built over it, to those of the records source over the same cells, which
// walks one column per operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "catalog_build/catalog_build.h"
#include "csv_test_files.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "source/csv_ingestion.h"
#include "source/csv_source.h"
#include "source/records_source.h"
#include "sqlite_fixture.h"

namespace korrimel::catalog {
namespace {

using testing::ok;
using testing::ScratchFile;

// Names that steer profiling to sample a column, pair it with a partner, or leave it alone.
constexpr std::array<std::string_view, 10> COLUMN_NAMES = {
    "company_name", "ticker_code", "aka_name", "website", "country",
    "country_code", "city",        "amount",   "status",  "notes",
};

// Cells that repeat, differ only by padding, are blank, or need quoting.
constexpr std::array<std::string_view, 14> CELLS = {
    "Acme Holdings Inc",
    "ACME",
    " ACME ",
    "acme.com",
    "Globex, Corp",
    "GLBX",
    "",
    "   ",
    "USA",
    "US",
    "Paris",
    "42",
    "x\"y",
    "Initech",
};

struct Table {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
};

Table random_table(std::mt19937& rng, std::size_t columns, std::size_t rows) {
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  Table table;
  for (std::size_t c = 0; c < columns; ++c)
    table.names.push_back(std::string(COLUMN_NAMES[c % COLUMN_NAMES.size()]) +
                          (c < COLUMN_NAMES.size() ? "" : "_" + std::to_string(c)));
  // Each column draws from its own few cells, so some columns overflow a small sample and some
  // do not.
  for (std::size_t r = 0; r < rows; ++r) {
    std::vector<std::string> row;
    for (std::size_t c = 0; c < columns; ++c)
      row.emplace_back(CELLS[pick(std::min(2 + c % CELLS.size(), CELLS.size()))]);
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::string csv_text(const Table& table) {
  auto quoted = [](std::string_view cell) {
    std::string out = "\"";
    for (char c : cell) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
  };
  std::string text;
  for (const auto* row : {&table.names}) {
    for (std::size_t c = 0; c < row->size(); ++c) text += (c ? "," : "") + quoted((*row)[c]);
    text += "\n";
  }
  for (const auto& row : table.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) text += (c ? "," : "") + quoted(row[c]);
    text += "\n";
  }
  return text;
}

// The CSV source over `file` as the builder makes it, and a records source over the same cells
// with the same table name and listing.
struct SourcePair {
  CsvCatalogSource csv;
  RecordsCatalogSource records;
};

SourcePair sources(const ScratchFile& file, const Table& table,
                   std::optional<std::uint64_t> exact_distinct_limit) {
  const std::shared_ptr<const CsvFile> opened = testing::opened(file.path());
  auto headers = ok(read_csv_headers(opened, {}, NameForm::AsWritten));
  auto listing = ok(infer_csv_column_types(opened, {}, headers, CSV_TYPE_INFERENCE_ROWS));
  std::vector<RecordColumn> columns;
  for (const ColumnInfo& info : listing) columns.push_back({info.name, info.data_type, true});
  std::vector<RecordCells> records;
  for (const auto& row : table.rows) {
    RecordCells cells;
    for (std::size_t c = 0; c < row.size(); ++c) cells.emplace(table.names[c], row[c]);
    records.push_back(std::move(cells));
  }
  return {CsvCatalogSource(
              opened, {},
              {.name = "t", .header_names = std::move(headers), .columns = std::move(listing)},
              exact_distinct_limit),
          RecordsCatalogSource(exact_distinct_limit, "t", std::move(columns), std::move(records))};
}

// Every counting operation of every column, in the order `order` gives, asked twice over.
void expect_same_answers(const CatalogSource& csv, const CatalogSource& records,
                         const std::vector<std::string>& order) {
  for (int round = 0; round < 2; ++round) {
    for (const std::string& column : order) {
      SCOPED_TRACE(column);
      EXPECT_EQ(ok(csv.field_counts("t", column)), ok(records.field_counts("t", column)));
      for (std::size_t limit : {1u, 3u, 1001u})
        EXPECT_EQ(ok(csv.value_counts("t", column, limit)),
                  ok(records.value_counts("t", column, limit)));
      EXPECT_EQ(ok(csv.distinct_count("t", column)), ok(records.distinct_count("t", column)));
    }
  }
}

TEST(CsvReadAheadTest, AnswersEqualOneColumnWalksInAnyOrder) {
  std::mt19937 rng(28);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const Table table = random_table(rng, 1 + round % 23, round % 9);
    const ScratchFile file(csv_text(table));
    for (const std::optional<std::uint64_t> bound :
         {std::optional<std::uint64_t>(), std::optional<std::uint64_t>(2)}) {
      const SourcePair pair = sources(file, table, bound);
      std::vector<std::string> order = table.names;
      expect_same_answers(pair.csv, pair.records, order);
      std::shuffle(order.begin(), order.end(), rng);
      expect_same_answers(pair.csv, pair.records, order);
    }
  }
}

TEST(CsvReadAheadTest, WideCatalogsEqualThoseBuiltOverOneColumnWalks) {
  std::mt19937 rng(2028);
  CatalogBuildConfig config;
  config.sample_limit = 3;  // small, so samples overflow and resolvers sample again
  config.resolver_sample_limit = 5;
  for (const auto& [columns, rows] :
       {std::pair<std::size_t, std::size_t>{40, 6}, {300, 2}, {12, 40}}) {
    SCOPED_TRACE(columns);
    const Table table = random_table(rng, columns, rows);
    const ScratchFile file(csv_text(table));
    const SourcePair pair = sources(file, table, 4);
    const auto from_csv = ok(encode_catalog_snapshot(ok(build_catalog(pair.csv, config))));
    const auto from_records = ok(encode_catalog_snapshot(ok(build_catalog(pair.records, config))));
    EXPECT_EQ(from_csv, from_records);
  }
}

// A distinct count answered before a malformed record stands, as it does when the column is
// read alone; a column still counting when the record comes gets the error.
TEST(CsvReadAheadTest, ReadErrorsReachOnlyTheColumnsNotYetAnswered) {
  const ScratchFile file("a,b\nx,1\ny,1\nz\n");
  const std::vector<std::string> names = {"a", "b"};
  const std::vector<std::string_view> types(2, "TEXT");
  const CsvCatalogSource source(
      testing::opened(file.path()), {},
      {.name = "t", .header_names = names, .columns = csv_column_infos(names, types)}, 1);
  EXPECT_EQ(ok(source.distinct_count("t", "a")), std::nullopt);
  const auto b = source.distinct_count("t", "b");
  ASSERT_FALSE(b.has_value());
  EXPECT_EQ(b.error().kind(), CatalogError::Kind::Csv);
  EXPECT_FALSE(source.field_counts("t", "a").has_value());
}

}  // namespace
}  // namespace korrimel::catalog
