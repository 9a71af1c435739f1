/*
 * Tests how a CSV file becomes a table description. csv_table_name takes the table name from an
 * argument or from the path. read_csv_headers reads column names from the first row or numbers the
 * columns. make_unique_column_names suffixes repeated names, and infer_csv_column_types types each
 * named column from up to a limit of data rows. The helpers write content to a scratch file, open
 * it and turn errors into their message for comparison.
 */
#include "source/csv_ingestion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "csv_test_files.h"

namespace korrimel::catalog {
namespace {

using testing::ScratchFile;
using Names = std::vector<std::string>;
using Types = std::vector<std::string>;
using enum NameForm;

struct TableNameCase {
  std::optional<std::string> table_name;
  std::string path;
  NameForm form;
  std::string expected;
};

class CsvTableName : public ::testing::TestWithParam<TableNameCase> {};

// An unset argument is passed as nullopt, so both the missing and the blank argument cases fall
// back to the path.
TEST_P(CsvTableName, FromArgumentOrPathStem) {
  const TableNameCase& c = GetParam();
  const std::optional<std::string_view> given =
      c.table_name ? std::optional<std::string_view>(*c.table_name) : std::nullopt;
  EXPECT_EQ(csv_table_name(given, c.path, c.form), c.expected);
}

// A given name is trimmed, and a blank one falls back to the path. Trailing slashes and '.' are
// dropped, only the last extension is removed, and a leading-dot name like ".csv" stays whole.
// Invalid UTF-8 is replaced. When nothing is left, as for "/", ".." or a blank stem, the name is
// "csv". Normalized lowercases and joins words with '_', and "!!!" also falls back to "csv".
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTableName,
    ::testing::Values(
        TableNameCase{"  Sales  ", "/data/orders.csv", AsWritten, "Sales"},
        TableNameCase{"   ", "/data/orders.csv", AsWritten, "orders"},
        TableNameCase{std::nullopt, "/data/orders.csv", AsWritten, "orders"},
        TableNameCase{std::nullopt, "/data/.csv", AsWritten, ".csv"},
        TableNameCase{std::nullopt, "/data/x.tar.gz", AsWritten, "x.tar"},
        TableNameCase{std::nullopt, "data", AsWritten, "data"},
        TableNameCase{std::nullopt, "data.", AsWritten, "data"},
        TableNameCase{std::nullopt, "/data/orders.csv/", AsWritten, "orders"},
        TableNameCase{std::nullopt, "/data/orders.csv/.", AsWritten, "orders"},
        TableNameCase{std::nullopt, " sales report .csv", AsWritten, "sales report"},
        TableNameCase{std::nullopt, "/", AsWritten, "csv"},
        TableNameCase{std::nullopt, "", AsWritten, "csv"},
        TableNameCase{std::nullopt, ".", AsWritten, "csv"},
        TableNameCase{std::nullopt, "/data/..", AsWritten, "csv"},
        TableNameCase{std::nullopt, "/data/   .csv", AsWritten, "csv"},
        TableNameCase{std::nullopt, "/data/bad\xFFname.csv", AsWritten, "bad\xEF\xBF\xBDname"},
        TableNameCase{std::nullopt, "/data/cut\xE2\x82.csv", AsWritten, "cut\xEF\xBF\xBD"},
        TableNameCase{"Customer Orders", "x.csv", Normalized, "customer_orders"},
        TableNameCase{std::nullopt, "/data/CUST_NM.csv", Normalized, "customer_name"},
        TableNameCase{std::nullopt, "/data/Sales-2024.v2.csv", Normalized, "sales_2024_v2"},
        TableNameCase{"!!!", "x.csv", Normalized, "csv"},
        TableNameCase{"!!!", "x.csv", AsWritten, "!!!"}));

// Writes the content to a scratch file that lives only for this call, then returns the names or
// the error's message.
std::expected<Names, std::string> headers_of(std::string_view content, CsvLayout layout,
                                             NameForm form) {
  ScratchFile file(content);
  auto names = read_csv_headers(testing::opened(file.path()), layout, form);
  if (!names) return std::unexpected(names.error().message());
  return *names;
}

// Headers are trimmed, and the empty third header becomes column_3 by its 1-based position.
// AsWritten keeps Name and name apart.
TEST(ReadCsvHeaders, TrimsAndNamesEmptyHeaders) {
  EXPECT_EQ(headers_of("id, Name ,,name\n1,2,3,4\n", {}, AsWritten),
            (Names{"id", "Name", "column_3", "name"}));
}

// Normalizing makes Name and name equal, so the later one becomes name_2; "--" normalizes to
// nothing and takes column_4.
TEST(ReadCsvHeaders, NormalizedNamesThatCollideGetSuffixes) {
  EXPECT_EQ(headers_of("id, Name ,,name\n", {}, Normalized),
            (Names{"id", "name", "column_3", "name_2"}));
  EXPECT_EQ(headers_of("Cust Nm,cust_nm,Order Date,--\n", {}, Normalized),
            (Names{"customer_name", "customer_name_2", "order_date", "column_4"}));
}

TEST(ReadCsvHeaders, ReadsOnlyTheHeaderRow) {
  // A bad later row is not read at all.
  EXPECT_EQ(headers_of("a,b\nonly one\n\xFF,x\n", {}, AsWritten), (Names{"a", "b"}));
}

// With a header row, an empty file or one of only blank lines yields no columns rather than an
// error.
TEST(ReadCsvHeaders, HeaderRowFileWithoutRecordsHasNoColumns) {
  EXPECT_EQ(headers_of("", {}, AsWritten), Names{});
  EXPECT_EQ(headers_of("\n\r\n", {}, Normalized), Names{});
}

// The leading blank line is skipped, and the first record's three fields give three positional
// names; their contents are ignored.
TEST(ReadCsvHeaders, WithoutHeaderRowNamesColumnsByPosition) {
  EXPECT_EQ(headers_of("\nName,Name, \nx,y,z\n", {.has_headers = false}, Normalized),
            (Names{"column_1", "column_2", "column_3"}));
}

// Without a header row there is no record to count fields from, so blank lines alone fail with a
// schema error naming the path.
TEST(ReadCsvHeaders, WithoutHeaderRowAnEmptyFileFails) {
  ScratchFile file("\n\n");
  auto names = read_csv_headers(testing::opened(file.path()), {.has_headers = false}, AsWritten);
  ASSERT_FALSE(names);
  EXPECT_EQ(names.error(),
            CatalogError::schema("headerless CSV '" + file.path() +
                                 "' requires at least one data row to infer columns"));
}

TEST(ReadCsvHeaders, ReaderErrorsPassThrough) {
  EXPECT_EQ(headers_of("a,\xFF\n", {}, AsWritten),
            std::unexpected(std::string(
                "csv error: CSV parse error: record 1 (line 1, field: 1, byte: 0): invalid "
                "utf-8: invalid UTF-8 in field 1 near byte index 0")));
}

struct UniqueNamesCase {
  Names candidates;
  Names expected;
};

class UniqueColumnNames : public ::testing::TestWithParam<UniqueNamesCase> {};

TEST_P(UniqueColumnNames, NoTwoNamesAreEqual) {
  EXPECT_EQ(make_unique_column_names(GetParam().candidates), GetParam().expected);
}

// Names are claimed in order: a repeat gets the suffix _2 and moves past any name already taken.
// In the fourth case a_2 is already taken, so the second and third a become a_3 and a_4.
INSTANTIATE_TEST_SUITE_P(
    Cases, UniqueColumnNames,
    ::testing::Values(
        UniqueNamesCase{{"a", "b"}, {"a", "b"}},
        UniqueNamesCase{{"a", "a", "a"}, {"a", "a_2", "a_3"}},
        // A generated name is taken too: the later 'a_2' moves on instead of repeating it.
        UniqueNamesCase{{"a", "a", "a_2"}, {"a", "a_2", "a_2_2"}},
        UniqueNamesCase{{"a_2", "a", "a", "a"}, {"a_2", "a", "a_3", "a_4"}},
        UniqueNamesCase{{"column_1", "column_1", "column_1_2"},
                        {"column_1", "column_1_2", "column_1_2_2"}},
        UniqueNamesCase{{}, {}}));

// Defaults to a header row and the standard row limit.
std::expected<std::vector<ColumnInfo>, std::string> columns_of(
    std::string_view content, const Names& headers, CsvLayout layout = {},
    std::size_t max_rows = CSV_TYPE_INFERENCE_ROWS) {
  ScratchFile file(content);
  auto columns = infer_csv_column_types(testing::opened(file.path()), layout, headers, max_rows);
  if (!columns) return std::unexpected(columns.error().message());
  return *columns;
}

std::expected<Types, std::string> types_of(std::string_view content, const Names& headers,
                                           CsvLayout layout = {},
                                           std::size_t max_rows = CSV_TYPE_INFERENCE_ROWS) {
  auto columns = columns_of(content, headers, layout, max_rows);
  if (!columns) return std::unexpected(columns.error());
  Types types;
  for (const ColumnInfo& column : *columns) types.push_back(column.data_type);
  return types;
}

// A column holding only "1" is BOOLEAN, since 1 passes the boolean check; every column is
// nullable, with no default and no key.
TEST(InferCsvColumnTypes, ColumnsAreNullableWithoutDefaultOrKey) {
  EXPECT_EQ(columns_of("Id,Name\n1,x\n", {"id", "name"}),
            (std::vector<ColumnInfo>{{"id", "BOOLEAN", std::nullopt, true, false},
                                     {"name", "TEXT", std::nullopt, true, false}}));
}

TEST(InferCsvColumnTypes, OneTypePerHeaderName) {
  // Yes, no and TRUE are booleans, and the three date forms are dates. 3, -7 and 007 are integers,
  // and a value past the 64-bit range makes price REAL. Label's "a" forces TEXT, a column of blank
  // cells only is TEXT, and the blank line is skipped.
  const std::string content =
      "flag,day,count,price,label,blank\n"
      "Yes,2024-02-30,3,3,a,\n"
      "\n"
      "no,20240131,-7,2.5,1, \n"
      "TRUE,1/31/2024,007,9223372036854775808,2,\n";
  EXPECT_EQ(types_of(content, {"flag", "day", "count", "price", "label", "blank"}),
            (Types{"BOOLEAN", "DATE", "INTEGER", "REAL", "TEXT", "TEXT"}));
}

// With limit 2 only 1 and 2 are typed, giving INTEGER; limit 3 reaches x and gives TEXT.
TEST(InferCsvColumnTypes, ReadsAtMostTheGivenNumberOfDataRows) {
  const std::string content = "n\n1\n2\nx\n";
  EXPECT_EQ(types_of(content, {"n"}, {}, 2), (Types{"INTEGER"}));
  EXPECT_EQ(types_of(content, {"n"}, {}, 3), (Types{"TEXT"}));
  // A bad record past the limit is never read.
  EXPECT_EQ(types_of("n\n5\n6,7\n", {"n"}, {}, 1), (Types{"INTEGER"}));
  // Without a header row the first record is data.
  EXPECT_EQ(types_of("x\n5\n", {"column_1"}, {.has_headers = false}, 1), (Types{"TEXT"}));
}

// Column b has no field in the row, so it sees only an empty cell and is TEXT.
TEST(InferCsvColumnTypes, MoreHeaderNamesThanFieldsGiveEmptyCells) {
  EXPECT_EQ(types_of("a\n12\n", {"a", "b"}), (Types{"INTEGER", "TEXT"}));
}

TEST(InferCsvColumnTypes, ReadErrorsEndTheOperation) {
  // The third record has one field where two came before, and the reader's error ends the
  // inference.
  EXPECT_EQ(types_of("a,b\n1,2\n3\n", {"a", "b"}),
            std::unexpected(std::string(
                "csv error: CSV error: record 3 (line: 3, byte: 8): found record with 1 "
                "fields, but the previous record has 2 fields")));
  // With no header names the records are still read, so their errors still surface.
  EXPECT_FALSE(types_of("a,b\n1\n", {}));
  // With no names and no read errors, the result is empty.
  EXPECT_EQ(types_of("a,b\n1,2\n", {}), Types{});
}

}  // namespace
}  // namespace korrimel::catalog
