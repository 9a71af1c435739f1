#include "aliases/generators/numeral_variants.h"

#include <algorithm>
#include <string>

#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/unicode.h"
#include "text/numerals.h"

namespace korrimel::catalog {
namespace {

// A letter, or a byte of a letter outside ASCII.
bool has_letter(std::string_view word) {
  return std::ranges::any_of(word, [](char c) {
    return core::is_ascii_alpha(c) || static_cast<unsigned char>(c) >= 0x80;
  });
}

// Some whitespace word of the value, its edges' punctuation aside, is the numeral in capitals.
bool written_in_capitals(std::string_view value, std::string_view roman) {
  std::string upper(roman);
  std::ranges::transform(upper, upper.begin(), core::ascii_upper);
  bool found = false;
  core::for_each_white_space_word(value, [&](std::string_view word) {
    while (!word.empty() && !core::is_ascii_alnum(word.front())) word.remove_prefix(1);
    while (!word.empty() && !core::is_ascii_alnum(word.back())) word.remove_suffix(1);
    found = found || word == upper;
  });
  return found;
}

}  // namespace

std::optional<std::string> other_numeral_form(std::string_view value,
                                              std::span<const std::string_view> words,
                                              std::size_t position) {
  if (position == 0 || position >= words.size()) return std::nullopt;
  const std::string_view before = words[position - 1];
  if (!has_letter(before) || core::canonical_qualifier(before)) return std::nullopt;
  const std::string_view word = words[position];
  const bool last = position + 1 == words.size();
  if (const unsigned roman = roman_number(word); roman > 0) {
    if ((word.size() == 1 && !last) || !written_in_capitals(value, word)) return std::nullopt;
    return std::to_string(roman);
  }
  const unsigned number = small_digits_number(word);
  if (number < 2) return std::nullopt;
  const std::string_view numeral = core::ROMAN_NUMERALS[number - 1];
  if (numeral.size() == 1 && !last) return std::nullopt;
  return std::string(numeral);
}

}  // namespace korrimel::catalog
