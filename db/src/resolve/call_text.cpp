#include "resolve/call_text.h"

#include <algorithm>
#include <utility>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/negated_clause.h"
#include "text/joined_words.h"

namespace korrimel::catalog {
namespace {

bool has_ascii_digit(std::string_view text) {
  for (char c : text)
    if (core::is_ascii_digit(c)) return true;
  return false;
}

// A negation marker says that what it negates within its clause is not genuine ('fake acme
// corp', 'acme corp is not a real company'); a value named elsewhere in the text is not
// ('missing copies at Wexley'). So over the matched words and their clause, at some place they
// stand in the context (negated_clause.h); over the whole context where they stand nowhere in it,
// or are all of it.
bool negated_where_matched(const ContextText& whole, std::span<const std::string_view> matched,
                           std::span<const std::size_t> places) {
  if (!whole.negated) return false;
  if (places.empty() || matched.size() == whole.words.size()) return true;
  if (has_denial(joined_words(matched))) return true;
  return std::ranges::any_of(places, [&](std::size_t place) {
    return negated_in_clause(whole.words, whole.clause_breaks, place, place + matched.size());
  });
}

}  // namespace

CallText::Window::Window(std::string words)
    : folded(std::move(words)),
      digit_groups(catalog::digit_groups(folded)),
      qualifier_pairs(core::qualifier_number_pairs(folded)),
      has_code_parts(!core::alphanumeric_triples(folded).empty()) {}

CallText::CallText(std::string_view matched_text, std::string_view context_text)
    : CallText(matched_text, std::make_unique<const ContextText>(context_text)) {}

CallText::CallText(std::string_view matched_text, const ContextText& shared)
    : CallText(matched_text, shared, nullptr) {}

CallText::CallText(std::string_view matched_text, std::unique_ptr<const ContextText>&& owned)
    : CallText(matched_text, *owned, std::move(owned)) {}

CallText::CallText(std::string_view matched_text, const ContextText& whole,
                   std::unique_ptr<const ContextText>&& owned)
    : owned_context_(std::move(owned)),
      whole_context(whole),
      matched(matched_text),
      context(whole.text),
      matched_folded(core::fold(matched_text)),
      context_folded(whole.folded),
      context_words(whole.words),
      context_article_free(whole.article_free),
      context_digit_groups(whole.digit_groups),
      context_qualifier_pairs(whole.qualifier_pairs),
      context_has_code_parts(whole.has_code_parts),
      context_mentions_code(whole.mentions_code) {
  matched_words = core::split_white_space(matched_folded);
  // Without a number or a negation marker in the whole context nothing reads the places.
  if (whole.negated || !whole.digit_groups.empty() || !whole.qualifier_pairs.empty())
    matched_places_ = whole.places(matched_words);
  context_negated = negated_where_matched(whole, matched_words, matched_places_);
  matched_article_free = article_free_tokens(matched_folded);
  matched_significant = significant_tokens(matched_folded);
  matched_digit_groups = digit_groups(matched_folded);
  matched_qualifier_pairs = core::qualifier_number_pairs(matched_folded);
  core::for_each_white_space_word(matched, [&](std::string_view) { ++matched_raw_word_count; });
  if (matched_words.size() == 1 || matched_words.size() == 2) {
    std::size_t joined_chars = 0;
    for (std::string_view word : matched_words) joined_chars += core::scalar_count(word);
    matched_is_short = has_ascii_digit(matched_folded) || joined_chars < 6;
  }
  matched_has_digit = has_ascii_digit(matched_folded);
  // Without a number in the whole context no window can hold one.
  const std::size_t n = whole.words.size();
  const bool has_numbers = !whole.digit_groups.empty() || !whole.qualifier_pairs.empty();
  for (const std::size_t place : has_numbers ? std::span<const std::size_t>(matched_places_)
                                             : std::span<const std::size_t>()) {
    const std::size_t first = place == 0 ? 0 : place - 1;
    const std::size_t end = std::min(n, place + matched_words.size() + 1);
    if (first == 0 && end == n) {
      windows_.clear();
      break;
    }
    std::string words;
    for (std::size_t i = first; i < end; ++i) {
      if (i > first) words += ' ';
      words += whole.words[i];
    }
    windows_.emplace_back(std::move(words));
  }
  if (windows_.empty()) {
    number_contexts.push_back(
        {whole.folded, whole.digit_groups, whole.qualifier_pairs, whole.has_code_parts});
    return;
  }
  for (const Window& window : windows_)
    number_contexts.push_back(
        {window.folded, window.digit_groups, window.qualifier_pairs, window.has_code_parts});
}

bool CallText::negated_through(std::span<const std::string_view> value_words,
                               std::size_t reach) const {
  if (context_negated) return true;
  if (!whole_context.negated) return false;
  std::vector<std::string_view> sorted(value_words.begin(), value_words.end());
  std::ranges::sort(sorted);
  const std::span<const std::string_view> words = whole_context.words;
  const auto of_value = [&](std::size_t i) { return std::ranges::binary_search(sorted, words[i]); };
  // Each run of the value's words that the matched text holds a word of, as far as the value's
  // words run on either side, no longer than `reach`: the matched text may hold other words
  // too ('brindlewood corp is' of 'Brindlewood Corp').
  const std::size_t n = words.size();
  return std::ranges::any_of(matched_places_, [&](std::size_t place) {
    const std::size_t end = std::min(n, place + matched_words.size());
    for (std::size_t i = place; i < end; ++i) {
      if (!of_value(i)) continue;
      std::size_t first = i, last = i + 1;
      while (first > 0 && of_value(first - 1)) --first;
      while (last < n && of_value(last)) ++last;
      if (last - first <= reach &&
          negated_in_clause(words, whole_context.clause_breaks, first, last))
        return true;
      i = last - 1;
    }
    return false;
  });
}

}  // namespace korrimel::catalog
