// ulp_step against std::nextafter, which it stands in for: every kind of double, both ways, and
// several steps in a row across zero and into infinity.
#include "scoring/details/ulp_steps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace korrimel::core::detail {
namespace {

using Limits = std::numeric_limits<double>;

// A NaN is matched only as NaN, since its payload bits need not agree; every other value is
// compared bit for bit, so 0.0 and -0.0 count as different.
void expect_same_bits(double expected, double got, double x) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(got)) << x;
    return;
  }
  EXPECT_EQ(std::bit_cast<std::uint64_t>(expected), std::bit_cast<std::uint64_t>(got)) << x;
}

// Every case is stepped once toward each infinity: signed zeros, the smallest subnormals, the
// largest subnormal (min minus denorm_min), values next to one, the finite extremes, the
// infinities and NaN.
TEST(UlpStep, MovesAsNextafter) {
  const double cases[] = {0.0,
                          -0.0,
                          Limits::denorm_min(),
                          -Limits::denorm_min(),
                          Limits::min(),
                          -Limits::min(),
                          Limits::min() - Limits::denorm_min(),
                          1.0,
                          -1.0,
                          0.9999999999999998,
                          17.7,
                          -3.25,
                          Limits::max(),
                          -Limits::max(),
                          Limits::infinity(),
                          -Limits::infinity(),
                          Limits::quiet_NaN()};
  for (const double x : cases) {
    for (const double direction : {Limits::infinity(), -Limits::infinity()}) {
      expect_same_bits(std::nextafter(x, direction), ulp_step(x, direction), x);
    }
  }
}

// Four steps at once must land where four nextafter calls in a row do.
TEST(UlpSteps, SeveralStepsAsNextafter) {
  std::mt19937_64 rng(11);
  // Starts cycle through three kinds: multiples -4 to 4 of the smallest subnormal, so the steps
  // cross zero; values within about 1e-13 of one; and random sign and fraction bits with the
  // exponent field cleared, scaled by a power of two from 2^-1000 to 2^999.
  for (int i = 0; i < 2000; ++i) {
    // Near zero, near one, and anywhere among the finite doubles.
    const double x = i % 3 == 0   ? std::ldexp(double(int(rng() % 9) - 4), -1074)
                     : i % 3 == 1 ? 1.0 + double(int(rng() % 2001) - 1000) * 1e-16
                                  : std::bit_cast<double>(rng() & ~(std::uint64_t(0x7FF) << 52)) *
                                        std::ldexp(1.0, int(rng() % 2000) - 1000);
    for (const double direction : {Limits::infinity(), -Limits::infinity()}) {
      double expected = x;
      for (int step = 0; step < 4; ++step) expected = std::nextafter(expected, direction);
      expect_same_bits(expected, ulp_steps(x, direction, 4), x);
    }
  }
  // From the largest finite double the first step reaches infinity and the remaining three stay
  // there.
  expect_same_bits(Limits::infinity(), ulp_steps(Limits::max(), Limits::infinity(), 4),
                   Limits::max());
}

}  // namespace
}  // namespace korrimel::core::detail
