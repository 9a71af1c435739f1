// The edit-distance and the trigram search over one list of texts held by a BK-tree and a trigram
// index alike (text i is node i and term i), done together: the trigram counts gathered for the
// similarity also name every text within the edit limit whenever the query is long enough for a
// count filter (`shared_trigram_floor`), so that the tree need not be walked. Reads both indexes
// only; any number of searches may run at once.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "index/bk_tree.h"
#include "index/query_keys.h"
#include "index/trigram.h"

namespace korrimel::core {

// The least number of byte trigrams (as `byte_trigrams` takes them) that every text within
// `max_edits` Levenshtein edits (over scalar values) of `query` shares with it, given the count
// of the query's own trigrams; 0 when no such floor above 0 holds or none can be proven (a query
// holding U+FFFD, which ill-formed bytes of a text also decode to, or a capital sigma, whose
// lowercase depends on its neighbours).
std::uint64_t shared_trigram_floor(std::string_view query, std::uint64_t query_trigram_count,
                                   std::uint64_t max_edits);

struct TextSearchHits {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> within_edits;  // as bk_tree_find gives
  std::vector<std::pair<std::uint32_t, double>> similar;              // as trigram_search gives
};

// The pairs of bk_tree_find(tree, query, max_edits) and of trigram_search(trigrams, query,
// min_similarity), each list in no defined order. When the two indexes hold different numbers of
// texts, both searches run apart.
TextSearchHits search_edits_and_trigrams(const BkTree& tree, const TrigramIndex& trigrams,
                                         std::string_view query, std::uint32_t max_edits,
                                         double min_similarity);
// The same for a query whose keys are made already.
TextSearchHits search_edits_and_trigrams(const BkTree& tree, const TrigramIndex& trigrams,
                                         const QueryKeys& query, std::uint32_t max_edits,
                                         double min_similarity);

}  // namespace korrimel::core
