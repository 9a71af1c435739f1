#include "spans/convincing_match.h"

#include <algorithm>

#include "korrimel/core/unicode.h"
#include "resolve/context_text.h"
#include "spans/hit_reading.h"

namespace korrimel::catalog {
namespace {

// The raw score over three or more words, in the value's order, that convinces without naming
// the value exactly: well above what words of two different values score together.
inline constexpr double CONVINCING_RAW_SCORE = 12.0;

}  // namespace

bool convinces(std::size_t word_count, const CatalogCandidate& candidate) {
  if (word_count < 2) return false;
  if (core::count_white_space_words(candidate.matched_text, 2) < 2) return false;
  if (names_exactly(candidate) || names_in_the_plural(candidate)) return true;
  if (candidate.scored.features.exact >= 1.0) return true;
  // A high score over words out of the value's order convinces of nothing: the words may belong
  // to two values ('2049 kelrapra kelsun' between 'Fenden Verber 2049' and 'Kelrapra Kelsun').
  return word_count != 2 && candidate.scored.raw_score >= CONVINCING_RAW_SCORE &&
         keeps_word_order(candidate);
}

void cover_convincing_matches(std::size_t word_count, const std::vector<CatalogCandidate>& ranked,
                              std::span<const std::string_view> tokens,
                              std::vector<std::size_t>& covered) {
  for (const CatalogCandidate& candidate : ranked) {
    if (!convinces(word_count, candidate)) continue;
    const std::vector<std::string_view> words = core::split_white_space(candidate.matched_text);
    for (const std::size_t place : places_of(tokens, words))
      for (std::size_t k = place; k < place + words.size(); ++k)
        covered[k] = std::max(covered[k], words.size());
  }
}

}  // namespace korrimel::catalog
