#include "spans/negated_spans.h"

#include <algorithm>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/negated_clause.h"

namespace korrimel::catalog {
namespace {

bool holds_marker(const CatalogCandidate& hit) {
  return has_denial(core::fold(hit.value())) ||
         (hit.scored.matched_alias && has_denial(core::fold(*hit.scored.matched_alias)));
}

}  // namespace

std::vector<std::size_t> negated_places(const ContextText& whole, std::string_view span) {
  std::vector<std::size_t> negated;
  if (!whole.negated || has_denial(span)) return negated;
  const std::vector<std::string_view> words = core::split_white_space(span);
  // A break among the span's own words ('salt and pepper diner', 'marlow, finch and co') is the
  // value's, as it was where the value was found negated: it splits no clause of its words.
  for (const std::size_t place : whole.places(words))
    if (negated_in_clause(whole.words, whole.clause_breaks, place, place + words.size()))
      negated.push_back(place);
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
