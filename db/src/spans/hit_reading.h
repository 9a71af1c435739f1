// How the words of a span hit meet its value: the folded name it was matched through, and whether
// the words write that name exactly, in the plural, word for word or in its order. The evidence
// table tells its rows apart by these, and the rules over a reconcile's hits read them, and the
// words alike (span_hit_rules.h, span_doubts.h). Pure.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "resolve/span_schema_words.h"

namespace korrimel::catalog {

// Two words at least this alike are one word mistyped: within one edit in five.
inline constexpr double TYPO_SIMILARITY = 0.8;

// The same word, or the same word mistyped; a number only as written.
bool same_word_typos_aside(std::string_view a, std::string_view b);

// The folded name the hit was matched through: the alias where one was matched, else the value.
std::string matched_name(const CatalogCandidate& candidate);

// A hit's value and the alias it was matched through, folded once for the several reads of one
// hit below (each also takes the hit alone and folds them itself).
struct FoldedNames {
  explicit FoldedNames(const CatalogCandidate& hit);
  std::string value;
  std::optional<std::string> alias;
  // matched_name: the alias where one was matched, else the value.
  std::string_view name() const { return alias ? std::string_view(*alias) : value; }
};

// The folded value, or the folded alias it was matched through, is the matched text.
bool names_exactly(const CatalogCandidate& candidate);
bool names_exactly(const CatalogCandidate& candidate, const FoldedNames& folded);

// The folded value, or the folded alias it was matched through, is the matched text with its last
// word made singular ('leases' for 'Lease', 'noise complaints' for 'Noise Complaint').
bool names_in_the_plural(const CatalogCandidate& candidate);
bool names_in_the_plural(const CatalogCandidate& candidate, const FoldedNames& folded);

// The words of the matched text are the words of the value (or of the alias it was matched
// through), one for one and in their order, typos aside: a number only as written, and a word
// that only starts another ('count', 'country') is not that word.
bool matches_word_for_word(const CatalogCandidate& candidate);
bool matches_word_for_word(const CatalogCandidate& candidate, const FoldedNames& folded);

// The folded words are the named words (folded too), one for one and in their order, articles
// and typos aside, by the test of matches_word_for_word.
bool writes_word_for_word(std::span<const std::string_view> words,
                          std::span<const std::string_view> named);

// The words of the matched text that are words of the value (or of the alias it was matched
// through) stand in the value's order: '2049 kelrapra kelsun' does not keep the order of
// 'Kelrapra Kelsun 2049'.
bool keeps_word_order(const CatalogCandidate& candidate);

// The words of one span stand over more words of the text than another's, all of those among
// them: 'witness 3 report' holds 'witness 3'. Words as the spans write them, in any order.
bool holds_span(std::span<const std::string_view> longer,
                std::span<const std::string_view> shorter);

// The hit names its span exactly or word for word. Such a hit ranks above every hit of a search
// over other words, and only such a hit keeps a confidence above the partial cap.
bool names_word_for_word(const CatalogCandidate& candidate);

// What the rules over the hits of a reconcile read of one hit, read once for all of them. The
// views point into the hit's matched text and the record's own `value`: the hits and the records
// stay where they are while the rules read them.
struct HitReading {
  std::string value;                          // folded
  std::string name;                           // matched_name
  std::vector<std::string_view> words;        // of the matched text
  std::vector<std::size_t> places;            // where those words stand among the text's words
  std::vector<std::string_view> value_words;  // the value's words without articles
  std::vector<std::string_view> name_words;   // the name's words without articles
  bool exact = false;                         // names_exactly
  bool plural = false;                        // names_in_the_plural
  bool word_for_word = false;                 // names_word_for_word
};

// The reading of each hit, in the hits' order, given the text's words.
std::vector<HitReading> read_hits(const std::vector<CatalogCandidate>& hits,
                                  std::span<const std::string_view> tokens);

// Of the ascending places of a run of `length` words, those from which it covers the `n` words at
// `at`: found by search, since a text can hold a run at thousands of places.
std::span<const std::size_t> places_covering(std::span<const std::size_t> places,
                                             std::size_t length, std::size_t at, std::size_t n);

// An ordinary English word in either number.
bool is_ordinary_word(std::string_view word);

// A schema word or a generic schema noun, either also with a plural ending cut.
bool is_schema_word(std::string_view word, const SpanSchemaWords& schema);

}  // namespace korrimel::catalog
