/*
 * Implements the cell tests and column typing. add_cell trims a cell, skips it when empty, and
 * bumps every counter whose test it passes. column_type_from_tally then picks the first type whose
 * counter equals the non-empty count.
 */
#include "source/column_types.h"

#include <algorithm>

#include "korrimel/core/unicode.h"
#include "text/ascii_case.h"
#include "text/decimal.h"

namespace korrimel::catalog {

namespace {

bool all_digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), core::is_ascii_digit);
}

bool digit_run(std::string_view s, std::size_t min_len, std::size_t max_len) {
  return s.size() >= min_len && s.size() <= max_len && all_digits(s);
}

// Splits at every separator; false when there are not exactly three parts.
bool split_three(std::string_view text, char separator, std::string_view (&parts)[3]) {
  std::size_t count = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    // Checked before a part is stored, so meeting a fourth part fails early ('1-2-3-4') without
    // writing past parts[2].
    if (count == 3) return false;
    parts[count++] =
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return count == 3;
}

}  // namespace

bool is_integer_cell(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() || !all_digits(digits)) return false;
  // Accumulate toward the negative side, whose range is one larger.
  std::int64_t value = 0;
  for (char c : digits) {
    const int d = c - '0';
    // value stays at or below zero; this check keeps value * 10 - d from going below INT64_MIN.
    if (value < (INT64_MIN + d) / 10) return false;
    value = value * 10 - d;
  }
  // A text whose magnitude is 9223372036854775808 lands exactly on INT64_MIN and fits only with a
  // minus sign; every smaller magnitude fits either way.
  return negative || value != INT64_MIN;
}

bool is_real_cell(std::string_view text) { return parse_finite_decimal(text).has_value(); }

bool is_boolean_cell(std::string_view text) {
  return std::any_of(BOOLEAN_CELL_WORDS.begin(), BOOLEAN_CELL_WORDS.end(),
                     [&](std::string_view word) { return equals_ignoring_ascii_case(text, word); });
}

bool is_ymd_digits(std::string_view text, char separator) {
  std::string_view parts[3];
  return split_three(text, separator, parts) && digit_run(parts[0], 4, 4) &&
         digit_run(parts[1], 1, 2) && digit_run(parts[2], 1, 2);
}

bool is_date_cell(std::string_view text) {
  // Eight digits pass with no check of their parts, so '99999999' counts as a date.
  if (text.size() == 8 && all_digits(text)) return true;
  if (is_ymd_digits(text, '-') || is_ymd_digits(text, '/')) return true;
  std::string_view parts[3];
  // Month/day/year uses '/' only; '1/2/2024' fails is_ymd_digits on its short first part and is
  // caught here.
  return split_three(text, '/', parts) && digit_run(parts[0], 1, 2) && digit_run(parts[1], 1, 2) &&
         digit_run(parts[2], 4, 4);
}

void ColumnTypeTally::add_cell(std::string_view cell) {
  const std::string_view t = core::trim_white_space(cell);
  if (t.empty()) return;
  ++non_empty;
  if (is_integer_cell(t)) ++integer;
  if (is_real_cell(t)) ++real;
  if (is_boolean_cell(t)) ++boolean;
  if (is_date_cell(t)) ++date;
}

std::string_view column_type_from_tally(const ColumnTypeTally& tally) {
  const std::uint64_t n = tally.non_empty;
  if (n == 0) return COLUMN_TYPE_TEXT;
  // The order matters because the tests overlap: a column holding only '0' and '1' passes boolean,
  // integer and real, and is typed BOOLEAN.
  if (tally.boolean == n) return COLUMN_TYPE_BOOLEAN;
  if (tally.date == n) return COLUMN_TYPE_DATE;
  if (tally.integer == n) return COLUMN_TYPE_INTEGER;
  if (tally.real == n) return COLUMN_TYPE_REAL;
  return COLUMN_TYPE_TEXT;
}

}  // namespace korrimel::catalog
