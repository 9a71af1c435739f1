#include "korrimel/core/phonetic/soundex.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korrimel::core {
namespace {

struct SoundexCase {
  const char* input;
  const char* expected;
};

std::ostream& operator<<(std::ostream& os, const SoundexCase& c) { return os << c.input; }

class SoundexTable : public ::testing::TestWithParam<SoundexCase> {};

TEST_P(SoundexTable, MatchesExpected) {
  EXPECT_EQ(soundex_code(GetParam().input), GetParam().expected) << "input: " << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Names, SoundexTable,
    ::testing::Values(SoundexCase{"Robert", "R163"}, SoundexCase{"Rupert", "R163"},
                      SoundexCase{"robert", "R163"}, SoundexCase{"Rubin", "R150"},
                      SoundexCase{"Jackson", "J250"}, SoundexCase{"Washington", "W252"},
                      // Same digit on both sides of h or w is coded once.
                      SoundexCase{"Ashcraft", "A261"}, SoundexCase{"Ashcroft", "A261"},
                      // A vowel or y between two equal digits lets both through.
                      SoundexCase{"Tymczak", "T522"}, SoundexCase{"Honeyman", "H555"},
                      // The first letter's own digit suppresses an equal second digit.
                      SoundexCase{"Pfister", "P236"}, SoundexCase{"Lee", "L000"},
                      SoundexCase{"O'Brien", "O165"}));

INSTANTIATE_TEST_SUITE_P(
    NonLetters, SoundexTable,
    ::testing::Values(SoundexCase{"", ""}, SoundexCase{"   ", ""}, SoundexCase{"123", ""},
                      SoundexCase{"\xC5\x81\xC3\xB3\x64\xC5\xBA", "D000"},  // Łódź: only the d
                      SoundexCase{"M\xC3\xBCller", "M460"},                 // Müller
                      // Leading digits and spaces are skipped; words run together.
                      SoundexCase{"42 Main St", "M523"},
                      // An initial h is a separator, not a digit.
                      SoundexCase{"Hh", "H000"}, SoundexCase{"Whitney", "W350"},
                      SoundexCase{"\xCE\xB1\xCE\xB2", ""}));  // Greek letters only

}  // namespace
}  // namespace korrimel::core
