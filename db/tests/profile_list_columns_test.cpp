/*
 * Checks list_separator, which inspects a column's value counts and returns the separator at which
 * the column's cells read as lists of names, or nothing. Cases cover the separators found,
 * compound identifiers and captions that must not split, columns with too few list cells, and
 * elements that are not names. values_of gives every text a count of 1, so each cell weighs the
 * same.
 */
#include "profile/list_columns.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::catalog {
namespace {

// Each text becomes one distinct value seen on one row.
std::vector<ValueCount> values_of(const std::vector<std::string>& texts) {
  std::vector<ValueCount> values;
  for (const std::string& text : texts) values.push_back({text, 1});
  return values;
}

// Every row must hold, not just most: a lone list cell is refused even though it is the whole
// column, and nine elements per cell is too many for a list. The spaced " / " is returned with its
// spaces, while an unspaced slash never splits.
TEST(ListColumnsTest, MostCellsSplitAtOneSeparatorIntoNames) {
  struct Case {
    const char* what;
    std::vector<std::string> values;
    std::optional<std::string_view> separator;
  };
  const Case cases[] = {
      {"other names at a semicolon",
       {"Quorvex; QVX-5; quorvexa", "Zentrol; Zentrolin", "Miralt", "Dovanex; Dovana"},
       ";"},
      {"nicknames at a comma",
       {"Old Harbor, The Port", "Fern Hollow, Ferny", "Gale Point, Windy"},
       ","},
      {"tags at a vertical line, in brackets", {"[alpine | coastal]", "(river | delta)"}, "|"},
      {"names at a spaced slash", {"Harlow Mill / Grey Yard", "North Dock / South Quay"}, " / "},
      // Compound identifiers: an unspaced slash joins, a path, a caption.
      {"owner and name", {"library/nginx", "bitnami/redis", "acme/widget"}, std::nullopt},
      {"paths", {"docs/api/index.md", "src/main.cpp"}, std::nullopt},
      {"captions", {"Hale v. Corrin", "Marsh v. Tallon"}, std::nullopt},
      // Half the cells or fewer are lists.
      {"one list among plain names", {"Quorvex; Zentrol", "Miralt", "Dovanex"}, std::nullopt},
      {"a single list cell", {"Quorvex; Zentrol"}, std::nullopt},
      // Elements that are no names: numbers, codes, dates, prose, addresses.
      {"numbers", {"12, 14, 16", "3, 5"}, std::nullopt},
      {"a place and its state code", {"Fernvale, IL", "Gale Point, OR"}, std::nullopt},
      {"dates", {"2024-01-31; 2024-02-29", "2023-05-01; 2023-06-01"}, std::nullopt},
      {"prose",
       {"the pump failed twice in the cold, and nobody came to look at it for a week",
        "fine, but the second unit arrived late and scratched on the left side panel"},
       std::nullopt},
      {"addresses", {"12 Elm Row, Fernvale", "4 Pike Lane, Gale Point"}, std::nullopt},
      {"nine elements",
       {"a1a; b1b; c1c; d1d; e1e; f1f; g1g; h1h; i1i",
        "j1j; k1k; l1l; m1m; n1n; o1o; p1p; q1q; r1r"},
       std::nullopt},
      {"no values", {}, std::nullopt},
  };
  // The case label is streamed so a failing row names itself.
  for (const Case& c : cases) EXPECT_EQ(list_separator(values_of(c.values)), c.separator) << c.what;
}

// The semicolon splits all three cells, and the comma splits only two of them, so ";" wins.
TEST(ListColumnsTest, TheSeparatorOfMostListCellsWins) {
  // Each cell lists names at a semicolon, some of which hold a comma.
  EXPECT_EQ(list_separator(values_of({"Quorvex; Vex, Q", "Zentrol; Zen", "Miralt; Mira, M"})),
            std::optional<std::string_view>(";"));
}

}  // namespace
}  // namespace korrimel::catalog
