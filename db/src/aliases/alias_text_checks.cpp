/*
 * Splits alias cells into distinct names and screens derived texts before the generators offer
 * them as aliases. Both screens fold the text first and then reject it when it is too short, has
 * no letter, or reads as a boolean, a number or a date. After that they require one word that is
 * not filler. is_usable_alias_text counts qualifier words as filler and needs four alphanumerics.
 * is_telling_alias_part treats only generic words as filler, takes its alphanumeric minimum from
 * the caller and also needs two characters.
 */
#include "aliases/alias_text_checks.h"

#include <unordered_set>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/generic_words.h"
#include "profile/value_kinds.h"
#include "profile/value_word_lists.h"

namespace korrimel::catalog {
namespace {

constexpr bool is_cell_separator(char c) { return c == '\n' || c == '\r' || c == ';' || c == '|'; }

}  // namespace

std::size_t count_alphanumeric_chars(std::string_view text, std::size_t limit) {
  std::size_t count = 0;
  // The loop has no increment because next_scalar moves i past one whole UTF-8 scalar. Stopping
  // once count reaches limit means an "at least N" test reads at most N characters.
  for (std::size_t i = 0; i < text.size() && count < limit;)
    if (core::is_alphanumeric(core::next_scalar(text, i))) ++count;
  return count;
}

std::vector<std::string> split_multi_value(std::string_view cell) {
  std::string_view trimmed = core::trim_white_space(cell);
  if (trimmed.empty()) return {};

  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // i runs one past the end so that the last piece, which has no separator after it, is flushed
  // when i equals the size; for "a; b" pieces close at i=1 ("a") and i=4 ("b").
  for (std::size_t i = 0; i <= trimmed.size(); ++i) {
    if (i < trimmed.size() && !is_cell_separator(trimmed[i])) continue;
    std::string_view piece = core::trim_white_space(trimmed.substr(start, i - start));
    if (!piece.empty()) pieces.push_back(piece);
    start = i + 1;
  }
  // Only a cell made of separators and white space leaves no pieces; it is then kept whole, so
  // ";;" gives the single name ";;".
  if (pieces.empty()) pieces.push_back(trimmed);

  std::vector<std::string> names;
  std::unordered_set<std::string> seen_folds;
  for (std::string_view piece : pieces)
    if (seen_folds.insert(core::fold(piece)).second) names.emplace_back(piece);
  return names;
}

bool is_usable_alias_text(std::string_view text) {
  std::string folded = core::fold(text);
  // A limit of 4 is enough to decide the four-alphanumeric threshold without counting the rest.
  if (folded.empty() || count_alphanumeric_chars(folded, 4) < 4) return false;
  if (!has_alphabetic_char(folded)) return false;
  // These three checks take the unfolded text, unlike the checks around them.
  if (is_boolean_like(text) || is_numeric_like(text) || is_temporal_like(text)) return false;
  bool has_telling_word = false;
  core::for_each_white_space_word(folded, [&](std::string_view word) {
    has_telling_word = has_telling_word ||
                       (!is_generic_or_qualifier_word(word) && !is_numeric_or_roman_token(word));
  });
  return has_telling_word;
}

}  // namespace korrimel::catalog

namespace korrimel::catalog {

bool is_telling_alias_part(std::string_view text, std::string_view folded,
                           std::size_t min_alphanumerics) {
  // scalar_count counts characters, not bytes, so a single multi-byte letter still fails.
  if (core::scalar_count(folded) < 2) return false;
  if (count_alphanumeric_chars(folded, min_alphanumerics) < min_alphanumerics) return false;
  if (!has_alphabetic_char(folded)) return false;
  if (is_boolean_like(text) || is_numeric_like(text) || is_temporal_like(text)) return false;
  bool has_telling_word = false;
  core::for_each_white_space_word(folded, [&](std::string_view word) {
    has_telling_word =
        has_telling_word || (!is_generic_word(word) && !is_numeric_or_roman_token(word));
  });
  return has_telling_word;
}

}  // namespace korrimel::catalog
