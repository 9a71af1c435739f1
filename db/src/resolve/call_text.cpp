#include "resolve/call_text.h"

#include <algorithm>
#include <utility>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"

namespace korrimel::catalog {
namespace {

bool has_ascii_digit(std::string_view text) {
  for (char c : text)
    if (core::is_ascii_digit(c)) return true;
  return false;
}

// The words joined with single spaces.
std::string joined(std::span<const std::string_view> words) {
  std::string text;
  for (const std::string_view word : words) text.append(text.empty() ? "" : " ").append(word);
  return text;
}

// A negation marker, word or phrase, is the whole run.
bool is_negation_marker(std::span<const std::string_view> run) {
  return !run.empty() && core::has_negation_marker(joined(run)) &&
         !core::has_negation_marker(joined(run.subspan(1))) &&
         !core::has_negation_marker(joined(run.first(run.size() - 1)));
}

// The words of a negation marker phrase, at most.
inline constexpr std::size_t LONGEST_NEGATION_MARKER = 3;

// A negation marker says that what it stands before is not genuine ('fake acme corp'); a value
// named elsewhere in the text is not ('missing copies at Excelsior'). So over the matched words
// and the marker that ends right before them, at some place they stand in the context; over the
// whole context where they stand nowhere in it, or are all of it.
bool negated_where_matched(const ContextText& whole, std::span<const std::string_view> matched) {
  if (!whole.negated) return false;
  const std::vector<std::size_t> places = whole.places(matched);
  if (places.empty() || matched.size() == whole.words.size()) return true;
  if (core::has_negation_marker(joined(matched))) return true;
  const std::span<const std::string_view> words = whole.words;
  return std::ranges::any_of(places, [&](std::size_t place) {
    for (std::size_t length = 1; length <= std::min(place, LONGEST_NEGATION_MARKER); ++length)
      if (is_negation_marker(words.subspan(place - length, length))) return true;
    return false;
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
      context_negated(whole.negated),
      context_mentions_code(whole.mentions_code) {
  matched_words = core::split_white_space(matched_folded);
  context_negated = negated_where_matched(whole, matched_words);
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
  const std::vector<std::size_t> places =
      whole.digit_groups.empty() && whole.qualifier_pairs.empty() ? std::vector<std::size_t>{}
                                                                  : whole.places(matched_words);
  const std::size_t n = whole.words.size();
  for (const std::size_t place : places) {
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

}  // namespace korrimel::catalog
