/*
 * Checks the white-space word splitter three ways that must agree: a cursor pulling one word at a
 * time, a function returning all words, and a function counting them up to a limit. It also checks
 * lossy UTF-8 repair, where each ill-formed sequence becomes U+FFFD and the repaired text must
 * always validate, and an ASCII test over every length and offset.
 */
#include "korrimel/core/unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {
namespace {

using Words = std::vector<std::string_view>;

// Word views are compared against the expected ones, so the separators must be dropped and the
// bytes of each word kept as they are.
TEST(WhiteSpaceWords, PullsTheWordsOfTheSplitOneAtATime) {
  const struct {
    std::string_view text;
    Words words;
  } cases[] = {
      {"", {}},
      {" \t\n ", {}},
      {"a", {"a"}},
      {"  ab  c ", {"ab", "c"}},
      // U+2028, U+3000 and U+00A0 separate words; U+200B does not.
      {"x\xE2\x80\xA8y\xE3\x80\x80z", {"x", "y", "z"}},
      {"\xC2\xA0\xC3\xA9t\xC3\xA9\xC2\xA0", {"\xC3\xA9t\xC3\xA9"}},
      {"a\xE2\x80\x8B"
       "b c",
       {"a\xE2\x80\x8B"
        "b",
        "c"}},
  };
  for (const auto& c : cases) {
    Words pulled;
    WhiteSpaceWords cursor(c.text);
    while (auto word = cursor.next()) pulled.push_back(*word);
    EXPECT_EQ(pulled, c.words) << c.text;
    EXPECT_EQ(split_white_space(c.text), c.words) << c.text;
    // A cursor already at the end keeps returning nothing.
    EXPECT_FALSE(cursor.next()) << "stays at the end";
    // A limit of 100 is above every case's word count, so the full count is expected; the next
    // check shows counting stops at the limit.
    EXPECT_EQ(count_white_space_words(c.text, 100), c.words.size()) << c.text;
  }
  EXPECT_EQ(count_white_space_words("a b c d", 2), 2u);
}

// Input counts as valid exactly when repair leaves it unchanged.
TEST(Utf8Lossy, ReplacesEachIllFormedSequenceAndKeepsTheRest) {
  const struct {
    std::string_view bytes;
    std::string_view text;
  } cases[] = {
      {"plain \xC3\xA9", "plain \xC3\xA9"},
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // an overlong form, byte by byte
      {"x\xE2\x82", "x\xEF\xBF\xBD"},            // cut off at the end: replaced whole
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_utf8_lossy(c.bytes), c.text);
    EXPECT_EQ(is_valid_utf8(c.bytes), c.bytes == c.text);
    EXPECT_TRUE(is_valid_utf8(to_utf8_lossy(c.bytes)));
  }
}

// One byte 0x80 is placed at every position of every length from 0 to 37, so no byte position
// escapes the check.
TEST(IsAscii, ChecksEveryByteAtAnyLengthAndOffset) {
  const std::string ascii(37, 'a');
  for (std::size_t length = 0; length <= ascii.size(); ++length) {
    EXPECT_TRUE(is_ascii(std::string_view(ascii).substr(0, length)));
    for (std::size_t at = 0; at < length; ++at) {
      std::string text = ascii.substr(0, length);
      text[at] = '\x80';
      EXPECT_FALSE(is_ascii(text)) << length << " " << at;
    }
  }
}

}  // namespace
}  // namespace korrimel::core
