#include "aliases/generators/numeral_variants.h"

#include <algorithm>
#include <string>

#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/unicode.h"
#include "text/numerals.h"

namespace korrimel::catalog {
namespace {

constexpr std::string_view ALNUM = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// A letter, or a byte of a letter outside ASCII.
bool has_letter(std::string_view word) {
  return std::ranges::any_of(word, [](char c) {
    return core::is_ascii_alpha(c) || static_cast<unsigned char>(c) >= 0x80;
  });
}

// A whitespace word with its edges' punctuation stripped.
std::string_view stripped(std::string_view word) {
  while (!word.empty() && !core::is_ascii_alnum(word.front())) word.remove_prefix(1);
  while (!word.empty() && !core::is_ascii_alnum(word.back())) word.remove_suffix(1);
  return word;
}

// Some whitespace word of the value, its edges' punctuation aside, is `form`.
bool written_as_word(std::string_view value, std::string_view form) {
  bool found = false;
  core::for_each_white_space_word(
      value, [&](std::string_view word) { found = found || stripped(word) == form; });
  return found;
}

// The value writes the digits `number` as a word of its own or joined to a word of a name
// ('Corvel-3'); joined to capitals alone ('QUA-14', 'A.3') they are a piece of a code.
bool written_in_a_name(std::string_view value, std::string_view number) {
  bool found = false;
  core::for_each_white_space_word(value, [&](std::string_view word) {
    word = stripped(word);
    if (found || word.empty()) return;
    if (word == number) {
      found = true;
      return;
    }
    if (!std::ranges::any_of(word, [](char c) { return c >= 'a' && c <= 'z'; })) return;
    for (std::size_t from = 0; from < word.size();) {
      const std::size_t end = std::min(word.size(), word.find_first_not_of(ALNUM, from));
      if (word.substr(from, end - from) == number) found = true;
      from = word.find_first_of(ALNUM, end);
    }
  });
  return found;
}

// Some whitespace word of the value is the numeral in capitals.
bool written_in_capitals(std::string_view value, std::string_view roman) {
  std::string upper(roman);
  std::ranges::transform(upper, upper.begin(), core::ascii_upper);
  return written_as_word(value, upper);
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
  if (number < 2 || !written_in_a_name(value, word)) return std::nullopt;
  const std::string_view numeral = core::ROMAN_NUMERALS[number - 1];
  if (numeral.size() == 1 && !last) return std::nullopt;
  return std::string(numeral);
}

}  // namespace korrimel::catalog
