// PhoneticIndex: finds the stored texts that have a word sounding like a query word, by Double
// Metaphone (primary and alternate) or Soundex code. Filled while its owner is built, read-only
// afterwards; searches keep their state in locals, so concurrent searches are safe.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "index/query_keys.h"
#include "index/term_id_map.h"
#include "index/term_texts.h"

namespace korrimel::core {

struct PhoneticIndex {
  TermIdMap metaphone_primary;    // primary code -> term ids, one per word having it
  TermIdMap metaphone_alternate;  // alternate code (when it differs from the primary) -> term ids
  TermIdMap soundex;              // Soundex code -> term ids
  TermTexts terms;                // a text's position is its term id
};

PhoneticIndex new_phonetic_index();

// Stores the text and files its id under the codes of each of its words; returns the new id.
// A word without ASCII letters has empty codes and is filed nowhere.
std::uint32_t insert_phonetic_term(PhoneticIndex& index, std::string_view text);

// insert_phonetic_term without storing the text: files `id` under the codes of `text`, for an
// owner that gives the index its list of texts afterwards (one list shared by several indexes).
void file_phonetic_term(PhoneticIndex& index, std::uint32_t id, std::string_view text);

// Hands every id list filed under a code of a query word to `visit`, as search_phonetic_index
// gathers them, unsorted and possibly overlapping: for callers that merge ids into sets of their
// own and need not pay for sorting a large union.
void visit_phonetic_postings(const PhoneticIndex& index, std::string_view query,
                             const std::function<void(TermIdMap::Ids)>& visit);
// The same with the query's word codes made already.
void visit_phonetic_postings(const PhoneticIndex& index, const QueryKeys& query,
                             const std::function<void(TermIdMap::Ids)>& visit);

// Ids whose words share a code with a query word, ascending and distinct: either Double Metaphone
// code of the query looked up in both metaphone maps, and its Soundex code.
std::vector<std::uint32_t> search_phonetic_index(const PhoneticIndex& index,
                                                 std::string_view query);

}  // namespace korrimel::core
