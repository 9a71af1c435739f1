// A number written right after a name ('ironvale 3'): the resolver may rank the value that is only
// the name ('Ironvale') above the longer value that opens with the name and that number ('Ironvale
// 3: Ash Road'), since the longer value leaves more words unmatched, and leave that value
// unsure. The span writes the number, so it names the longer value, and not the name the number
// would be left over from. Pure.
#pragma once

#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"

namespace korrimel::catalog {

// For a span of two or more words whose last word is a number, given its candidates: where some
// value opens with every word of the span (articles aside, folded, in order) and has more words,
// the values that are the span's words without the number are removed, and each value that opens
// with the span is at least as sure as a partial hit may be (span_evidence.h), whether the bare
// name was found or not. Other spans' candidates stay as they are.
void name_values_holding_the_number(std::string_view span,
                                    std::vector<CatalogCandidate>& candidates);

}  // namespace korrimel::catalog
