/*
 * Derives, once per context text, everything the resolution reads from it: fold, words,
 * article-free words and their tally, digit groups, qualifier pairs and code, negation and
 * upper-case flags. It then builds by_word_, the word positions sorted by word and then by place.
 * `places` uses this index to find where a run of words stands, starting from the run's rarest
 * word. `places_of` finds the same positions by a plain scan over every start.
 */
#include "resolve/context_text.h"

#include <algorithm>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/negated_clause.h"
#include "resolve/query_words.h"

namespace korrimel::catalog {

ContextText::ContextText(std::string_view context_text)
    : text(context_text),
      folded(core::fold(context_text)),
      words(core::split_white_space(folded)),
      article_free(article_free_tokens(folded)),
      article_free_tally(article_free) {
  digit_groups = catalog::digit_groups(folded);
  qualifier_pairs = core::qualifier_number_pairs(folded);
  has_code_parts = !core::alphanumeric_triples(folded).empty();
  negated = has_denial(folded);
  // Clause breaks are read from the unfolded text, split by the folded words, and only when a
  // denial was found.
  if (negated) clause_breaks = catalog::clause_breaks(text, words);
  mentions_code = mentions_code_word(text);
  upper_case_words = upper_case_tokens(text);
  by_word_.resize(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) by_word_[i] = i;
  // Ties are broken by position, so each word's places stay ascending and `found` comes out
  // ascending.
  std::ranges::sort(by_word_, [&](std::size_t a, std::size_t b) {
    return words[a] != words[b] ? words[a] < words[b] : a < b;
  });
}

std::vector<std::size_t> ContextText::places(std::span<const std::string_view> run) const {
  std::vector<std::size_t> found;
  // A run that is empty, or longer than the text, cannot stand in it.
  if (run.empty() || run.size() > words.size()) return found;
  const auto places_of_word = [&](std::string_view word) {
    return std::ranges::equal_range(by_word_, word, {}, [&](std::size_t i) { return words[i]; });
  };
  std::size_t anchor = 0;
  auto anchor_places = places_of_word(run[0]);
  // The anchor is the run word with the fewest places. For "new york", with "new" at 3 places and
  // "york" at 1, only the one start before "york" is checked. A word with no places empties the
  // anchor and ends the loop.
  for (std::size_t k = 1; k < run.size() && !anchor_places.empty(); ++k) {
    auto other = places_of_word(run[k]);
    if (other.size() < anchor_places.size()) {
      anchor = k;
      anchor_places = other;
    }
  }
  for (const std::size_t at : anchor_places) {
    // Skips any start that would fall before the first word or end past the last.
    if (at < anchor || at - anchor + run.size() > words.size()) continue;
    const std::size_t first = at - anchor;
    if (std::equal(run.begin(), run.end(), words.begin() + static_cast<std::ptrdiff_t>(first)))
      found.push_back(first);
  }
  return found;
}

std::vector<std::size_t> places_of(std::span<const std::string_view> words,
                                   std::span<const std::string_view> run) {
  std::vector<std::size_t> places;
  if (run.empty()) return places;
  // Writing the bound as i + size avoids the unsigned underflow of words.size() - run.size().
  for (std::size_t i = 0; i + run.size() <= words.size(); ++i)
    if (std::equal(run.begin(), run.end(), words.begin() + static_cast<std::ptrdiff_t>(i)))
      places.push_back(i);
  return places;
}

}  // namespace korrimel::catalog
