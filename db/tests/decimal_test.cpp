/*
 * Checks parse_decimal and parse_finite_decimal against tables of accepted and refused text.
 * Together the tests fix the grammar: an optional sign, digits with an optional point, an optional
 * exponent, or the words inf, infinity and nan in any case, with nothing before or after. A value
 * out of double range must round to infinity or to a signed zero rather than fail.
 * parse_finite_decimal keeps only finite results.
 */
#include "text/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace korrimel::catalog {
namespace {

// Each accepted form must give exactly the double that the same C++ literal gives, because
// EXPECT_EQ compares the values exactly. The 1e-310 case checks that a subnormal is kept and not
// flushed to zero.
TEST(ParseDecimalTest, ReadsTheDecimalForms) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"0", 0.0},
      {"7", 7.0},
      {"-7", -7.0},
      {"+7", 7.0},
      {"1.5", 1.5},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.5", -0.5},
      {"1e3", 1000.0},
      {"1E3", 1000.0},
      {"1e+3", 1000.0},
      {"2.5e-1", 0.25},
      {"007", 7.0},
      {"1234.50", 1234.5},
      {"0.1", 0.1},
      {"1e-310", 1e-310},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
  };
  for (const auto& c : cases) {
    auto value = parse_decimal(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

// Each entry must fail on its own. Refused inputs include surrounding spaces, thousands
// separators, underscores, hex forms, doubled signs, partial or padded infinity and nan words, a
// lone sign, point or exponent marker, a second point, and non-ASCII bytes.
TEST(ParseDecimalTest, RefusesEverythingElse) {
  const char* cases[] = {"",
                         "+",
                         "-",
                         ".",
                         "e3",
                         "1e",
                         "1e+",
                         "1.2.3",
                         " 1",
                         "1 ",
                         "1,000",
                         "0x1p3",
                         "0x10",
                         "++1",
                         "+-1",
                         "1_000",
                         "nan(1)",
                         "infinit",
                         "in",
                         "nanx",
                         "1f",
                         "--inf",
                         "1e3.5",
                         "\xC2\xA0"
                         "1",
                         "\xD9\xA1" /* Arabic-Indic one */};
  for (const char* text : cases) EXPECT_FALSE(parse_decimal(text).has_value()) << text;
}

TEST(ParseDecimalTest, InfinitiesAndNanInAnyCase) {
  for (const char* text : {"inf", "INF", "Infinity", "+iNfInItY"}) {
    auto value = parse_decimal(text);
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_EQ(*value, std::numeric_limits<double>::infinity()) << text;
  }
  EXPECT_EQ(*parse_decimal("-Inf"), -std::numeric_limits<double>::infinity());
  for (const char* text : {"nan", "NaN", "-NAN", "+nan"}) {
    auto value = parse_decimal(text);
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_TRUE(std::isnan(*value)) << text;
  }
}

// A result above the largest double reads as infinity, and one below the smallest subnormal reads
// as zero with the sign of the text. This holds even when the written exponent, such as
// 99999999999999999999, is too large for any integer type.
TEST(ParseDecimalTest, OverflowIsInfiniteAndUnderflowIsZero) {
  EXPECT_EQ(*parse_decimal("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(*parse_decimal("-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(*parse_decimal("1.7976931348623159e308"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(*parse_decimal("123456789e99999999999999999999"),
            std::numeric_limits<double>::infinity());
  EXPECT_EQ(*parse_decimal("1e-400"), 0.0);
  EXPECT_EQ(*parse_decimal("0.000001e-320"), 0.0);
  EXPECT_EQ(*parse_decimal("1e-99999999999999999999"), 0.0);
  auto negative_zero = parse_decimal("-1e-400");
  EXPECT_EQ(*negative_zero, 0.0);
  EXPECT_TRUE(std::signbit(*negative_zero));
  EXPECT_EQ(*parse_decimal("0e99999"), 0.0);
  // A long run of digits far past the range reads as overflow, not underflow.
  EXPECT_EQ(*parse_decimal(std::string(400, '9') + ".5"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(*parse_decimal("0." + std::string(400, '0') + "1"), 0.0);
}

// Overflow to infinity is refused here, while underflow to zero passes as a finite value.
TEST(ParseFiniteDecimalTest, KeepsOnlyFiniteValues) {
  EXPECT_EQ(*parse_finite_decimal("-2.5"), -2.5);
  EXPECT_FALSE(parse_finite_decimal("inf").has_value());
  EXPECT_FALSE(parse_finite_decimal("NaN").has_value());
  EXPECT_FALSE(parse_finite_decimal("1e400").has_value());
  EXPECT_EQ(*parse_finite_decimal("1e-400"), 0.0);
}

}  // namespace
}  // namespace korrimel::catalog
