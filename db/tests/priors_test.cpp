/*
 * Checks priors_from_frequencies, which folds value frequencies together and scores them, and
 * parse_numeric_text, which reads one numeric cell. The frequency cases show case variants summed,
 * entries dropped and scores scaled to at most 1.0. The parse rows pair each text with a value, or
 * with the exact error message it must raise.
 */
#include "korrimel/catalog/input/priors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korrimel::catalog {
namespace {

// The scores fit log(f) / log(top frequency): B gets log 10 / log 100 = 0.5. C, at frequency 1,
// scores 0 and is dropped.
TEST(PriorsFromFrequenciesTest, LogScaleOverFoldedSums) {
  auto priors = priors_from_frequencies({{"A", 100}, {"B", 10}, {"C", 1}});
  ASSERT_EQ(priors.size(), 2u);
  EXPECT_EQ(priors[0].value, "A");
  EXPECT_EQ(priors[0].score, 1.0);
  EXPECT_EQ(priors[1].value, "B");
  EXPECT_DOUBLE_EQ(priors[1].score, 0.5);

  // Folded alike: summed under the first text met.
  priors = priors_from_frequencies({{"Paris", 3}, {"paris", 5}, {"!!", 50}, {"Lyon", -4}});
  ASSERT_EQ(priors.size(), 1u);
  EXPECT_EQ(priors[0].value, "Paris");
  EXPECT_EQ(priors[0].score, 1.0);

  // With a top frequency of 1 the denominator log is zero, and nothing is returned.
  EXPECT_TRUE(priors_from_frequencies({{"a", 1}, {"b", 0.5}}).empty());

  // Sums saturate instead of overflowing to infinity.
  priors = priors_from_frequencies({{"a", 1e308}, {"A", 1e308}, {"b", 10}});
  ASSERT_EQ(priors.size(), 2u);
  EXPECT_EQ(priors[0].score, 1.0);
  EXPECT_GT(priors[1].score, 0.0);
  EXPECT_LT(priors[1].score, 0.01);
  EXPECT_TRUE(priors_from_frequencies({}).empty());
}

// A blank text yields neither a value nor an error. "-0" is accepted as negative zero while "-0.1"
// fails the sign check. Hex and thousands separators fail to parse at all.
TEST(ParseNumericTextTest, Table) {
  struct Case {
    const char* text;
    std::optional<double> value;
    const char* error;
  } cases[] = {
      {" 0.4 ", 0.4, nullptr},
      {"  ", std::nullopt, nullptr},
      {"1e3", 1000.0, nullptr},
      {"-0", -0.0, nullptr},
      {"abc", std::nullopt, "numeric prior/frequency value must parse as a number"},
      {"0x10", std::nullopt, "numeric prior/frequency value must parse as a number"},
      {"1,000", std::nullopt, "numeric prior/frequency value must parse as a number"},
      {"-0.1", std::nullopt, "numeric prior/frequency value must be a finite non-negative number"},
      {"inf", std::nullopt, "numeric prior/frequency value must be a finite non-negative number"},
      {"NaN", std::nullopt, "numeric prior/frequency value must be a finite non-negative number"},
  };
  for (const auto& c : cases) {
    auto r = parse_numeric_text(c.text);
    if (c.error) {
      ASSERT_FALSE(r) << c.text;
      EXPECT_EQ(r.error().message(), c.error);
    } else {
      ASSERT_TRUE(r) << c.text;
      EXPECT_EQ(*r, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace korrimel::catalog
