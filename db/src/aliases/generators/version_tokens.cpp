/*
 * Recognizes version labels by character checks alone and trims the punctuation left around a name
 * once such a label is cut off. is_version_number strips bracket punctuation and then tries a 'v'
 * token and a run of digit groups on the text as written. Only after those does it lowercase an
 * ASCII copy to match ordinals and roman numerals against the two tables. The delimiter and
 * punctuation tests accept only code points below 0x80.
 */
#include "aliases/generators/version_tokens.h"

#include <cstddef>

#include "aliases/alias_words.h"
#include "korrimel/core/unicode.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

// These checks run at compile time, so a table entry failing is_checked_word_table stops the
// build.
static_assert(is_checked_word_table(VERSION_ROMAN_NUMERALS));
static_assert(is_checked_word_table(ORDINAL_SUFFIXES));

constexpr std::string_view BRACKET_PUNCTUATION = "(),.:;[]{}";
constexpr std::string_view ALIAS_DELIMITERS = " (,-/:;[{|";

constexpr bool is_version_separator(char c) { return c == '.' || c == '-' || c == '_'; }

bool all_ascii_digits(std::string_view text) {
  for (char c : text)
    if (!core::is_ascii_digit(c)) return false;
  return true;
}

bool is_separated_number(std::string_view text) {
  std::size_t pieces = 0;
  std::size_t start = 0;
  // Letting i reach text.size() treats the end as a final separator, so the last piece is checked
  // too; empty pieces from doubled or edge separators are skipped, so '1..2' counts two pieces.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !is_version_separator(text[i])) continue;
    std::string_view piece = text.substr(start, i - start);
    start = i + 1;
    if (piece.empty()) continue;
    // Example: '2020-21' gives pieces of four and two digits and passes; '12345' fails on a
    // five-digit piece, '1.2.3.4.5' on its fifth piece.
    if (++pieces > 4 || piece.size() > 4 || !all_ascii_digits(piece)) return false;
  }
  // A text of separators only, such as '..', yields no piece and is rejected.
  return pieces > 0;
}

bool is_ordinal(std::string_view lower) {
  // At least one digit must precede the suffix, so 'st' alone fails; '22nd' splits into '22' and
  // 'nd'.
  if (lower.size() < 3) return false;
  std::string_view suffix = lower.substr(lower.size() - 2);
  return is_one_of(suffix, ORDINAL_SUFFIXES) && all_ascii_digits(lower.substr(0, lower.size() - 2));
}

}  // namespace

bool is_bracket_punctuation_char(char32_t c) {
  // Casting only below 0x80 keeps a wider code point from truncating to a listed byte.
  return c < 0x80 && BRACKET_PUNCTUATION.find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_alias_delimiter_char(char32_t c) {
  return c < 0x80 && ALIAS_DELIMITERS.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string_view trim_bracket_punctuation(std::string_view text) {
  return alias_words::trim_edges(text, BRACKET_PUNCTUATION);
}

std::optional<std::string> trim_delimiters(std::string_view text) {
  std::string_view trimmed =
      core::trim_white_space(alias_words::trim_edges(text, ALIAS_DELIMITERS));
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

bool is_version_token(std::string_view text) {
  std::string_view t = trim_bracket_punctuation(text);
  // 'v' alone or 'version' fails here, since the second character must be a digit.
  if (t.size() < 2 || (t[0] != 'v' && t[0] != 'V') || !core::is_ascii_digit(t[1])) return false;
  for (char c : t.substr(1))
    if (!core::is_ascii_digit(c) && !is_version_separator(c)) return false;
  return true;
}

bool is_version_number(std::string_view text) {
  std::string_view t = trim_bracket_punctuation(text);
  if (t.empty()) return false;
  if (is_version_token(t) || is_separated_number(t)) return true;
  std::string lower(t);
  for (char& c : lower) c = core::ascii_lower(c);
  return is_ordinal(lower) || is_one_of(std::string_view(lower), VERSION_ROMAN_NUMERALS);
}

}  // namespace korrimel::catalog
