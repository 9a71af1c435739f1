#include "resolve/context_text.h"

#include <algorithm>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/query_words.h"

namespace korrimel::catalog {

ContextText::ContextText(std::string_view context_text)
    : text(context_text), folded(core::fold(context_text)) {
  words = core::split_white_space(folded);
  article_free = article_free_tokens(folded);
  digit_groups = catalog::digit_groups(folded);
  qualifier_pairs = core::qualifier_number_pairs(folded);
  has_code_parts = !core::alphanumeric_triples(folded).empty();
  negated = core::has_negation_marker(folded);
  mentions_code = mentions_code_word(text);
}

std::vector<std::size_t> places_of(std::span<const std::string_view> words,
                                   std::span<const std::string_view> run) {
  std::vector<std::size_t> places;
  if (run.empty()) return places;
  for (std::size_t i = 0; i + run.size() <= words.size(); ++i)
    if (std::equal(run.begin(), run.end(), words.begin() + static_cast<std::ptrdiff_t>(i)))
      places.push_back(i);
  return places;
}

}  // namespace korrimel::catalog
