// The one reader of decimal floating-point text shared by the cell, value and name tests.
#pragma once

#include <optional>
#include <string_view>

namespace korrimel::catalog {

// Reads the whole text as a decimal floating-point number: an optional '+' or '-', digits with an
// optional '.' (at least one digit before or after it), and an optional exponent ('e' or 'E', an
// optional sign, one or more digits); or, after the optional sign, "inf", "infinity" or "nan" in
// any letter case. Nothing else is accepted: no surrounding or inner white space, no hexadecimal,
// no digit separators, no "nan(...)" payloads. Locale-independent and correctly rounded; a value
// too large for a double gives a signed infinity and one too small gives a signed zero.
// Returns nothing when the text is not such a number.
std::optional<double> parse_decimal(std::string_view text);

// parse_decimal, and the value is finite (so "inf", "nan" and "1e400" do not count).
std::optional<double> parse_finite_decimal(std::string_view text);

}  // namespace korrimel::catalog
