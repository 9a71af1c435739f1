// A number written right after a name ('ironvale 3'): the resolver may rank the value that is only
// the name ('Ironvale') above the longer value that opens with the name and that number ('Ironvale
// 3: Ash Road'), since the longer value leaves more words unmatched, and leave that value
// unsure. The span writes the number, so it names the longer value, and not the name the number
// would be left over from.
//
// A decimal is no such number: folding makes "Velmor 4.2" the words 'velmor 4 2', whose 'velmor 4'
// would name a stored 'Velmor 4' word for word. A piece of a decimal names no value that does not
// write the whole decimal, and a name written right before a decimal that the catalog would read
// as the number of a stored model is only the brand of a model the catalog lacks. Pure.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "spans/hit_reading.h"
#include "spans/written_words.h"

namespace korrimel::catalog {

// For a span of two or more words whose last word is a number, given its candidates: where some
// value opens with every word of the span (articles aside, folded, in order) and has more words,
// the values that are the span's words without the number are removed, and each value that opens
// with the span is at least as sure as a partial hit may be (span_evidence.h), whether the bare
// name was found or not. Other spans' candidates stay as they are.
void name_values_holding_the_number(std::string_view span,
                                    std::vector<CatalogCandidate>& candidates);

// The tokens [first, end) that one written decimal folds to: digits, a dot and digits ("7.1",
// "3.50"), or a version of more dotted parts of up to three digits after the first ("7.1.2"; not
// a date, "12.03.2024"), inside brackets, quotes or closing punctuation, perhaps after a currency
// sign.
struct WrittenDecimal {
  std::size_t first = 0;
  std::size_t end = 0;
};

// The folded value holds the decimal's tokens (or some of them) as a run of its words.
bool holds_decimal(std::string_view value_folded, std::span<const std::string_view> decimal);

// The codes the text writes as one word, in order: runs of capitals and digits, holding a letter
// and a digit, joined by hyphens, full stops or slashes ("TK-5173", "2031FA.GEOL12.003"), each
// the run of tokens it folds to; none when its tokens cannot be traced to its written words.
std::vector<WrittenDecimal> written_codes(const WrittenWords& words);

// The written decimals of the text, in order; none when its tokens cannot be traced to its
// written words.
std::vector<WrittenDecimal> written_decimals(const WrittenWords& words);

// Removes the hits whose matched text holds, at every place it stands in the tokens, a token of a
// written decimal whose tokens the value (folded) does not hold in a run: 'Velmor 4' is not named
// by 'velmor 4' of "Velmor 4.2", nor the number '2' by its '2'; a stored 'Velmor 4.2' is. Sets
// `numbering[d]` (one flag per decimal, grown to their number) where a hit so removed read words
// before decimal d and the part of it they run into as a value writes them, a numbered name
// ('velmor 4' for 'Velmor 4'; not 'lindra 4' for 'Lindra').
void drop_pieces_of_decimals(std::vector<CatalogCandidate>& hits,
                             std::span<const std::string_view> tokens,
                             std::span<const WrittenDecimal> decimals,
                             std::vector<bool>& numbering);

}  // namespace korrimel::catalog
