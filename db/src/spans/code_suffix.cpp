/*
 * Decides whether a bare number in a text stands for a coded catalog value, and how strongly the
 * words around it point at one field's value. code_suffix_context folds the text and the code,
 * splits the text into words and gathers the words near each occurrence of the code.
 * code_suffix_score first requires the stored value to look like a code whose last all-digit word
 * is the code. It then reads those context words against the field's table words, field words,
 * code words and ticker words, and picks a bonus from CODE_SUFFIX_WEIGHTS.
 */
#include "spans/code_suffix.h"

#include <algorithm>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/ranking_weights.h"
#include "spans/code_suffix_words.h"
#include "text/singular_form.h"

namespace korrimel::catalog {
namespace {

// The stored value looks like a code: a hyphen, an ASCII letter and an ASCII digit.
bool has_code_shape(std::string_view value) {
  // 'SKU-12345' sets all three flags; '12345' or 'SKU12345' leaves one unset and fails.
  bool hyphen = false, letter = false, digit = false;
  for (char c : value) {
    hyphen = hyphen || c == '-';
    letter = letter || core::is_ascii_alpha(c);
    digit = digit || core::is_ascii_digit(c);
  }
  return hyphen && letter && digit;
}

// The last number word of the folded value is the code, or, for a code of four or more
// characters, has its canonical digits ('001234' anchors '1234'). A number inside a code is no
// suffix of it: '2023' does not name 'INV-2023-2994'.
bool value_anchors_code(std::string_view code, std::string_view value_folded) {
  std::string_view last;
  core::for_each_white_space_word(value_folded, [&](std::string_view word) {
    if (std::ranges::all_of(word, core::is_ascii_digit)) last = word;
  });
  // No all-digit word in the folded value leaves `last` empty, so nothing anchors.
  if (last.empty()) return false;
  if (last == code) return true;
  const std::optional<std::string> code_digits =
      code.size() >= 4 ? core::canonical_digits(code) : std::nullopt;
  // A code of three characters such as '123' has no canonical digits here, so only an exact last
  // word matched it at the line above.
  if (!code_digits || core::scalar_count(last) < 4) return false;
  return core::canonical_digits(last) == code_digits;
}

// Equal, or one is the singular of the other.
bool words_match(std::string_view context_word, std::string_view name_word) {
  // Singular forms are tried in both directions, so a plural in the text matches a singular name
  // and a singular in the text matches a plural name.
  if (context_word == name_word) return true;
  if (const auto singular = singular_form(context_word); singular && *singular == name_word)
    return true;
  const auto singular = singular_form(name_word);
  return singular && *singular == context_word;
}

bool matches_some(std::string_view context_word, std::span<const std::string> name_words) {
  return std::ranges::any_of(
      name_words, [&](const std::string& name) { return words_match(context_word, name); });
}

}  // namespace

bool is_numeric_code(std::string_view text) {
  return text.size() >= 3 && std::ranges::all_of(text, core::is_ascii_digit);
}

std::vector<std::string_view> code_suffix_context_words(std::span<const std::string_view> words,
                                                        std::string_view folded_code) {
  std::vector<std::string_view> context;
  if (!is_numeric_code(folded_code)) return context;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] != folded_code) continue;
    // With the code at word 2, the window starts at word 0; at word 7, it starts at word 2.
    const std::size_t first = i >= 5 ? i - 5 : 0;
    // `words` holds the code at i, so it is not empty and size() - 1 cannot wrap.
    const std::size_t last = std::min(i + 3, words.size() - 1);
    for (std::size_t j = first; j <= last; ++j) {
      if (j == i || CODE_CONTEXT_STOPWORD_SET.contains(words[j])) continue;
      // The linear search keeps each word once, in order of first appearance.
      if (std::ranges::find(context, words[j]) == context.end()) context.push_back(words[j]);
    }
  }
  return context;
}

std::vector<std::string> code_suffix_context(std::string_view text, std::string_view code) {
  const std::string folded_code = core::fold(code);
  if (!is_numeric_code(folded_code)) return {};
  const std::string folded = core::fold(text);
  const std::vector<std::string_view> words = core::split_white_space(folded);
  std::vector<std::string> context;
  // Each view points into the local `folded`, so it is copied before that string is destroyed.
  for (std::string_view word : code_suffix_context_words(words, folded_code))
    context.emplace_back(word);
  return context;
}

std::optional<double> code_suffix_score(std::string_view code, std::string_view value,
                                        std::string_view value_folded,
                                        const CodeSuffixFieldNames& names,
                                        std::span<const std::string_view> context_words) {
  if (!has_code_shape(value) || !value_anchors_code(code, value_folded)) return std::nullopt;
  bool table_hit = false, field_hit = false, ticker_hit = false, kind_hit = false;
  for (std::string_view word : context_words) {
    const bool code_word = is_code_word(word);
    const bool ticker_word = is_ticker_word(word);
    table_hit = table_hit || matches_some(word, names.table_words);
    // A code word such as 'number' never counts as naming the field, even where the field's name
    // contains it.
    field_hit = field_hit || (!code_word && matches_some(word, names.field_words));
    // The word must itself be a ticker word that names the field. With field_key 'sku' and table
    // words {'product'}, the context ['product', 'sku'] sets ticker_hit and table_hit and returns
    // w.ticker + w.table.
    ticker_hit = ticker_hit || (ticker_word && (words_match(word, names.field_key) ||
                                                matches_some(word, names.field_words)));
    kind_hit = kind_hit || code_word || ticker_word;
  }
  const CodeSuffixWeights& w = CODE_SUFFIX_WEIGHTS;
  if (ticker_hit) return table_hit ? w.ticker + w.table : w.ticker;
  if (field_hit) {
    // Words of the field without any code or ticker word beside them give no bonus.
    if (!kind_hit) return std::nullopt;
    return table_hit ? w.field_and_kind + w.table : w.field_and_kind;
  }
  if (kind_hit && table_hit) return w.kind_and_table;
  return std::nullopt;
}

}  // namespace korrimel::catalog
