/*
 * Tests the small token tools the qualifier and spelling generators share: table sizes, the
 * bracket-punctuation and delimiter character sets, and trimming helpers. It also tests the
 * predicates that tell a "v"-prefixed version token from a looser version number. A version number
 * can be digits, a Roman numeral or an ordinal.
 */
#include "aliases/generators/version_tokens.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korrimel::catalog {
namespace {

// Pins table sizes, so an edit to either table must update these counts.
TEST(VersionTokensTest, TableSizes) {
  EXPECT_EQ(VERSION_ROMAN_NUMERALS.size(), 10u);
  EXPECT_EQ(ORDINAL_SUFFIXES.size(), 4u);
}

TEST(VersionTokensTest, CharacterSets) {
  for (char32_t c : U"(),.:;[]{}") {
    // Iterating a U"..." literal also visits its terminating null, so the loop stops there.
    if (c == 0) break;
    EXPECT_TRUE(is_bracket_punctuation_char(c)) << static_cast<int>(c);
  }
  for (char32_t c : U" (,-/:;[{|") {
    if (c == 0) break;
    EXPECT_TRUE(is_alias_delimiter_char(c)) << static_cast<int>(c);
  }
  // Only ASCII brackets count; full-width and CJK brackets and plain separators are not bracket
  // punctuation.
  for (char32_t c : {U' ', U'\t', U'-', U'/', U'|', U'"', U'a', U'\u3010', U'\uFF08'})
    EXPECT_FALSE(is_bracket_punctuation_char(c)) << static_cast<int>(c);
  for (char32_t c : {U'\t', U'\u00A0', U')', U']', U'}', U'.', U'_', U'a', U'\u2014'})
    EXPECT_FALSE(is_alias_delimiter_char(c)) << static_cast<int>(c);
}

TEST(VersionTokensTest, TrimBracketPunctuationReturnsAViewIntoItsArgument) {
  struct Case {
    std::string_view text, expected;
  } cases[] = {
      {"[(x)].", "x"}, {".", ""}, {"( v2 )", " v2 "}, {"", ""}, {"{Widget}", "Widget"}, {"Ä.", "Ä"},
  };
  for (const Case& c : cases) {
    std::string_view trimmed = trim_bracket_punctuation(c.text);
    EXPECT_EQ(trimmed, c.expected) << c.text;
    // An empty result may point anywhere, so the bounds check runs only when text remains.
    if (!trimmed.empty()) {
      EXPECT_GE(trimmed.data(), c.text.data());
      EXPECT_LE(trimmed.data() + trimmed.size(), c.text.data() + c.text.size());
    }
  }
}

TEST(VersionTokensTest, TrimDelimiters) {
  struct Case {
    const char* text;
    std::optional<std::string> expected;
  } cases[] = {
      {"--Widget--", "Widget"},
      {"Widget, ", "Widget"},
      {"Widget / ", "Widget"},
      {"{[Widget", "Widget"},
      {"Widget)", "Widget)"},
      {"(Widget)", "Widget)"},
      {" - , / ", std::nullopt},
      {"", std::nullopt},
      {"\t-\t", "-"},
      {"| Harlow Mill |", "Harlow Mill"},
      {"a-b", "a-b"},
  };
  // A leading "(" is removed but ")" is kept, since ")" is not a delimiter. The result is nullopt
  // when nothing remains.
  for (const Case& c : cases) EXPECT_EQ(trim_delimiters(c.text), c.expected) << c.text;
}

TEST(VersionTokensTest, VersionTokensAndNumbers) {
  struct Case {
    const char* text;
    bool token, number;
  } cases[] = {
      {"v2", true, true},          {"V10", true, true},       {"v1.2.3", true, true},
      {"v2-1", true, true},        {"v3_0", true, true},      {"(v2)", true, true},
      {"[v1.0],", true, true},     {"v1.", true, true},       {"v", false, true},
      {"v.2", false, false},       {"v2a", false, false},     {"ver2", false, false},
      {"2.0", false, true},        {"v 2", false, false},     {"", false, false},
      {"( v2 )", false, false},    {"2", false, true},        {"0042", false, true},
      {"2024", false, true},       {"1.2.3.4", false, true},  {"2020-21", false, true},
      {"3_1", false, true},        {"1..2", false, true},     {"(2)", false, true},
      {"II", false, true},         {"viii", false, true},     {"X", false, true},
      {"1st", false, true},        {"22nd", false, true},     {"3RD", false, true},
      {"4th", false, true},        {"1th", false, true},      {"12345", false, false},
      {"1.2.3.4.5", false, false}, {"1.23456", false, false}, {"xi", false, false},
      {"B", false, false},         {"beta", false, false},    {"st", false, false},
      {"2nd-3", false, false},     {".", false, false},       {"-", false, false},
      {"._-", false, false},       {"\u0662", false, false},  {"v\u0662", false, false},
  };
  // A version token needs "v" directly followed by a digit ("v 2" and "v.2" fail). A version
  // number also takes bare digits, Roman numerals and ordinals, but rejects "12345", five-part
  // dotted numbers and "1.23456".
  for (const Case& c : cases) {
    EXPECT_EQ(is_version_token(c.text), c.token) << c.text;
    EXPECT_EQ(is_version_number(c.text), c.number) << c.text;
  }
}

}  // namespace
}  // namespace korrimel::catalog
