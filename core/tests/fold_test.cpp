/*
 * Tests fold, which the table cases show running every step, and fold_text with each mix of its
 * four FoldOptions switches. It also checks that the ASCII fast path and the Latin table path give
 * the same bytes as the general ICU path, by appending a character that forces the general path.
 * Error display texts and the White_Space-based trim, split and scalar count helpers are checked
 * here too.
 */
#include "korrimel/core/normalize/fold.h"

#include <gtest/gtest.h>

#include <string>

#include "korrimel/core/error.h"
#include "korrimel/core/unicode.h"

namespace korrimel::core {
namespace {

// A raw UTF-8 input and the exact bytes its fold must give.
struct FoldCase {
  const char* input;
  const char* expected;
};

class FoldAllOptions : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldAllOptions, MatchesExpected) {
  EXPECT_EQ(fold(GetParam().input), GetParam().expected) << "input: " << GetParam().input;
}

// Traced example: "AT&T" lowercases to "at&t", the '&' becomes a space, and the result is "at t".
// "½" gives "1 2" because the digits it expands to are split by its fraction slash, which becomes
// a space.
INSTANTIATE_TEST_SUITE_P(
    Table, FoldAllOptions,
    ::testing::Values(
        FoldCase{"", ""}, FoldCase{"  !!  ", ""}, FoldCase{"\xC3\x86sir", "aesir"},
        FoldCase{"Stra\xC3\x9F"
                 "e",
                 "strasse"},
        FoldCase{"\xE1\xBA\x9E", "ss"}, FoldCase{"\xC5\x81\xC3\xB3\x64\xC5\xBA", "lodz"},
        FoldCase{"LODZ", "lodz"}, FoldCase{" lodz. ", "lodz"}, FoldCase{"\xC5\x92uvre", "oeuvre"},
        FoldCase{"\xC3\x9E\xC3\xB3r", "thor"}, FoldCase{"\xC4\x90\x61kovo", "dakovo"},
        // Special letters are replaced only as they stand: a decomposition producing one stays.
        FoldCase{"\xC7\xBE", "\xC3\xB8"}, FoldCase{"\xC3\xB8", "o"},
        FoldCase{"\xC7\xA2", "\xC3\xA6"}, FoldCase{"\xEF\xAC\x81", "fi"},
        FoldCase{"\xE2\x91\xA0", "1"}, FoldCase{"\xE2\x85\xAB", "xii"}, FoldCase{"\xC2\xBD", "1 2"},
        FoldCase{"e\xCC\x81", "e"}, FoldCase{"\xC4\xB0stanbul", "istanbul"},
        FoldCase{"\xED\x95\x9C", "\xED\x95\x9C"},  // Hangul syllable recomposed
        FoldCase{"\xE0\xA4\x95\xE0\xA4\x83", "\xE0\xA4\x95\xE0\xA4\x83"},  // spacing mark kept
        FoldCase{"a\xF0\x9D\x85\xA7"
                 "b",
                 "a b"},  // U+1D167 is not in the table
        FoldCase{"\xCE\xA3\xCE\x91\xCE\xA3", "\xCF\x83\xCE\xB1\xCF\x82"},  // final sigma
        FoldCase{"O'Brien", "o brien"}, FoldCase{"AT&T", "at t"}, FoldCase{"a_b", "a b"},
        FoldCase{"a\xC2\xA0"
                 "b",
                 "a b"},
        FoldCase{"a\t\tb", "a b"},
        FoldCase{"a\xE2\x80\x8B"
                 "b",
                 "a b"},
        FoldCase{"a\x01"
                 "b",
                 "a b"},
        FoldCase{"\xE3\x80\x80x\xE3\x80\x80", "x"}, FoldCase{"Caf\xC3\xA9  Noir", "cafe noir"},
        FoldCase{"ABC-123/x", "abc 123 x"}));

// Each case turns on one switch, in field order: letter stripping, lowercasing, punctuation to
// space, whitespace collapse. strip_only keeps the capital in "Thor". punct_only turns '.' into a
// space but leaves the tab alone. collapse_only trims the text and turns the tab run into one
// space, but keeps the '.'.
TEST(FoldOptionsTest, EachStepRunsOnlyWhenOn) {
  FoldOptions strip_only{true, false, false, false};
  EXPECT_EQ(fold_text(strip_only, "\xC3\x9E\xC3\xB3r"), "Thor");
  FoldOptions none{false, false, false, false};
  EXPECT_EQ(fold_text(none, "  A.b  "), "  A.b  ");
  EXPECT_EQ(fold_text(none, "\xC3\x89t\xC3\xA9"), "\xC3\x89t\xC3\xA9");
  FoldOptions lower_only{false, true, false, false};
  EXPECT_EQ(fold_text(lower_only, "\xC3\x89T\xC3\x89 A.B"), "\xC3\xA9t\xC3\xA9 a.b");
  // Without the diacritic step, U+0130 lowercases to 'i' + U+0307; step 3 then turns the mark
  // (not alphanumeric) into a space.
  EXPECT_EQ(fold_text(lower_only, "\xC4\xB0"), "i\xCC\x87");
  FoldOptions no_strip{false, true, true, true};
  // With punctuation and collapse on, the space left by the dot mark stays between 'i' and 'x',
  // giving "i x" rather than "ix".
  EXPECT_EQ(fold_text(no_strip, "\xC4\xB0x"), "i x");
  FoldOptions punct_only{false, false, true, false};
  EXPECT_EQ(fold_text(punct_only, "a.\tb"), "a \tb");
  FoldOptions collapse_only{false, false, false, true};
  EXPECT_EQ(fold_text(collapse_only, " a.\t\tB "), "a. B");
}

TEST(FoldOptionsTest, EmptyStaysEmptyUnderEveryCombination) {
  // Bits 1, 2, 4 and 8 set the four fields in order, so the 16 masks cover every combination.
  for (int mask = 0; mask < 16; ++mask) {
    FoldOptions o{bool(mask & 1), bool(mask & 2), bool(mask & 4), bool(mask & 8)};
    EXPECT_EQ(fold_text(o, ""), "");
  }
}

TEST(FoldTest, AsciiFastPathAgreesWithGeneralPath) {
  // A trailing non-ASCII letter that folds away forces the general path on the same ASCII text.
  const char* samples[] = {"Hello, World!",
                           "  a\x0b"
                           "b\x1f"
                           "c  ",
                           "O'Neil & Sons Ltd.", "x_y-z",
                           "\x7f"
                           "A"};
  for (const char* s : samples) {
    // The appended space and combining acute fold away completely: the mark is stripped and the
    // trailing space is trimmed. So the general result must match the fast path's result for the
    // same ASCII text, control bytes included.
    std::string general = fold(std::string(s) + " \xCC\x81");
    EXPECT_EQ(fold(s), general) << s;
  }
}

TEST(CoreErrorTest, DisplayTexts) {
  struct Case {
    CoreError::Kind kind;
    const char* detail;
    const char* text;
  } cases[] = {
      {CoreError::Kind::Normalization, "x", "normalization error: x"},
      {CoreError::Kind::Tokenization, "x", "tokenization error: x"},
      {CoreError::Kind::Index, "x", "index error: x"},
      {CoreError::Kind::Scoring, "x", "scoring error: x"},
      {CoreError::Kind::Ner, "x", "NER error: x"},
      {CoreError::Kind::Pipeline, "x", "pipeline error: x"},
      {CoreError::Kind::Serialization, "io error: unexpected end of file",
       "serialization error: io error: unexpected end of file"},
      {CoreError::Kind::InvalidIdentifier, "x", "invalid identifier: x"},
      {CoreError::Kind::Io, "No such file or directory (os error 2)",
       "io error: No such file or directory (os error 2)"},
      {CoreError::Kind::Pipeline, "", "pipeline error: "},
      {CoreError::Kind::Stopped, "build stopped", "build stopped"},
  };
  // Each kind adds its own prefix before the detail. An empty detail keeps the prefix with its
  // colon and space. Stopped shows the detail alone.
  for (const auto& c : cases) EXPECT_EQ(CoreError(c.kind, c.detail).message(), c.text);
  // These assertions fix the numeric values of the last two kinds, so reordering or inserting
  // kinds before them fails this test.
  EXPECT_EQ(static_cast<int>(CoreError::Kind::Io), 8);
  EXPECT_EQ(static_cast<int>(CoreError::Kind::Stopped), 9);
}

TEST(UnicodeTest, TrimAndSplitUseWhiteSpaceProperty) {
  // U+00A0 and U+3000 are White_Space and are trimmed from both ends.
  EXPECT_EQ(trim_white_space("\xC2\xA0 ab c\xE3\x80\x80"), "ab c");
  EXPECT_EQ(trim_white_space("\xE2\x80\x8B"
                             "a"),
            "\xE2\x80\x8B"
            "a");  // U+200B is not White_Space
  // U+2028 is White_Space, so it splits "a" from "bc" just as a plain space does.
  auto words = split_white_space(
      " a\xE2\x80\xA8"
      "bc  d ");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[1], "bc");
  // The seven bytes hold three scalars: 'a' (one byte), 'é' (two bytes) and U+1D167 (four bytes).
  EXPECT_EQ(scalar_count("a\xC3\xA9\xF0\x9D\x85\xA7"), 3u);
}

}  // namespace
}  // namespace korrimel::core

