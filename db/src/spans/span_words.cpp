/*
 * Builds one text's word table, then answers span queries from it. Each table is computed from the
 * tables before it: folded words, then written words, then decimals and codes, capitals, silent
 * flags, reach. Only flagged_at_every_place runs after construction, reading the tokens and any
 * one of these per-token flag tables.
 */
#include "spans/span_words.h"

#include <algorithm>
#include <utility>

#include "korrimel/core/unicode.h"

#include "spans/clitic_words.h"
#include "spans/function_word_spans.h"
#include "spans/quantity_numbers.h"

namespace korrimel::catalog {

SpanWords::SpanWords(std::string_view text)
    : whole_(text),
      written_(written_words(text, whole_.words)),
      decimals_(written_decimals(written_)),
      codes_(written_codes(written_)) {
  const std::span<const std::string_view> words = tokens();
  // Capitals come before silent_function_words, which reads them.
  capitals_ = tokens_in_capitals(text, words.size(), written_);
  silent_ = silent_function_words(words, capitals_);
  const std::vector<bool> quantities = quantity_numbers(words, written_);
  clitics_ = clitic_tokens(words, written_);
  // Widens silent_ with quantities and clitics; each of the three holds one flag per token.
  for (std::size_t i = 0; i < words.size(); ++i)
    silent_[i] = silent_[i] || quantities[i] || clitics_[i];
  // by_case is read by caseless_words before it is moved into ordinary_word_reach.
  std::vector<WordReach> by_case = reach_by_case(text, words, written_);
  caseless_ = caseless_words(by_case);
  joined_capitals_ = catalog::joined_capitals(text, words, written_);
  reach_ = ordinary_word_reach(words, std::move(by_case));
}

bool SpanWords::flagged_at_every_place(std::string_view span,
                                       const std::vector<bool>& flags) const {
  const std::vector<std::string_view> words = core::split_white_space(span);
  const std::vector<std::size_t> places = whole_.places(words);
  // False when the span stands nowhere. Otherwise every place needs a flag in its own window of
  // tokens: for span "new york" at places {3, 10} with only token 4 flagged, place 10's window
  // 10..11 has none, so false.
  return !places.empty() && std::ranges::all_of(places, [&](std::size_t place) {
    const auto first = flags.begin() + static_cast<std::ptrdiff_t>(place);
    return std::any_of(first, first + static_cast<std::ptrdiff_t>(words.size()),
                       [](bool flagged) { return flagged; });
  });
}

}  // namespace korrimel::catalog
