#include "text/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "korrimel/core/unicode.h"
#include "text/ascii_case.h"

namespace korrimel::catalog {
namespace {

// Where the digits of a syntactically valid number stand, so that a result from_chars reports as
// out of range can be told apart as overflow or underflow.
struct DecimalShape {
  // Decimal exponent of the first non-zero digit's place plus one: a value of 0.d... x
  // 10^magnitude.
  std::int64_t magnitude = 0;
  bool has_non_zero_digit = false;
};

// Checks the grammar of an unsigned decimal number (sign already removed) and describes it.
std::optional<DecimalShape> check_unsigned_decimal(std::string_view s) {
  std::size_t i = 0;
  std::size_t digits = 0;
  DecimalShape shape;
  std::int64_t integer_digits_after_first_non_zero = 0;
  std::int64_t leading_fraction_zeros = 0;
  while (i < s.size() && core::is_ascii_digit(s[i])) {
    if (s[i] != '0') shape.has_non_zero_digit = true;
    if (shape.has_non_zero_digit) ++integer_digits_after_first_non_zero;
    ++i;
    ++digits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && core::is_ascii_digit(s[i])) {
      if (!shape.has_non_zero_digit) {
        if (s[i] == '0')
          ++leading_fraction_zeros;
        else
          shape.has_non_zero_digit = true;
      }
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  std::int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::size_t exponent_start = i;
    // Saturate far beyond any double's range so that huge exponents cannot wrap.
    constexpr std::int64_t EXPONENT_CAP = std::int64_t{1} << 40;
    while (i < s.size() && core::is_ascii_digit(s[i])) {
      if (exponent < EXPONENT_CAP) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (i == exponent_start) return std::nullopt;
    if (negative) exponent = -exponent;
  }
  if (i != s.size()) return std::nullopt;
  shape.magnitude =
      exponent + (integer_digits_after_first_non_zero > 0 ? integer_digits_after_first_non_zero
                                                          : -leading_fraction_zeros);
  return shape;
}

}  // namespace

std::optional<double> parse_decimal(std::string_view text) {
  bool negative = false;
  std::string_view rest = text;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  const double sign = negative ? -1.0 : 1.0;
  if (equals_ignoring_ascii_case(rest, "inf") || equals_ignoring_ascii_case(rest, "infinity"))
    return sign * std::numeric_limits<double>::infinity();
  if (equals_ignoring_ascii_case(rest, "nan"))
    return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);

  auto shape = check_unsigned_decimal(rest);
  if (!shape) return std::nullopt;
  double value = 0.0;
  auto [end, error] =
      std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // A double's range spans decimal magnitudes of about -323 to 309, so the sign of the
    // magnitude separates the two ways out.
    value = shape->magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc() || end != rest.data() + rest.size()) {
    return std::nullopt;
  }
  return sign * value;
}

std::optional<double> parse_finite_decimal(std::string_view text) {
  auto value = parse_decimal(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace korrimel::catalog
