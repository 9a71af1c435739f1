/*
 * Checks how a qualifier word and a number beside it are recognized.
 * canonicalize_qualifier_numbers rewrites the text around each such pair, and
 * qualifier_number_pairs lists the pairs. The helpers tested beside them read a number token,
 * split a qualifier glued to its number, map a qualifier word to its canonical form, and compare
 * two texts that may write a number differently. A number may be written as digits, a Roman
 * numeral or a word, and it comes out as plain digits.
 */
#include "korrimel/core/normalize/qualifier.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korrimel::core {

// It is declared in korrimel::core, the namespace of QualifierNumberPair, so argument-dependent
// lookup lets gtest find it when printing a failed pair.
void PrintTo(const QualifierNumberPair& p, std::ostream* os) {
  *os << '(' << p.qualifier << ", " << p.number << ')';
}

namespace {

// expected is nullopt when the text has no qualifier with a number.
struct RewriteCase {
  const char* text;
  std::optional<std::string> expected;
};
void PrintTo(const RewriteCase& c, std::ostream* os) { *os << '\'' << c.text << '\''; }

class CanonicalizeQualifierNumbersTable : public ::testing::TestWithParam<RewriteCase> {};
TEST_P(CanonicalizeQualifierNumbersTable, GivesExpected) {
  EXPECT_EQ(canonicalize_qualifier_numbers(GetParam().text), GetParam().expected);
}
// Leading zeros go, a number before its qualifier keeps its place, and a tab or no-break-space
// separator comes out as one space; a hyphen-joined qualifier or a clipped qualifier word is not
// recognized.
INSTANTIATE_TEST_SUITE_P(
    Table, CanonicalizeQualifierNumbersTable,
    ::testing::Values(
        RewriteCase{"type ii diabetes", "type 2 diabetes"}, RewriteCase{"stage three", "stage 3"},
        RewriteCase{"level 03", "level 3"},
        RewriteCase{"type 2", "type 2"},  // rewritten to itself still counts
        RewriteCase{"ii type", "2 type"}, RewriteCase{"typeii", "type 2"},
        RewriteCase{"phase2 trial", "phase 2 trial"}, RewriteCase{"vitamin b12", std::nullopt},
        RewriteCase{"type", std::nullopt}, RewriteCase{"class x", "class 10"},
        RewriteCase{"level 2 3", "level 2 3"}, RewriteCase{"type abc", std::nullopt},
        RewriteCase{"types ii", "types 2"},  // a standalone qualifier word is kept as written
        RewriteCase{"typesii", "type 2"},    // a glued one always comes out canonical
        RewriteCase{"", std::nullopt}, RewriteCase{"   ", std::nullopt},
        // With a qualifier before it the next token is not consulted; the glued split is.
        RewriteCase{"type tier2 grade", "type tier 2 grade"}, RewriteCase{"type\tiv", "type 4"},
        // Each canonical word found at either end of the text, and near misses of them.
        RewriteCase{"iv series", "4 series"}, RewriteCase{"ii level", "2 level"},
        RewriteCase{"one phase", "1 phase"}, RewriteCase{"three version", "3 version"},
        RewriteCase{"classii", "class 2"}, RewriteCase{"gradeii", "grade 2"},
        RewriteCase{"ii\xC2\xA0type", "2 type"}, RewriteCase{"x-level 3", std::nullopt},
        RewriteCase{"ser tie typ stag clas phas grad leve versio 2", std::nullopt}));

// Each pair carries the canonical qualifier (grades gives grade) and the digits; only the first
// number after a qualifier is paired, so 'type one two' gives one pair.
class QualifierNumberPairsTable
    : public ::testing::TestWithParam<std::pair<const char*, std::vector<QualifierNumberPair>>> {};
TEST_P(QualifierNumberPairsTable, GivesExpected) {
  EXPECT_EQ(qualifier_number_pairs(GetParam().first), GetParam().second) << GetParam().first;
}
INSTANTIATE_TEST_SUITE_P(
    Table, QualifierNumberPairsTable,
    ::testing::Values(std::pair{"type ii stage 3",
                                std::vector<QualifierNumberPair>{{"type", "2"}, {"stage", "3"}}},
                      std::pair{"grades iv", std::vector<QualifierNumberPair>{{"grade", "4"}}},
                      std::pair{"versions2", std::vector<QualifierNumberPair>{{"version", "2"}}},
                      std::pair{"2 type", std::vector<QualifierNumberPair>{{"type", "2"}}},
                      std::pair{"type one two", std::vector<QualifierNumberPair>{{"type", "1"}}},
                      std::pair{"", std::vector<QualifierNumberPair>{}},
                      std::pair{"vitamin b12", std::vector<QualifierNumberPair>{}},
                      // The glued split is tried before the neighbours; duplicates are kept.
                      std::pair{"type tier2", std::vector<QualifierNumberPair>{{"tier", "2"}}},
                      std::pair{"level 2 level 2",
                                std::vector<QualifierNumberPair>{{"level", "2"}, {"level", "2"}}}));

// Digits lose their leading zeros and stay text, so twelve digits pass unchanged. Roman numerals
// read in either case, though xxi, l, c and the non-canonical iiii are refused. Number words read
// singly, never joined or hyphenated.
TEST(NumberTokenValueTest, ReadsDigitsRomanNumeralsAndWords) {
  const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
      {"XIV", "14"},
      {"Twenty", "20"},
      {"0", "0"},
      {"00012", "12"},
      {"xx", "20"},
      {"i", "1"},
      {"zero", "0"},
      {"seventeen", "17"},
      {"123456789012", "123456789012"},
      {"twentyone", std::nullopt},
      {"iiii", std::nullopt},
      {"1st", std::nullopt},
      {"xxi", std::nullopt},
      {"l", std::nullopt},
      {"c", std::nullopt},
      {"", std::nullopt},
      {"twenty-one", std::nullopt}};
  for (const auto& [token, expected] : cases)
    EXPECT_EQ(number_token_value(token), expected) << token;
}

