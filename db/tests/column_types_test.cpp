/*
 * Tests the four cell checks, which decide whether a text reads as an integer, a real, a boolean
 * or a date, and column_type_from_tally, which turns counts of passing cells into one column type.
 * The cell checks run against a table of expected results. A tally gathers each cell's results
 * through add_cell. The chosen type is one that every non-empty cell passes, or TEXT when none
 * does or the column is blank.
 */
#include "source/column_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

struct CellCase {
  std::string text;
  bool integer;
  bool real;
  bool boolean;
  bool date;
};

class CellTests : public ::testing::TestWithParam<CellCase> {};

// All four checks run on every cell, so one text may pass several: "1" is an integer, a real and a
// boolean.
TEST_P(CellTests, AgreeWithTheRules) {
  const CellCase& c = GetParam();
  EXPECT_EQ(is_integer_cell(c.text), c.integer) << c.text;
  EXPECT_EQ(is_real_cell(c.text), c.real) << c.text;
  EXPECT_EQ(is_boolean_cell(c.text), c.boolean) << c.text;
  EXPECT_EQ(is_date_cell(c.text), c.date) << c.text;
}

// Integers must fit a signed 64-bit value, so one past either bound is only real. Reals must be
// finite, so 1e400 fails while 1e-400 passes. Booleans are yes, no, true, false, y or n in any
// case, plus 0 and 1. Dates are eight digits, year-month-day or month/day/year with a four-digit
// year, with no calendar check, as 2024-02-30 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellTests,
    ::testing::Values(
        // text                  integer real   boolean date
        CellCase{"1", true, true, true, false}, CellCase{"0", true, true, true, false},
        CellCase{"007", true, true, false, false}, CellCase{"-42", true, true, false, false},
        CellCase{"+42", true, true, false, false}, CellCase{"-", false, false, false, false},
        CellCase{"+", false, false, false, false}, CellCase{"+-1", false, false, false, false},
        CellCase{"--1", false, false, false, false}, CellCase{"1 2", false, false, false, false},
        CellCase{"9223372036854775807", true, true, false, false},
        CellCase{"-9223372036854775808", true, true, false, false},
        CellCase{"9223372036854775808", false, true, false, false},
        CellCase{"-9223372036854775809", false, true, false, false},
        CellCase{"2.5", false, true, false, false}, CellCase{"1e5", false, true, false, false},
        CellCase{".5", false, true, false, false}, CellCase{"5.", false, true, false, false},
        CellCase{"+.5e-3", false, true, false, false}, CellCase{"1E+2", false, true, false, false},
        CellCase{"1e-400", false, true, false, false},
        CellCase{"1e400", false, false, false, false},
        CellCase{"-1e400", false, false, false, false}, CellCase{"inf", false, false, false, false},
        CellCase{"-Infinity", false, false, false, false},
        CellCase{"NaN", false, false, false, false}, CellCase{".", false, false, false, false},
        CellCase{"e5", false, false, false, false}, CellCase{"1e", false, false, false, false},
        CellCase{"0x10", false, false, false, false}, CellCase{"1,5", false, false, false, false},
        CellCase{"Yes", false, false, true, false}, CellCase{"no", false, false, true, false},
        CellCase{"TRUE", false, false, true, false}, CellCase{"False", false, false, true, false},
        CellCase{"y", false, false, true, false}, CellCase{"N", false, false, true, false},
        CellCase{"t", false, false, false, false}, CellCase{"f", false, false, false, false},
        CellCase{"yess", false, false, false, false}, CellCase{"20240131", true, true, false, true},
        CellCase{"2024013", true, true, false, false},
        CellCase{"2024-01-31", false, false, false, true},
        CellCase{"2024-1-5", false, false, false, true},
        CellCase{"2024-02-30", false, false, false, true},
        CellCase{"2024/01/31", false, false, false, true},
        CellCase{"1/31/2024", false, false, false, true},
        CellCase{"12/31/2024", false, false, false, true},
        CellCase{"24-01-05", false, false, false, false},
        CellCase{"2024-001-05", false, false, false, false},
        CellCase{"2024-01-31 10:00", false, false, false, false},
        CellCase{"2024-01/31", false, false, false, false},
        CellCase{"1/31/24", false, false, false, false},
        CellCase{"2024-01-31-", false, false, false, false},
        CellCase{"123/1/2024", false, false, false, false},
        CellCase{"\xD9\xA1\xD9\xA2", false, false, false, false}));

