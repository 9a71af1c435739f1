#include "aliases/alias_text_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

TEST(SplitMultiValueTest, Cells) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* cell;
    Names expected;
  } cases[] = {
      {"", {}},
      {" \t\n ", {}},
      {"  Harlow Mill  ", {"Harlow Mill"}},
      {"Harlow ; Brinkley | Grey Mill\nNorth Yard\r\nSouth Yard",
       {"Harlow", "Brinkley", "Grey Mill", "North Yard", "South Yard"}},
      {"Québec; QUEBEC; quebec.; Montreal", {"Québec", "Montreal"}},
      {";;", {";;"}},
      {" ; | ; ", {"; | ;"}},
      {"Harlow;;  ;Brinkley;", {"Harlow", "Brinkley"}},
      {"Harlow/Brinkley, Ltd\tNorth", {"Harlow/Brinkley, Ltd\tNorth"}},
      // Pieces that fold to nothing: the first stays, later ones repeat it.
      {"--; Harlow; ??", {"--", "Harlow"}},
      {"Harlow\u00A0;\u2003Mill", {"Harlow", "Mill"}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_multi_value(c.cell), c.expected) << c.cell;
}

TEST(IsUsableAliasTextTest, Texts) {
  struct Case {
    const char* text;
    bool usable;
  } cases[] = {
      {"", false},
      {"...", false},
      {"Abc", false},           // three alphanumerics
      {"A.b.c!!! ---", false},  // still three
      {"Abcd", true},
      {"A-b-c-d", true},
      {"12-34-56", false},   // no letter
      {"True", false},       // boolean
      {"1,234.5e3", false},  // number
      {"(12%)", false},
      {"2024-01-31", false},  // date
      {"01/31/2024 10:00", false},
      {"Test Draft 2", false},  // qualifier, qualifier, number
      {"New Public Services III", false},
      {"Legacy XIV", true},  // "xiv" is no roman numeral of the word tests
      {"Test Draft Harlow 2", true},
      {"Ünïcödé", true},
      {"Ωμέγα", true},
      {"\u0661\u0662\u0663\u0664", false},  // Arabic-Indic digits: alphanumeric, no letter
  };
  for (const Case& c : cases) EXPECT_EQ(is_usable_alias_text(c.text), c.usable) << c.text;
}

TEST(CountAlphanumericCharsTest, CountsScalarsUpToTheLimit) {
  EXPECT_EQ(count_alphanumeric_chars("a b-c\u00B2\u0661é", 100), 6u);
  EXPECT_EQ(count_alphanumeric_chars("abcdef", 3), 3u);
  EXPECT_EQ(count_alphanumeric_chars(" .,;", 10), 0u);
}

}  // namespace
}  // namespace korrimel::catalog
