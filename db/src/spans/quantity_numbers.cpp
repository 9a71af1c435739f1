/*
 * Flags the tokens of numbers written as quantities by walking the written words. number_form
 * reads each word's own shape, and then the tokens before it and the written word after it decide
 * whether its context makes it a quantity. Flags reach the tokens through each written word's
 * first_token and token_count, so a written word that folds to several tokens is flagged whole.
 */
#include "spans/quantity_numbers.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "korrimel/core/unicode.h"
#include "spans/quantity_words.h"
#include "spans/written_words.h"
#include "text/ascii_case.h"
#include "text/currency_codes.h"

namespace korrimel::catalog {
namespace {

enum class NumberForm { None, Plain, WithUnit };

bool is_edge_punctuation(char c) {
  return c == '(' || c == ')' || c == '[' || c == ']' || c == '"' || c == '\'' || c == '.' ||
         c == ',' || c == ';' || c == ':' || c == '!' || c == '?';
}

// A written word that is a number: digits, with '.' or ',' between them ('2.5', '1,000'), inside
// brackets, quotes or closing punctuation. With a currency sign before it or a unit joined after
// it ('$5', '10%', '100k') it is a quantity by its form alone.
NumberForm number_form(std::string_view word) {
  // Opening brackets and quotes are dropped but '.' is not, so '.5' starts with no digit and reads
  // as no number.
  while (!word.empty() && is_edge_punctuation(word.front()) && word.front() != '.')
    word.remove_prefix(1);
  const std::string_view unsigned_word = without_currency_sign(word);
  const bool currency = unsigned_word.size() != word.size();
  word = unsigned_word;
  std::size_t end = 0;
  // A '.' or ',' counts only between digits: in '1,000.' the scan stops at 5 and leaves the final
  // '.' as trailing punctuation, and in '2.' it stops at 1.
  while (end < word.size() && (core::is_ascii_digit(word[end]) ||
                               (end > 0 && (word[end] == '.' || word[end] == ',') &&
                                end + 1 < word.size() && core::is_ascii_digit(word[end + 1]))))
    ++end;
  if (end == 0) return NumberForm::None;
  std::string_view unit = word.substr(end);
  while (!unit.empty() && is_edge_punctuation(unit.back())) unit.remove_suffix(1);
  // A bare number is Plain, but a currency sign before it makes it a quantity by itself: '$5'
  // gives WithUnit.
  if (unit.empty()) return currency ? NumberForm::WithUnit : NumberForm::Plain;
  // Any other tail must be a known joined unit, compared in lower case: '100K' reads the unit 'k'
  // and is WithUnit, while '5abc' is no number at all.
  return QUANTITY_UNIT_SUFFIX_SET.contains(ascii_lowered(unit)) ? NumberForm::WithUnit
                                                                : NumberForm::None;
}

}  // namespace

bool is_filter_year(std::string_view token) {
  unsigned year = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), year);
  // All four characters must parse with nothing left over: '2019' passes, '20190' fails on size,
  // and '19a9' stops early.
  return token.size() == 4 && error == std::errc() && end == token.data() + token.size() &&
         year >= FIRST_FILTER_YEAR && year <= LAST_FILTER_YEAR;
}

std::vector<bool> quantity_numbers(std::span<const std::string_view> tokens,
                                   const WrittenWords& words) {
  std::vector<bool> quantity(tokens.size(), false);
  // A text of one token is taken as it stands, and without written words no number form can be
  // read, so nothing is flagged.
  if (tokens.size() < 2 || !words) return quantity;
  for (std::size_t i = 0; i < words->size(); ++i) {
    const WrittenWord& word = (*words)[i];
    const NumberForm form = number_form(word.text);
    if (form == NumberForm::None || word.token_count == 0) continue;
    const std::size_t first = word.first_token;
    // A year lead needs a plain one-token number in the filter range: 'since 2019' is flagged,
    // 'since 50' is not, and 'over 50' is flagged by its own lead word.
    const bool led =
        (first >= 1 && QUANTITY_LEAD_WORD_SET.contains(tokens[first - 1])) ||
        (first >= 1 && word.token_count == 1 && form == NumberForm::Plain &&
         YEAR_LEAD_WORD_SET.contains(tokens[first - 1]) && is_filter_year(tokens[first])) ||
        (first >= 2 && QUANTITY_LEAD_PAIR_SET.contains(std::string(tokens[first - 2]) + " " +
                                                       std::string(tokens[first - 1])));
    bool unit_after = false, unit_word = false;
    // Only the next written word is read, and it must be a single token; '%' is checked on its
    // written text because folding drops it.
    if (i + 1 < words->size()) {
      const WrittenWord& next = (*words)[i + 1];
      const bool one_token = next.token_count == 1;
      unit_word = one_token && QUANTITY_UNIT_WORD_SET.contains(tokens[next.first_token]);
      unit_after = next.text.starts_with('%') || unit_word ||
                   (one_token && QUANTITY_COUNTED_NOUN_SET.contains(tokens[next.first_token]));
    }
    // Any one of the three reasons flags the number; a counted noun after it stays unflagged, so
    // '3 seats' flags only '3'.
    if (form == NumberForm::WithUnit || led || unit_after)
      std::fill_n(quantity.begin() + static_cast<std::ptrdiff_t>(first), word.token_count, true);
    // The unit of a quantity is no value either: 'GB' in "100 GB" is no country code.
    if (unit_word) quantity[(*words)[i + 1].first_token] = true;
  }
  return quantity;
}

}  // namespace korrimel::catalog
