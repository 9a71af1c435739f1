/*
 * Checks the length measures of long_values.h. value_length gives a cell's size in characters and
 * words, divided by its name count when the cell is a list at the column's separator.
 * middle_value_length picks the smallest length that more than half the rows do not exceed, for
 * characters and words apart. LengthOutliers drops the long cells that make a column's mean long.
 * The fixture helpers build the names, list cells, statuses, titles and huge cells.
 */
#include "profile/long_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "long_cells_fixture.h"

namespace korrimel::catalog {
namespace {

using testing::list_cells;
using testing::long_titles;
using testing::made_up_names;
using testing::ONE_MEGABYTE;
using testing::plus;
using testing::separator_run;
using testing::statuses;
using testing::thousand_names;

// Each text is given a count of 1, so every value weighs as one row.
std::vector<ValueCount> values_of(const std::vector<std::string>& texts) {
  std::vector<ValueCount> values;
  for (const std::string& text : texts) values.push_back({text, 1});
  return values;
}

// Five two-word names at a semicolon: 53 characters and 10 words in all.
constexpr std::string_view FIVE_NAMES = "Lor3a Kxd; Mep3a Kxd; Nop3a Kxd; Qrs3a Kxd; Tuv3a Kxd";

// Worked case: FIVE_NAMES at ";" is 53 characters and 10 words over 5 names, giving 10.6 and 2. At
// no separator or at another one, the whole cell counts. Nine pieces, or pieces that are not
// names, are also measured whole.
TEST(LongValuesTest, AListCellIsAsLongAsItsNamesOnAverage) {
  struct Case {
    const char* what;
    std::string value;
    std::optional<std::string_view> separator;
    ValueLength length;
  };
  const Case cases[] = {
      {"a plain value", "Fernhollow Grey", std::nullopt, {15, 2}},
      {"white space around it is no part of it", "  Fernhollow Grey \t", std::nullopt, {15, 2}},
      {"a value of no letters is still a word", "?!", std::nullopt, {2, 1}},
      {"five names at the column's separator", std::string(FIVE_NAMES), ";", {10.6, 2}},
      {"the same cell in a column of no lists", std::string(FIVE_NAMES), std::nullopt, {53, 10}},
      {"the same cell at another separator", std::string(FIVE_NAMES), ",", {53, 10}},
      {"nine names are no list cell", "a1a; b1b; c1c; d1d; e1e; f1f; g1g; h1h; i1i", ";", {43, 9}},
      {"pieces that are no names", "12 Elm Row, Fernvale", ",", {20, 4}},
      {"two names around a run of separators", separator_run().value, ";", {50006, 1}},
  };
  for (const Case& c : cases) {
    const ValueLength length = value_length(c.value, c.separator);
    EXPECT_DOUBLE_EQ(length.chars, c.length.chars) << c.what;
    EXPECT_DOUBLE_EQ(length.words, c.length.words) << c.what;
  }
}

// Worked cases: lengths 3, 8, 10 and a million make 10 the middle, since 3 of 4 values do not
// exceed it. With two huge cells among four, only the first huge length covers 3, so it wins.
// Characters and words are picked apart: 19 of 19/20/19 and 10 of 10/1/10.
TEST(LongValuesTest, TheMiddleLengthIsOneThatMoreThanHalfTheValuesDoNotExceed) {
  const std::string huge(1000000, 'x');
  struct Case {
    const char* what;
    std::vector<std::string> values;
    ValueLength middle;
  };
  const Case cases[] = {
      {"no values", {}, {0, 0}},
      {"blank values are not counted", {"", "   ", "Ash Vale"}, {8, 2}},
      {"one huge cell among three names", {"Ash Vale", huge, "Birch Fold", "Cob"}, {10, 2}},
      {"long cells as many as short ones", {"Ash Vale", huge, huge + "y", "Cob"}, {1000000, 1}},
      {"a list column, each cell by its names",
       {std::string(FIVE_NAMES), "Ash Vale; Birch Fold", "Cob Rise; Dale End"},
       {10, 2}},
      {"characters and words apart",
       {"a b c d e f g h i j", "abcdefghijklmnopqrst", "k l m n o p q r s t"},
       {19, 10}},
  };
  for (const Case& c : cases) {
    const ValueLength middle = middle_value_length(values_of(c.values));
    EXPECT_DOUBLE_EQ(middle.chars, c.middle.chars) << c.what;
    EXPECT_DOUBLE_EQ(middle.words, c.middle.words) << c.what;
  }
}

// Counts weight each value by its rows. Cob on 2 rows and huge on 2 make 4 rows, and only the huge
// length covers 3 of them. A count of 0 is taken as 1, so the last case is 8, 10 and huge, giving
// 10.
TEST(LongValuesTest, TheMiddleLengthIsTakenOverRows) {
  const std::string huge(1000000, 'x');
  struct Case {
    const char* what;
    std::vector<ValueCount> values;
    ValueLength middle;
  };
  const Case cases[] = {
      {"three statuses on most rows beside many one-row titles",
       plus(statuses(200), long_titles(400)),
       {6, 1}},
      {"the same values on a row each", plus(statuses(1), long_titles(400)), {61, 12}},
      {"a huge value on most rows", {{"Ash Vale", 1}, {"Cob", 1}, {huge, 5}}, {1000000, 1}},
      {"long rows as many as short ones", {{"Cob", 2}, {huge, 2}}, {1000000, 1}},
      {"a value counted on no row counts once",
       {{"Ash Vale", 0}, {"Birch Fold", 0}, {huge, 1}},
       {10, 2}},
  };
  for (const Case& c : cases) {
    const ValueLength middle = middle_value_length(c.values);
    EXPECT_DOUBLE_EQ(middle.chars, c.middle.chars) << c.what;
    EXPECT_DOUBLE_EQ(middle.words, c.middle.words) << c.what;
  }
}

// without(values) returns the input minus the cells judged outliers, in input order. A column
// whose cells are all long keeps every one of them.
TEST(LengthOutliersTest, OnlyTheLongCellsOfAColumnOfShortValuesAreOutliers) {
  const ValueCount long_name = {
      "The Very Long Official Name Of A Fern Mallow Grown Under Glass At "
      "The Northern Station",
      1};
  const ValueCount twenty_kilobytes = {std::string(20480, 'q'), 1};
  struct Case {
    const char* what;
    std::vector<ValueCount> values;
    std::vector<ValueCount> kept;
  };
  const Case cases[] = {
      {"a one-megabyte cell among names", plus(made_up_names(3), {{ONE_MEGABYTE, 1}}),
       made_up_names(3)},
      {"a cell of a thousand names among list cells", plus(list_cells(3, 5), {thousand_names()}),
       list_cells(3, 5)},
      {"a run of separators among list cells", plus(list_cells(3, 5), {separator_run()}),
       list_cells(3, 5)},
      // A long value where the mean is short stays, as it always did.
      {"a long name among short ones", plus(made_up_names(30), {long_name}),
       plus(made_up_names(30), {long_name})},
      {"the one-row titles beside statuses on most rows", plus(statuses(200), long_titles(400)),
       statuses(200)},
      // A cell is left out only where the long cells make the mean long: 20 KB beside 600 names
      // leave it at 47 characters, beside 100 names at 215.
      {"a 20 KB cell that leaves the mean short", plus(made_up_names(600), {twenty_kilobytes}),
       plus(made_up_names(600), {twenty_kilobytes})},
      {"a 20 KB cell that makes the mean long", plus(made_up_names(100), {twenty_kilobytes}),
       made_up_names(100)},
      {"a long-text column has none",
       {{ONE_MEGABYTE, 1}, {ONE_MEGABYTE + "r", 1}},
       {{ONE_MEGABYTE, 1}, {ONE_MEGABYTE + "r", 1}}},
  };
  // A default config supplies the thresholds that LengthOutliers applies.
  const CatalogBuildConfig config;
  for (const Case& c : cases) {
    EXPECT_EQ(LengthOutliers(c.values, config).without(c.values), c.kept) << c.what;
  }
}

}  // namespace
}  // namespace korrimel::catalog