// The result is true only when both texts have the same words apart from at least one number
// written another way with the same value; identical texts, another value, another word or an
// extra word all give false.
TEST(DifferOnlyInNumberFormsTest, TheSameWordsButANumberWrittenAnotherWay) {
  struct Case {
    std::string_view a;
    std::string_view b;
    bool differ_only_so;
  };
  const Case cases[] = {
      {"apollo 13", "apollo xiii", true},
      {"apollo xiii", "apollo 13", true},
      {"part two of ten", "part 2 of x", true},
      {"apollo 13", "apollo 13", false},   // nothing differs
      {"apollo 13", "apollo 12", false},   // another number
      {"apollo 13", "apolo xiii", false},  // another word too
      {"apollo 13", "apollo xiii moon", false},
      {"apollo 13", "", false},
      {"", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(differ_only_in_number_forms(c.a, c.b), c.differ_only_so) << c.a << " / " << c.b;
}

// The shortest qualifier prefix whose remainder reads as a number wins: typesix is type plus six,
// not types plus ix. In typesii the remainder after type is no number, so types plus ii is taken
// and canonicalized. Uppercase letters or a remainder that is not a number give nullopt.
TEST(SplitGluedQualifierNumberTest, TakesTheShortestQualifierPrefix) {
  const std::vector<std::pair<const char*, std::optional<QualifierNumberPair>>> cases{
      {"tier1", QualifierNumberPair{"tier", "1"}},
      {"seriesx", QualifierNumberPair{"series", "10"}},
      {"typesix", QualifierNumberPair{"type", "6"}},  // not (type, 9) from 'types' + 'ix'
      {"typesii", QualifierNumberPair{"type", "2"}},
      {"versions0007", QualifierNumberPair{"version", "7"}},
      {"level", std::nullopt},
      {"classic", std::nullopt},
      {"t", std::nullopt},
      {"", std::nullopt},
      {"Tier1", std::nullopt},
      {"tier\xC3\xA9", std::nullopt}};
  for (const auto& [token, expected] : cases)
    EXPECT_EQ(split_glued_qualifier_number(token), expected) << token;
}

// Matching is exact and case-sensitive: a plural maps to its singular, series maps to itself, and
// every row of QUALIFIER_WORDS maps to its own canonical entry.
TEST(CanonicalQualifierTest, MatchesTheSeventeenWordsExactly) {
  EXPECT_EQ(canonical_qualifier("Type"), std::nullopt);
  EXPECT_EQ(canonical_qualifier("serie"), std::nullopt);
  EXPECT_EQ(canonical_qualifier("classes"), "class");
  EXPECT_EQ(canonical_qualifier("series"), "series");
  for (const auto& row : QUALIFIER_WORDS) EXPECT_EQ(canonical_qualifier(row.word), row.canonical);
}

}  // namespace
}  // namespace korrimel::core
