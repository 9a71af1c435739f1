// One number in a name written two ways: a Roman numeral and digits ('iii' and '3'). Folded
// words, compared byte for byte. Pure.
#pragma once

#include <algorithm>
#include <string_view>

#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

// The number, from 1 to 20, a folded Roman numeral writes, else 0.
constexpr unsigned roman_number(std::string_view word) {
  const auto found = std::ranges::find(core::ROMAN_NUMERALS, word);
  return found == core::ROMAN_NUMERALS.end()
             ? 0
             : static_cast<unsigned>(found - core::ROMAN_NUMERALS.begin()) + 1;
}

// The number, from 1 to 20, a word of digits without a leading zero writes, else 0.
constexpr unsigned small_digits_number(std::string_view word) {
  if (word.empty() || word.size() > 2 || word.front() == '0' ||
      !std::ranges::all_of(word, core::is_ascii_digit))
    return 0;
  const unsigned number = word.size() == 1 ? unsigned(word[0] - '0')
                                           : unsigned(word[0] - '0') * 10 + unsigned(word[1] - '0');
  return number <= core::ROMAN_NUMERALS.size() ? number : 0;
}

// One word is a Roman numeral and the other the same number in digits.
constexpr bool same_number_written_otherwise(std::string_view a, std::string_view b) {
  const unsigned roman_a = roman_number(a), roman_b = roman_number(b);
  return (roman_a > 0 && roman_a == small_digits_number(b)) ||
         (roman_b > 0 && roman_b == small_digits_number(a));
}

}  // namespace korrimel::catalog
