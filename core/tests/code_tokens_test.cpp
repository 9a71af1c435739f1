/*
 * Table checks for the code-token helpers: whether one token counts as code-like, the sorted
 * distinct code-like tokens of a text, and value_tokens, which turns a text's words into a sorted
 * key or refuses the text.
 */
#include "korrimel/core/scoring/code_tokens.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korrimel::core {
namespace {

TEST(IsCodeLikeToken, Table) {
  struct Case {
    const char* token;
    bool code_like;
  };
  // Four-character tokens with a digit can go either way: "ab12" and "2024" are code-like, "abc1"
  // is not.
  const Case cases[] = {
      {"2024", true},
      {"00420", true},
      {"123", false},
      {"a12", false},
      {"a12b", true},
      {"ab12", true},
      {"x1y2", true},
      {"abc1", false},
      {"\xC3\xA9"
       "12\xC3\xA9",
       false},  // 'é' is no ASCII letter
      {"ab-12", true},
      {"", false},
      {"a1234", true},
      {"ab123", true},
      {"a1", false},
      {"12ab", true},
      {"abcd", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_code_like_token(c.token), c.code_like) << c.token;
}

TEST(CodeLikeTokens, SortedDistinct) {
  // "66" and "route" are not code-like and the repeated "a12b" collapses, leaving two tokens in
  // byte order.
  EXPECT_EQ(code_like_tokens("route 66 a12b a12b 2024"),
            (std::vector<std::string>{"2024", "a12b"}));
  EXPECT_TRUE(code_like_tokens("main street").empty());
  EXPECT_TRUE(code_like_tokens("").empty());
  // A token that is a prefix of another sorts first.
  EXPECT_EQ(code_like_tokens("12345 1234"), (std::vector<std::string>{"1234", "12345"}));
}

TEST(ValueTokens, Table) {
  struct Case {
    const char* text;
    std::optional<std::string> key;
  };
  // Lowercase "the" is dropped wherever it stands, while repeated words are kept. Words sort by
  // bytes, so "Hague" comes before "The". Eight words give a key and nine give none. The two
  // non-ASCII rows show that a one-character word gives none, counted in characters, not bytes.
  const Case cases[] = {
      {"bank of america", "america bank of"},
      {"the bank of the west", "bank of west"},
      {"new new york", "new new york"},
      {"the hague", std::nullopt},
      {"route 66 east", std::nullopt},
      {"a b c", std::nullopt},
      {"one two three four five six seven eight nine", std::nullopt},
      {"one two three four five six seven eight", "eight five four one seven six three two"},
      {"The Hague", "Hague The"},
      {"", std::nullopt},
      {"\xC3\xA9\xC3\xA9 ab", "ab \xC3\xA9\xC3\xA9"},  // two characters, four bytes
      {"\xC3\xA9 ab", std::nullopt},                   // one character, two bytes
  };
  for (const Case& c : cases) EXPECT_EQ(value_tokens(c.text), c.key) << c.text;
}

}  // namespace
}  // namespace korrimel::core
