// A double moved by whole units in the last place, as std::nextafter moves it, without a call into
// the maths library: score bounds widen every candidate's bounds this way.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace korrimel::core::detail {

// std::nextafter(x, direction) for direction +infinity or -infinity, bit for bit.
inline double ulp_step(double x, double direction) {
  if (std::isnan(x) || x == direction) return x;
  const bool up = direction > x;
  if (x == 0.0) {
    const double least = std::numeric_limits<double>::denorm_min();
    return up ? least : -least;
  }
  // Away from zero is one more in the bit pattern, towards zero one less, on either sign.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  return std::bit_cast<double>((x > 0.0) == up ? bits + 1 : bits - 1);
}

// `x` moved `steps` units in the last place towards `direction`.
inline double ulp_steps(double x, double direction, int steps) {
  for (int i = 0; i < steps; ++i) x = ulp_step(x, direction);
  return x;
}

}  // namespace korrimel::core::detail
