/*
 * Table-driven checks for three key functions. canonical_digits strips leading zeros from a text
 * made only of ASCII digits. alphanumeric_code_key and code_key lowercase a code and drop
 * separators and non-ASCII bytes, and may refuse a text. Each table is a parameterized suite over
 * KeyCase rows.
 */
#include "korrimel/core/normalize/code_key.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korrimel::core {
namespace {

struct KeyCase {
  const char* text;
  // nullopt here means the function must refuse the text.
  std::optional<std::string> expected;
};

// Lets gtest name a failing row by its quoted text instead of dumping the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << '\'' << c.text << '\''; }

class CanonicalDigitsTable : public ::testing::TestWithParam<KeyCase> {};
TEST_P(CanonicalDigitsTable, GivesExpected) {
  EXPECT_EQ(canonical_digits(GetParam().text), GetParam().expected);
}
// Only ASCII digits are accepted: a space, a sign, a letter or a non-ASCII digit form gives
// nullopt, and so does the empty text. An all-zero text keeps one zero, so "0000" gives "0".
INSTANTIATE_TEST_SUITE_P(
    Table, CanonicalDigitsTable,
    ::testing::Values(KeyCase{"0042", "42"}, KeyCase{"0000", "0"}, KeyCase{"0", "0"},
                      KeyCase{"7", "7"}, KeyCase{"", std::nullopt}, KeyCase{"12a", std::nullopt},
                      KeyCase{" 12", std::nullopt}, KeyCase{"-12", std::nullopt},
                      KeyCase{"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},  // full-width digits
                      KeyCase{"\xD9\xA1", std::nullopt},                  // Arabic-Indic one
                      // No integer conversion: forty digits keep all but the leading zeros.
                      KeyCase{"0001234567890123456789012345678901234567",
                              "1234567890123456789012345678901234567"}));

class AlphanumericCodeKeyTable : public ::testing::TestWithParam<KeyCase> {};
TEST_P(AlphanumericCodeKeyTable, GivesExpected) {
  EXPECT_EQ(alphanumeric_code_key(GetParam().text), GetParam().expected);
}
// Separators are dropped and letters lowercased, but leading zeros stay: AB0012 and ab-0012 both
// give ab0012.
INSTANTIATE_TEST_SUITE_P(Table, AlphanumericCodeKeyTable,
                         ::testing::Values(KeyCase{"AB-123", "ab123"}, KeyCase{"A1-2-3", "a123"},
                                           KeyCase{"ABC12", std::nullopt},
                                           KeyCase{"123-456", std::nullopt},
                                           KeyCase{"Route 66A", std::nullopt},
                                           KeyCase{"x-007", "x007"}, KeyCase{"AB0012", "ab0012"},
                                           KeyCase{"ab-0012", "ab0012"}, KeyCase{"", std::nullopt},
                                           // Non-ASCII letters and digits are dropped, not counted.
                                           KeyCase{"\xC3\xA9"
                                                   "12",
                                                   std::nullopt},
                                           KeyCase{"\xC3\xA9"
                                                   "a 1 2 3",
                                                   "a123"}));

class CodeKeyTable : public ::testing::TestWithParam<KeyCase> {};
TEST_P(CodeKeyTable, GivesExpected) { EXPECT_EQ(code_key(GetParam().text), GetParam().expected); }
// Unlike alphanumeric_code_key, leading zeros of a digit run are removed, so AB-0012, AB0012 and
// ab-0012 all share the key ab12. A space between letters and digits, as in "ab 12", gives
// nullopt.
INSTANTIATE_TEST_SUITE_P(
    Table, CodeKeyTable,
    ::testing::Values(KeyCase{"AB-0012", "ab12"}, KeyCase{"AB0012", "ab12"},
                      KeyCase{"ab-0012", "ab12"}, KeyCase{"ab 12", std::nullopt},
                      KeyCase{"AB-012", std::nullopt}, KeyCase{"X1234", "x1234"},
                      KeyCase{"A-0001", std::nullopt}, KeyCase{"ABC-0001", "abc1"},
                      KeyCase{"A1B2345", "a1b2345"}, KeyCase{"12345", std::nullopt},
                      KeyCase{"", std::nullopt}, KeyCase{"abcd", std::nullopt},
                      // The run length counts the zeros that are then removed.
                      KeyCase{"Z0000", std::nullopt}, KeyCase{"ZZZ0000", "zzz0"},
                      // A run ending the text is flushed too.
                      KeyCase{"q-1-0099", "q199"}));

}  // namespace
}  // namespace korrimel::core
