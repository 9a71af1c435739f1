// The convincing matches of a span search: a candidate found on a span of several words that it
// plainly names. Once one is found, the search tries no shorter span inside its words, so those
// cannot crowd it out; the other words of the text are still searched, and a longer span over
// its words still finds a value it names exactly. Pure.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"

namespace korrimel::catalog {

// After a group of spans of `word_count` words has been ranked: the candidate was matched on a
// span of several words that it equals (its value or its alias, either also with the span's last
// word in the plural, or its exact feature) or, after a group of three or more words, with a raw
// score of 12 or more.
bool convinces(std::size_t word_count, const CatalogCandidate& candidate);

// Marks the words of every convincing match of the ranked list, at every place its span stands
// among the tokens, with the word count of the longest match over each (0 where none is).
void cover_convincing_matches(std::size_t word_count, const std::vector<CatalogCandidate>& ranked,
                              std::span<const std::string_view> tokens,
                              std::vector<std::size_t>& covered);

}  // namespace korrimel::catalog
