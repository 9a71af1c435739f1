/*
 * Tests the records source, which answers catalog queries over a vector of records instead of a
 * database. infer_record_columns types each named column from the records' trimmed texts and marks
 * it nullable, and the source's table, column, count, sample and alias-pair queries run against
 * those columns. The cases pin how values are trimmed, counted and ordered, how an absent key
 * differs from a blank text, and which schema error names a wrong table or column.
 */
#include "source/records_source.h"

#include <gtest/gtest.h>

#include <limits>

#include "records_fixture.h"
#include "sqlite_fixture.h"

namespace korrimel::catalog {
namespace {

using testing::column_records;
using testing::ok;
using testing::record;
using testing::records_source;

using Cells = std::initializer_list<std::optional<std::string>>;

// Every record holds only the key "c", so the case's cells alone decide the inferred type.
RecordColumn column_of(Cells cells) {
  const std::vector<std::string> names = {"c"};
  return infer_record_columns(names, column_records("c", cells)).at(0);
}

TEST(InferRecordColumnsTest, TypesEveryRecordsTrimmedNonBlankCell) {
  // Cells are trimmed before typing, so " 1 " still reads as boolean. Blank cells and nullopt
  // leave a column at TEXT, and one non-numeric text among numbers turns the whole column to TEXT.
  const struct {
    const char* name;
    Cells cells;
    std::string_view type;
  } cases[] = {
      {"zero and one", {"0", "1", " 1 "}, "BOOLEAN"},
      {"yes no true", {"Yes", "no", "TRUE"}, "BOOLEAN"},
      {"eight digits", {"20240131", "19991231"}, "DATE"},
      {"dashed dates", {"2024-1-5", "2024-02-30"}, "DATE"},
      {"integers", {"3", "-12"}, "INTEGER"},
      {"integer and real", {"3", "2.5"}, "REAL"},
      {"past the integer range", {"9223372036854775808"}, "REAL"},
      {"not finite", {"NaN"}, "TEXT"},
      {"one word among numbers", {"3", "4", "x"}, "TEXT"},
      {"only blanks", {"", "  "}, "TEXT"},
      {"no texts", {std::nullopt}, "TEXT"},
  };
  for (const auto& c : cases) EXPECT_EQ(column_of(c.cells).data_type, c.type) << c.name;
}

TEST(InferRecordColumnsTest, NullableOnlyWhenARecordLacksTheKeyOrItsText) {
  const std::vector<std::string> names = {"a", "b", "c"};
  const std::vector<RecordCells> records = {
      record({{"a", "x"}, {"b", "  "}, {"c", "1"}}),
      record({{"a", "y"}, {"b", ""}, {"c", std::nullopt}}),
      record({{"b", "z"}, {"c", "2"}}),
  };
  const auto columns = infer_record_columns(names, records);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0], (RecordColumn{"a", "TEXT", true}));     // missing in the third record
  EXPECT_EQ(columns[1], (RecordColumn{"b", "TEXT", false}));    // blank texts are present
  EXPECT_EQ(columns[2], (RecordColumn{"c", "INTEGER", true}));  // a key holding no text
  // With no records at all, a column still comes out as TEXT.
  EXPECT_TRUE(infer_record_columns(names, {}).at(0).data_type == "TEXT");
}

TEST(RecordsSourceTest, TableOperationsCheckTheTableNameExactly) {
  auto source =
      records_source({"name", "code"}, {record({{"name", "x"}, {"code", "1"}})}, {}, "Orders");
  EXPECT_EQ(ok(source.list_tables()), std::vector<std::string>{"Orders"});
  const auto [table, columns] = ok(source.table_columns("Orders"));
  EXPECT_EQ(table, "Orders");
  // "code" holds only "1", so it is inferred BOOLEAN, as in the "zero and one" typing case.
  EXPECT_EQ(columns, (std::vector<ColumnInfo>{{"name", "TEXT", std::nullopt, false, false},
                                              {"code", "BOOLEAN", std::nullopt, false, false}}));
  EXPECT_TRUE(ok(source.has_column("Orders", "code")));
  EXPECT_FALSE(ok(source.has_column("Orders", "Code")));
  EXPECT_TRUE(ok(source.primary_key_columns("Orders")).empty());
  EXPECT_TRUE(ok(source.foreign_keys("Orders")).empty());

  // "orders" differs from "Orders" only in case, yet each table operation fails with this same
  // error.
  const auto wrong_table = CatalogError::schema("table 'orders' not found in records catalog");
  EXPECT_EQ(source.table_columns("orders").error(), wrong_table);
  EXPECT_EQ(source.has_column("orders", "code").error(), wrong_table);
  EXPECT_EQ(source.primary_key_columns("orders").error(), wrong_table);
  EXPECT_EQ(source.foreign_keys("orders").error(), wrong_table);
  EXPECT_EQ(source.field_counts("orders", "code").error(), wrong_table);
  // A missing column on the right table names that table. alias_pairs reports "bad" over "nope",
  // so the value column is checked before the alias column.
  EXPECT_EQ(source.distinct_count("Orders", "nope").error(),
            CatalogError::schema("column 'nope' not found in records table 'Orders'"));
  EXPECT_EQ(source.alias_pairs("Orders", "name", "nope", 5).error(),
            CatalogError::schema("column 'nope' not found in records table 'Orders'"));
  EXPECT_EQ(source.alias_pairs("Orders", "bad", "nope", 5).error(),
            CatalogError::schema("column 'bad' not found in records table 'Orders'"));
}

