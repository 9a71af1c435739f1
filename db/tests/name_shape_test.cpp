/*
 * Table-driven checks of the name-shape helpers: whether a text looks like a person's name,
 * whether a phrase or a single word is in title case, how the two word iterators split and strip
 * text, and how many uppercase characters a text holds. Each row pairs an input with its expected
 * answer, and the input is streamed into the failure message so a failing row names itself.
 */
#include "profile/name_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::catalog {
namespace {

// The rows fix these rules. An honorific may come first and suffixes last, and neither counts as a
// name word, so "Dr. Jr." fails. The "Quorn, Xyla" form passes even with a space before the comma.
// A hyphenated part passes only with a lowercase second half. Single words, all-lowercase and
// all-caps names, lowercase particles, inner capitals, apostrophes, digits and five-word names all
// fail.
TEST(HasPersonNameShapeTest, Table) {
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {
      {"Xyla Quorn", true},
      {"Dr. Xyla Quorn Jr.", true},
      {"X. R. Quorn", true},
      {"Quorn, Xyla", true},
      {"Quorn , Xyla", true},
      {"Prof Xyla Quorn PhD Esq.", true},
      {"Xyla Tal-ven Quorn", true},
      {"Xyla Var\xC3\xA9", true},
      {"\xC3\x89mile Zola", true},
      {"Xyla", false},
      {"xyla quorn", false},
      {"XYLA QUORN", false},
      {"Xyla van Quorn", false},
      {"Xyla Bo Cy Dee Quorn", false},
      {"Dr. Jr.", false},
      {"Dr.", false},
      {"Jr. Sr.", false},
      {"", false},
      {" , . ", false},
      {"Xyla McVarn", false},
      {"Xyla O'Varn", false},
      {"Xyla Tal-Ven", false},
      {"Xyla 123", false},
      // Short words of a caseless script pass; a four-character one must show a capital.
      {"\xE7\x8E\x8B \xE5\xB0\x8F\xE6\x98\x8E", true},
      {"\xE7\x8E\x8B \xE5\xB0\x8F\xE6\x98\x8E\xE6\x98\x8E\xE6\x98\x8E", false},
      // An honorific is dropped only first, suffixes only last.
      {"Xyla Quorn dr", false},
      {"jr Xyla Quorn", false},
      {"Xyla Quorn Jr Sr III", true},
      {"DR. XYLA QUORN", false},
      {"Mrs. Xyla Quorn", true},
  };
  for (const auto& c : cases) EXPECT_EQ(has_person_name_shape(c.text), c.expected) << c.text;
}

// A phrase needs at least two title-case words and at most six: "Aa Bb Cc Dd Ee Ff" passes and one
// more word fails. Lowercase small words such as "of" and "the" may sit inside, and a lone ";"
// does not break the phrase.
TEST(IsTitleCasePhraseTest, Table) {
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {
      {"Acme Widget Pro", true},
      {"Widget Pro 2", true},
      {"Report of the Year", true},
      {"PRO Suite: Gold", true},
      {"Acme widget", false},
      {"Widget", false},
      {"Aa Bb Cc Dd Ee Ff", true},
      {"Aa Bb Cc Dd Ee Ff Gg", false},
      {"Aa ; Bb", true},
      {"Rock-and-Roll Suite", true},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_title_case_phrase(c.text), c.expected) << c.text;
}

// The rows show that acronyms and forms like "McVarn" pass, but "McVARN" and "ABCdef" fail. Tokens
// with no letters, such as digits, hyphens and "#1", pass. Empty text, bare brackets and "&" fail.
// A word whose first letter is lowercase fails unless it is a lowercase small word like "without".
TEST(IsTitleCaseWordTest, Table) {
  struct Case {
    const char* word;
    bool expected;
  } cases[] = {
      {"Widget", true},
      {"widget", false},
      {"eWidget", false},
      {"ABC", true},
      {"XYZ", true},
      {"McVarn", true},
      {"ABCd", true},
      {"McVARN", false},
      {"ABCdef", false},
      {"(Beta)", true},
      {"Pro.", true},
      {"Of", true},
      {"THE", true},
      {"without", true},
      {"Rock-and-Roll", true},
      {"rock-Roll", false},
      {"-", true},
      {"/-/", true},
      {"", false},
      {"()", false},
      {"2024", true},
      {"#1", true},
      {"&", false},
      {"A/B", true},
      {"\xC3\x89t\xC3\xA9", true},
      {"\xC3\xA9T\xC3\xA9", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_title_case_word(c.word), c.expected) << c.word;
}

// Drains one WhiteSpaceWords walk through the chosen iterator until it returns an empty optional.
// Each view is copied into a string so the results do not depend on the lifetime of text.
std::vector<std::string> collect(std::string_view text, bool name_words) {
  std::vector<std::string> out;
  core::WhiteSpaceWords words(text);
  while (auto word = name_words ? next_name_word(words) : next_stripped_word(words))
    out.emplace_back(*word);
  return out;
}

TEST(WordIteratorsTest, StripTheirOwnSets) {
  EXPECT_EQ(collect("Quorn , Xyla.", true), (std::vector<std::string>{"Quorn", "Xyla"}));
  // Name words lose only commas and periods, so ";" stays on "a:b;" and ".:" shrinks to ":". The
  // lone "," vanishes entirely.
  EXPECT_EQ(collect("a:b; ,.: x", true), (std::vector<std::string>{"a:b;", ":", "x"}));
  // Stripped words also lose colons and semicolons, and a token that strips to nothing is skipped
  // rather than returned empty.
  EXPECT_EQ(collect("a:b; ,.: x", false), (std::vector<std::string>{"a:b", "x"}));
  // The expected result shows that the bytes around "a" and "b", and the trailing newline, all act
  // as word separators here.
  EXPECT_EQ(collect("\xE3\x80\x80"
                    "a\xC2\xA0"
                    "b\n",
                    false),
            (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(collect("", true).empty());
}

TEST(CountUppercaseCharsTest, CountsUppercaseProperty) {
  // Counting is by character, not by byte: "McVARN" has five capitals, and the two-byte capital in
  // the next row counts once.
  EXPECT_EQ(count_uppercase_chars("McVARN"), 5u);
  EXPECT_EQ(count_uppercase_chars("\xC3\x89t\xC3\xA9"), 1u);
  EXPECT_EQ(count_uppercase_chars("abc 123"), 0u);
  EXPECT_EQ(count_uppercase_chars(""), 0u);
}

}  // namespace
}  // namespace korrimel::catalog
