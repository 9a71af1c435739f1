// The spans of a text that write a value of an identifier column whole (runtime/identifier
// values): each such span names that value as itself, so it joins the search's hits with the
// evidence and the confidence cap of a value written as itself (SpanEvidence::AsItself), and the
// fitted confidence then measures it as it measures any hit (span_confidence.h). Only the exact
// key is looked up (the fold, with a word of letters and the digits after it one word: 'ISO 9001'
// is 'ISO9001'): an id with one character off, or written in a form the key does not join (its
// separators left out: '4471902' for '44-719-02'), names nothing. Pure.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/catalog.h"
#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "spans/span_words.h"
#include "spans/written_words.h"

namespace korrimel::catalog {

// The values of the identifier columns that pass the options' table, field and semantic-type
// filters, written by a run of the folded text's `words`, however many words the run has: a longest
// span a caller sets bounds the spans resolved, not the lookup, which costs a few lookups per word
// (as many as the longest id has words). One candidate per span text and value, where the text
// first writes it, in the order of the spans' first words, then the shorter span first.
std::vector<CatalogCandidate> identifier_span_hits(const Catalog& catalog,
                                                   std::span<const std::string_view> words,
                                                   const CatalogResolveOptions& options);

// Per token (the words of the folded text): a word that says what the number after it is, not a
// word of an id: a month ("mar 2024"), a time zone ("gmt 0800"), a unit of two letters or more
// ("lb 500"; one letter is as often a code's own), or a currency code ("usd 500"), in any case.
std::vector<bool> number_kind_words(std::span<const std::string_view> tokens);

// Per token: the written word it comes from, where that word is a path or an address written with
// slashes ("/api/v2/users/10"); none for the others, and for every token where the tokens cannot be
// traced to their written words.
std::vector<const WrittenWord*> path_words(std::size_t token_count, const WrittenWords& words);

// Removes the ids that a span writes only in a joined form, over a word that names no value where
// it stands (SpanWords::silent: a function word, a number written as a quantity, a year a date
// filter names) or that says what kind of number follows (number_kind_words), or within one
// path: "released in 2015", "top 10 customers", "patients over 70", "shipped in mar 2024", "a USD
// 500 refund" and "GET /api/users/10" name no 'IN2015', 'TOP10', 'OVER70', 'MAR2024', 'USD500' or
// 'USERS10'. An id the span writes as stored stays ("IN2015", "MAR2024", and "in 2015" for a
// stored 'IN 2015'), as a name holding such words does.
void drop_misread_joined_ids(std::vector<CatalogCandidate>& hits, const SpanWords& words);

}  // namespace korrimel::catalog