// Needs exactly three digit-only parts joined by the given separator; a different separator, an
// empty part, a fourth part or a letter fails.
TEST(YmdDigits, CountsBytesAndParts) {
  EXPECT_TRUE(is_ymd_digits("2024.1.31", '.'));
  EXPECT_FALSE(is_ymd_digits("2024-1", '-'));
  EXPECT_FALSE(is_ymd_digits("2024--1", '-'));
  EXPECT_FALSE(is_ymd_digits("2024-1-1-1", '-'));
  EXPECT_FALSE(is_ymd_digits("202a-1-1", '-'));
  EXPECT_FALSE(is_ymd_digits("2024-1-1", '/'));
}

// Feeds the cells in order through add_cell.
ColumnTypeTally tally_of(const std::vector<std::string>& cells) {
  ColumnTypeTally tally;
  for (const std::string& cell : cells) tally.add_cell(cell);
  return tally;
}

struct ColumnCase {
  std::vector<std::string> cells;
  std::string_view type;
};

class ColumnTypeFromTally : public ::testing::TestWithParam<ColumnCase> {};

// BOOLEAN and DATE win over INTEGER when every cell passes them, as "0","1","1" and
// "20240131","19991231" show; after those come INTEGER and REAL, else TEXT. A mix such as "1" and
// "2024-01-01" passes no single type and falls to TEXT.
TEST_P(ColumnTypeFromTally, PicksTheFirstCoveringType) {
  EXPECT_EQ(column_type_from_tally(tally_of(GetParam().cells)), GetParam().type);
}

// Surrounding spaces are ignored, so " no " counts as a boolean. Blank cells are left out, so an
// all-blank column is TEXT.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnTypeFromTally,
    ::testing::Values(ColumnCase{{}, "TEXT"}, ColumnCase{{"", "  ", "\t"}, "TEXT"},
                      ColumnCase{{"Yes", " no ", "TRUE", ""}, "BOOLEAN"},
                      ColumnCase{{"y", "n"}, "BOOLEAN"}, ColumnCase{{"t", "f"}, "TEXT"},
                      ColumnCase{{"0", "1", "1"}, "BOOLEAN"},
                      ColumnCase{{"20240131", "19991231"}, "DATE"},
                      ColumnCase{{"2024-02-30", "2024-1-5"}, "DATE"},
                      ColumnCase{{"24-01-05"}, "TEXT"}, ColumnCase{{"3", "-7", "007"}, "INTEGER"},
                      ColumnCase{{"3", "2.5"}, "REAL"}, ColumnCase{{"9223372036854775808"}, "REAL"},
                      ColumnCase{{"1", "2", "x"}, "TEXT"},
                      ColumnCase{{"1", "2024-01-01"}, "TEXT"}));

// Traced: "1" passes integer, real and boolean; " 2.5 " passes real; "yes" passes boolean;
// "20240101" passes integer, real and date. The empty cell passes nothing and is not counted as
// non-empty.
TEST(ColumnTypeTally, CountsEachCellInEveryTestItPasses) {
  const ColumnTypeTally t = tally_of({"1", " 2.5 ", "", "yes", "20240101"});
  EXPECT_EQ(t.non_empty, 4u);
  EXPECT_EQ(t.integer, 2u);
  EXPECT_EQ(t.real, 3u);
  EXPECT_EQ(t.boolean, 2u);
  EXPECT_EQ(t.date, 1u);
}

}  // namespace
}  // namespace korrimel::catalog