TEST(RecordsSourceTest, ALimitOfZeroAnswersEmptyWithoutAnyLookup) {
  auto source = records_source({"a"}, column_records("a", {"x"}));
  // Table "other" and column "nope" would fail elsewhere, so a limit of zero is checked before any
  // name.
  EXPECT_TRUE(ok(source.value_counts("other", "nope", 0)).empty());
  EXPECT_TRUE(ok(source.sample_values("other", "nope", 0)).empty());
  EXPECT_TRUE(ok(source.alias_pairs("other", "nope", "nope", 0)).empty());
}

TEST(RecordsSourceTest, ValueCountsHoldTheFirstDistinctValuesCountedOverEveryRecord) {
  std::vector<RecordCells> records;
  for (int i = 0; i < 1000; ++i) records.push_back(record({{"n", "7"}}));
  for (int i = 0; i < 5000; ++i) records.push_back(record({{"n", "1"}}));
  auto source = records_source({"n"}, std::move(records));
  // Limit 1 keeps "7", the first distinct value in record order, yet counts it over all 1000
  // records. With room for both values, the larger count leads.
  EXPECT_EQ(ok(source.value_counts("t", "n", 1)), (std::vector<ValueCount>{{"7", 1000}}));
  EXPECT_EQ(ok(source.value_counts("t", "n", 2)),
            (std::vector<ValueCount>{{"1", 5000}, {"7", 1000}}));
  // The largest possible limit must act as no limit, not overflow.
  EXPECT_EQ(ok(source.value_counts("t", "n", std::numeric_limits<std::size_t>::max())),
            (std::vector<ValueCount>{{"1", 5000}, {"7", 1000}}));
}

TEST(RecordsSourceTest, ValuesAreTrimmedCaseSensitiveAndTiesGoInByteOrder) {
  auto source = records_source(
      {"city"}, column_records("city", {" Paris ", "Paris", "paris", "b", "b", "a", "a", "", "  ",
                                        std::nullopt, "b", "a", "Paris"}));
  // " Paris " trimmed joins "Paris" for three, while "paris" stays apart. Blank texts and nullopt
  // are not counted. The three-way tie sorts by bytes, so uppercase "P" comes before lowercase
  // "a".
  const std::vector<ValueCount> expected = {{"Paris", 3}, {"a", 3}, {"b", 3}, {"paris", 1}};
  EXPECT_EQ(ok(source.value_counts("t", "city", 10)), expected);
  EXPECT_EQ(ok(source.sample_values("t", "city", 10)),
            (std::vector<std::string>{"Paris", "a", "b", "paris"}));
  // The counts line up as 13 records, 1 nullopt, 2 blank texts and the 10 non-blank texts that
  // remain.
  EXPECT_EQ(ok(source.field_counts("t", "city")), (FieldCounts{13, 1, 2, 10}));
}

TEST(RecordsSourceTest, DistinctCountAnswersNoneOnlyPastTheBound) {
  const auto two = column_records("c", {"a", "b", "a", " "});
  const auto three = column_records("c", {"a", "b", "a", "c"});
  // The blank " " is not a value, so two distinct values fit within bound 2.
  EXPECT_EQ(ok(records_source({"c"}, two, 2).distinct_count("t", "c")), 2u);
  EXPECT_EQ(ok(records_source({"c"}, three, 2).distinct_count("t", "c")), std::nullopt);
  EXPECT_EQ(ok(records_source({"c"}, three).distinct_count("t", "c")), 3u);
  // With no records, bound 0 is never passed, so the answer is 0, not nullopt.
  EXPECT_EQ(ok(records_source({"c"}, {}, 0).distinct_count("t", "c")), 0u);
}

TEST(RecordsSourceTest, FieldCountsTreatAMissingKeyAsNull) {
  std::vector<RecordCells> records = {record({}), record({{"c", "x"}}), record({{"d", "y"}})};
  auto source =
      RecordsCatalogSource({}, "t", {{"c", "TEXT", true}, {"d", "TEXT", true}}, std::move(records));
  // "c" is absent from two of the three records and counts as null in both.
  EXPECT_EQ(ok(source.field_counts("t", "c")), (FieldCounts{3, 2, 0, 1}));
  auto empty = RecordsCatalogSource({}, "t", {{"c", "TEXT", true}}, {});
  EXPECT_EQ(ok(empty.field_counts("t", "c")), (FieldCounts{0, 0, 0, 0}));
}

TEST(RecordsSourceTest, AliasPairsSkipBlankOrEqualSidesAndStopAtTheFirstPairPastTheLimit) {
  auto pair = [](std::optional<std::string> v, std::optional<std::string> a) {
    return record({{"v", std::move(v)}, {"a", std::move(a)}});
  };
  auto source = records_source(
      {"v", "a"}, {pair("a", "b"), pair("NY", " NY "), pair("x", ""), pair(std::nullopt, "y"),
                   pair("a", "b"), pair("c", "d"), pair("a", "b"), pair("e", "f")});
  // With limit 1, counting stops at "c"/"d", the first new pair past the limit, so the third
  // "a"/"b" is never read. "NY"/" NY " is equal once trimmed, and the blank and nullopt sides are
  // skipped.
  EXPECT_EQ(ok(source.alias_pairs("t", "v", "a", 1)), (std::vector<AliasPairCount>{{"a", "b", 2}}));
  EXPECT_EQ(ok(source.alias_pairs("t", "v", "a", 10)),
            (std::vector<AliasPairCount>{{"a", "b", 3}, {"c", "d", 1}, {"e", "f", 1}}));
}

}  // namespace
}  // namespace korrimel::catalog
