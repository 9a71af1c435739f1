/*
 * Tests the CSV catalog source against a small file written for each case. Most tests build the
 * source through csv_source, the way the catalog builder does: the table name comes from the path,
 * and the headers and inferred types are read from the opened file. text_source skips that reading
 * and gives TEXT columns, so a file that would fail inference can still be queried. The tests
 * cover exact-case lookups and their error texts, how counts, samples, distinct counts and alias
 * pairs are gathered and where reading stops, and what the source answers once the file is changed
 * in place or its path is replaced.
 */
#include "source/csv_source.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "csv_test_files.h"
#include "korrimel/core/unicode.h"
#include "source/csv_ingestion.h"
#include "sqlite_fixture.h"

namespace korrimel::catalog {
namespace {

using testing::ok;
using testing::ScratchFile;

// A source over `file` built the way the catalog builder builds it: table name, headers, types.
CsvCatalogSource csv_source(const ScratchFile& file,
                            std::optional<std::uint64_t> exact_distinct_limit = {},
                            bool has_headers = true) {
  // Only has_headers is set, and the same layout goes to header reading, type inference and the
  // source, so all three read the file the same way.
  const CsvLayout layout{.has_headers = has_headers};
  std::string table = csv_table_name(std::nullopt, file.path(), NameForm::AsWritten);
  const std::shared_ptr<const CsvFile> opened = testing::opened(file.path());
  auto headers = read_csv_headers(opened, layout, NameForm::AsWritten);
  EXPECT_TRUE(headers.has_value());
  auto types = infer_csv_column_types(opened, layout, *headers, CSV_TYPE_INFERENCE_ROWS);
  EXPECT_TRUE(types.has_value());
  return CsvCatalogSource(
      opened, layout,
      {.name = std::move(table), .header_names = std::move(*headers), .columns = std::move(*types)},
      exact_distinct_limit);
}

// A source over `path` with table "t" and TEXT columns, built without reading the file.
CsvCatalogSource text_source(const std::string& path, const std::vector<std::string>& names,
                             std::optional<std::uint64_t> exact_distinct_limit = {}) {
  // Every column is TEXT and no types are inferred, so a file with an invalid byte still gets a
  // source.
  const std::vector<std::string_view> types(names.size(), "TEXT");
  return CsvCatalogSource(
      testing::opened(path), {},
      {.name = "t", .header_names = names, .columns = csv_column_infos(names, types)},
      exact_distinct_limit);
}

// This gives the same table name that csv_source uses, and every query must pass it.
std::string stem_of(const ScratchFile& file) {
  return csv_table_name(std::nullopt, file.path(), NameForm::AsWritten);
}

TEST(CsvSourceTest, TableOperationsReadNothingAndCheckTheTableNameExactly) {
  ScratchFile file("name,n\nx,1\ny,0\n", "Sales.csv");
  auto source = csv_source(file);
  const std::string table = stem_of(file);
  EXPECT_EQ(ok(source.list_tables()), std::vector<std::string>{table});
  const auto listing = ok(source.table_columns(table));
  EXPECT_EQ(listing.first, table);
  // The values 1 and 0 in n are inferred as BOOLEAN.
  EXPECT_EQ(listing.second, (std::vector<ColumnInfo>{{"name", "TEXT", std::nullopt, true, false},
                                                     {"n", "BOOLEAN", std::nullopt, true, false}}));
  EXPECT_TRUE(ok(source.has_column(table, "n")));
  // Column names must match case exactly.
  EXPECT_FALSE(ok(source.has_column(table, "N")));
  EXPECT_TRUE(ok(source.primary_key_columns(table)).empty());
  EXPECT_TRUE(ok(source.foreign_keys(table)).empty());

  std::string upper = table;
  for (char& c : upper) c = core::ascii_upper(c);
  // An uppercased table name is not found, and every table operation gives this same schema error.
  const auto wrong = CatalogError::schema("table '" + upper + "' not found in CSV catalog");
  EXPECT_EQ(source.table_columns(upper).error(), wrong);
  EXPECT_EQ(source.has_column(upper, "n").error(), wrong);
  EXPECT_EQ(source.primary_key_columns(upper).error(), wrong);
  EXPECT_EQ(source.foreign_keys(upper).error(), wrong);
  EXPECT_EQ(source.distinct_count(upper, "n").error(), wrong);
  EXPECT_EQ(source.field_counts(table, "nope").error(),
            CatalogError::schema("column 'nope' not found in CSV table '" + table + "'"));
  // The value column is looked up before the alias column.
  EXPECT_EQ(source.alias_pairs(table, "bad", "nope", 3).error(),
            CatalogError::schema("column 'bad' not found in CSV table '" + table + "'"));
  EXPECT_EQ(source.alias_pairs(table, "name", "nope", 3).error(),
            CatalogError::schema("column 'nope' not found in CSV table '" + table + "'"));
  // A limit of 0 answers before any check.
  EXPECT_TRUE(ok(source.value_counts("other", "nope", 0)).empty());
  EXPECT_TRUE(ok(source.sample_values("other", "nope", 0)).empty());
  // alias_pairs follows the same rule even with both columns unknown.
  EXPECT_TRUE(ok(source.alias_pairs("other", "nope", "nope", 0)).empty());
}

TEST(CsvSourceTest, ValueCountsHoldTheFirstDistinctValuesInFileOrder) {
  ScratchFile file("a,b\nx,1\ny,2\nx,3\n");
  auto source = csv_source(file);
  const std::string t = stem_of(file);
  // Counts come back highest first: x appears twice and y once.
  EXPECT_EQ(ok(source.value_counts(t, "a", 2)), (std::vector<ValueCount>{{"x", 2}, {"y", 1}}));
  // A limit of 1 keeps only x.
  EXPECT_EQ(ok(source.value_counts(t, "a", 1)), (std::vector<ValueCount>{{"x", 2}}));

  // z is the most frequent value but is met after the map is full.
  ScratchFile later("c\np\nq\nz\nq\nz\nz\n");
  auto frequent = csv_source(later);
  // The map fills with p and q, so z's three hits are never counted, and q's 2 then ranks above
  // p's 1.
  EXPECT_EQ(ok(frequent.value_counts(stem_of(later), "c", 2)),
            (std::vector<ValueCount>{{"q", 2}, {"p", 1}}));
  // Samples come back in the same order as the counts.
  EXPECT_EQ(ok(frequent.sample_values(stem_of(later), "c", 2)),
            (std::vector<std::string>{"q", "p"}));
}

TEST(CsvSourceTest, CellsAreTrimmedAndTiesGoInByteOrder) {
  // After trimming, column c holds b, a, blank, b, a and empty.
  ScratchFile file("c,d\n b ,1\na,1\n\"  \",1\nb,1\na ,1\n,1\n");
  auto source = csv_source(file);
  const std::string t = stem_of(file);
  // Blank cells are left out, and a and b tie at 2, so they go in byte order.
  EXPECT_EQ(ok(source.value_counts(t, "c", 10)), (std::vector<ValueCount>{{"a", 2}, {"b", 2}}));
  // Of 6 cells, 2 are blank after trimming and 4 are not; these are the first, third and fourth
  // numbers.
  EXPECT_EQ(ok(source.field_counts(t, "c")), (FieldCounts{6, 0, 2, 4}));
}

TEST(CsvSourceTest, FieldCountsOfBlankCellsAndOfAnEmptyFile) {
  ScratchFile file("c\nx\n\" \"\n\"\"\n");
  // A quoted space and a quoted empty field both count as blank, giving 3 cells, 2 blank and 1
  // not.
  EXPECT_EQ(ok(csv_source(file).field_counts(stem_of(file), "c")), (FieldCounts{3, 0, 2, 1}));
  ScratchFile header_only("c\n");
  // A file holding only its header gives all zeros.
  EXPECT_EQ(ok(csv_source(header_only).field_counts(stem_of(header_only), "c")),
            (FieldCounts{0, 0, 0, 0}));
}

TEST(CsvSourceTest, DistinctCountStopsPastItsBound) {
  ScratchFile two("c\na\nb\na\n");
  ScratchFile three("c\na\nb\nc\n");
  // With a bound of 2, exactly two distinct values are still counted.
  EXPECT_EQ(ok(csv_source(two, 2).distinct_count(stem_of(two), "c")), 2u);
  // A third distinct value passes the bound, so the answer is nullopt, not 2.
  EXPECT_EQ(ok(csv_source(three, 2).distinct_count(stem_of(three), "c")), std::nullopt);
  // Without a bound all three values are counted.
  EXPECT_EQ(ok(csv_source(three).distinct_count(stem_of(three), "c")), 3u);

  // Reading stops at the value past the bound, so a bad record after it is never reached.
  ScratchFile stops("c\na\nb\nc\n\xFF\n");
  EXPECT_EQ(ok(text_source(stops.path(), {"c"}, 2).distinct_count("t", "c")), std::nullopt);
  // Without a bound, reading goes on to the invalid byte and fails.
  EXPECT_FALSE(text_source(stops.path(), {"c"}).distinct_count("t", "c").has_value());
}

TEST(CsvSourceTest, AliasPairsSkipEqualOrBlankSidesAndStopAtTheFirstPairPastTheLimit) {
  // The pairs in file order are a,b; NY with a padded NY, equal after trimming and skipped; x with
  // a blank and a blank with y, both skipped; then a,b, c,d, a,b and e,f.
  ScratchFile file("v,a\na,b\nNY, NY \nx,\n,y\na,b\nc,d\na,b\ne,f\n");
  auto source = csv_source(file);
  const std::string t = stem_of(file);
  // With limit 1, c,d is the first pair past the limit, so reading stops there and a,b holds only
  // its two hits from before it.
  EXPECT_EQ(ok(source.alias_pairs(t, "v", "a", 1)), (std::vector<AliasPairCount>{{"a", "b", 2}}));
  // With room for every pair, a,b counts 3 and the others 1 each, most frequent first.
  EXPECT_EQ(ok(source.alias_pairs(t, "v", "a", 10)),
            (std::vector<AliasPairCount>{{"a", "b", 3}, {"c", "d", 1}, {"e", "f", 1}}));
}

TEST(CsvSourceTest, HeaderlessFilesReadEveryRecordAsData) {
  ScratchFile file("x,1\ny,2\nx,3\n");
  auto source = csv_source(file, {}, false);
  // The columns get generated names, column_1 being the first, and the first line x,1 counts as
  // data.
  EXPECT_EQ(ok(source.value_counts(stem_of(file), "column_1", 5)),
            (std::vector<ValueCount>{{"x", 2}, {"y", 1}}));
}

TEST(CsvSourceTest, ReadErrorsAreCsvErrorsWithNoPartialResult) {
  ScratchFile file("a,b\nx,1\ny\n");
  // Records 1 and 2 read fine, yet no counts come back, only the error.
  const auto counts = text_source(file.path(), {"a", "b"}).value_counts("t", "a", 5);
  ASSERT_FALSE(counts.has_value());
  EXPECT_EQ(counts.error().kind(), CatalogError::Kind::Csv);
  // detail() is the text without the 'csv error: ' prefix that message() adds; the bad third
  // record starts at byte 4 + 4 = 8.
  EXPECT_EQ(counts.error().detail(),
            "CSV error: record 3 (line: 3, byte: 8): found record with 1 fields, but the previous "
            "record has 2 fields");
}

// A file changed in place after a pass fails every later pass, whether its size, its modification
// time or only its bytes tell it: answers from two versions would make a catalog of neither. The
// failure is the whole file's, so no build keeps it as one column's failed sample.
TEST(CsvSourceTest, AFileChangedInPlaceAfterAPassFailsTheLaterPasses) {
  const std::string original = "a,b\nx,1\ny,2\n";
  const auto write = [](const std::string& path, std::string_view text, std::ios::openmode mode) {
    std::ofstream(path, std::ios::binary | mode) << text;
  };
  struct Case {
    const char* name;
    std::function<void(const std::string&)> change;
  };
  const Case cases[] = {
      {"rewritten to the same size, its modification time put back",
       [&](const std::string& path) {
         // The in-place rewrite keeps the file's size, and the old modification time is then put
         // back while UTIME_OMIT leaves the access time alone, so only the bytes differ.
         struct stat before{};
         ASSERT_EQ(::stat(path.c_str(), &before), 0);
         write(path, "a,b\nx,1\nz,2\n", std::ios::in | std::ios::out);
         const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
       }},
      {"appended to", [&](const std::string& path) { write(path, "z,3\n", std::ios::app); }},
      {"truncated", [](const std::string& path) { ASSERT_EQ(::truncate(path.c_str(), 8), 0); }},
      {"rewritten shorter",
       [&](const std::string& path) { write(path, "a\nx\ny\n", std::ios::trunc); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFile file(original);
    auto source = csv_source(file);
    const std::string t = stem_of(file);
    // The first pass succeeds: 2 cells, none of them blank.
    EXPECT_EQ(ok(source.field_counts(t, "a")), (FieldCounts{2, 0, 0, 2}));
    c.change(file.path());
    // The expected error is a csv error built from the file's change text and marked as an
    // unreadable source.
    const CatalogError changed =
        CatalogError::csv(source.file().changed_text()).as_unreadable_source();
    // Every later operation, on either column, fails with that same error.
    EXPECT_EQ(source.field_counts(t, "b").error(), changed);
    EXPECT_EQ(source.value_counts(t, "a", 5).error(), changed);
    EXPECT_EQ(source.distinct_count(t, "b").error(), changed);
  }
}

// The source reads the file it was given open: a path replaced by another file, or removed, between
// two passes changes nothing it reads.
TEST(CsvSourceTest, APathReplacedAfterOpeningIsNotRead) {
  ScratchFile file("a,b\nx,1\ny,2\n");
  auto source = csv_source(file);
  const std::string t = stem_of(file);
  // A first pass has already read the file.
  EXPECT_EQ(ok(source.field_counts(t, "a")), (FieldCounts{2, 0, 0, 2}));
  const ScratchFile other("a,b\nq,1\n");
  // The path now names another file, yet the source reads on from the file it opened and still
  // sees x and y.
  ASSERT_EQ(std::rename(other.path().c_str(), file.path().c_str()), 0);
  EXPECT_EQ(ok(source.value_counts(t, "a", 5)), (std::vector<ValueCount>{{"x", 1}, {"y", 1}}));
  // With the path removed, both columns still answer from the opened file.
  std::remove(file.path().c_str());
  EXPECT_EQ(ok(source.field_counts(t, "b")), (FieldCounts{2, 0, 0, 2}));
  EXPECT_EQ(ok(source.distinct_count(t, "b")), 2u);
}

}  // namespace
}  // namespace korrimel::catalog