namespace korrimel::core {
namespace {

// The fold of every character below U+0250, alone and between letters, with each option set, must
// not depend on which path computes it; a character from beyond the range forces the ICU path.
TEST(FoldTest, LatinTablePathAgreesWithIcuPath) {
  const std::string forcing = "\xE0\xA4\x95";  // U+0915: takes the ICU path, folds to itself
  for (int mask = 0; mask < 16; ++mask) {
    FoldOptions o{bool(mask & 1), bool(mask & 2), bool(mask & 4), bool(mask & 8)};
    // Every scalar from U+0080 to U+024F is tried between 'a' and "b ", so it is folded both on
    // its own and inside a word.
    for (char32_t c = 0x80; c < 0x250; ++c) {
      std::string text = "a";
      append_utf8(text, c);
      text += "b ";
      std::string fast = fold_text(o, text);
      std::string general = fold_text(o, text + forcing);
      // Strip the forcing character's own contribution from the end.
      std::string forced_tail = fold_text(o, "x" + forcing).substr(fold_text(o, "x").size());
      ASSERT_GE(general.size(), forced_tail.size());
      std::string general_head = general.substr(0, general.size() - forced_tail.size());
      // Collapse may have turned the space before the forcing character into a separator.
      if (o.collapse_whitespace && !fast.empty() && !general_head.empty() &&
          general_head.back() == ' ' && fast.back() != ' ')
        general_head.pop_back();
      EXPECT_EQ(fast, general_head) << "U+" << std::hex << std::uint32_t(c) << " mask " << mask;
    }
  }
}

// Texts mixing several characters below U+0250 with spaces and expansions. For example, "Crème½"
// gives "creme1 2", because the expansion of ½ joins the word with no space before it.
TEST(FoldTest, LatinTablePathOnMixedTexts) {
  struct Case {
    const char* input;
    const char* expected;
  } cases[] = {
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA Stra\xC3\x9F"
       "e",
       "lodz strasse"},
      {"Caf\xC3\xA9 \xC2\xA0 Cr\xC3\xA8me\xC2\xBD", "cafe creme1 2"},
      {"\xC4\xB0stanbul \xC7\xBE", "istanbul \xC3\xB8"},
      {"\xC5\x89"
       "a",
       "\xCA\xBCna"},
      {"\xC7\x84"
       "Z",
       "dzz"},
  };
  for (const auto& c : cases) EXPECT_EQ(fold(c.input), c.expected) << c.input;
}

}  // namespace
}  // namespace korrimel::core
