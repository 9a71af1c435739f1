#include "spans/negated_spans.h"

#include <algorithm>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/unicode.h"
#include "resolve/negated_clause.h"

namespace korrimel::catalog {
namespace {

bool holds_marker(const CatalogCandidate& hit) {
  return core::has_negation_marker(core::fold(hit.value())) ||
         (hit.scored.matched_alias &&
          core::has_negation_marker(core::fold(*hit.scored.matched_alias)));
}

}  // namespace

std::vector<std::size_t> negated_places(const ContextText& whole, std::string_view span) {
  std::vector<std::size_t> negated;
  if (!whole.negated || core::has_negation_marker(span)) return negated;
  const std::vector<std::string_view> words = core::split_white_space(span);
  const std::vector<bool>& breaks = whole.clause_breaks;
  for (const std::size_t place : whole.places(words)) {
    const std::size_t end = place + words.size();
    const bool one_clause =
        std::none_of(breaks.begin() + static_cast<std::ptrdiff_t>(place) + 1,
                     breaks.begin() + static_cast<std::ptrdiff_t>(end), [](bool b) { return b; });
    if (one_clause && negated_in_clause(whole.words, breaks, place, end)) negated.push_back(place);
  }
  return negated;
}

std::vector<bool> negated_words(const ContextText& whole, std::span<const std::string> spans) {
  std::vector<bool> negated(whole.words.size(), false);
  for (const std::string& span : spans) {
    const std::size_t count = core::split_white_space(span).size();
    for (const std::size_t place : negated_places(whole, span))
      std::fill_n(negated.begin() + static_cast<std::ptrdiff_t>(place), count, true);
  }
  return negated;
}

void drop_hits_on_negated_words(std::vector<CatalogCandidate>& hits, const SpanWords& words,
                                const std::vector<bool>& negated) {
  if (std::ranges::none_of(negated, [](bool n) { return n; })) return;
  std::erase_if(hits, [&](const CatalogCandidate& hit) {
    return !holds_marker(hit) && words.flagged_at_every_place(hit.matched_text, negated);
  });
}

}  // namespace korrimel::catalog
