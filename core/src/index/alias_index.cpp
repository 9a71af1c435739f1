/*
 * Fills and searches an AliasIndex. Each insert folds one alias and appends it to every part under
 * the same position. A search unions the positions that all parts report, maps them to (alias,
 * value id) hits, and then sorts and deduplicates those hits.
 */
#include "index/alias_index.h"

#include <algorithm>

#include "index/edit_and_trigram_search.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/qualifier.h"

namespace korrimel::core {

AliasIndex new_alias_index() { return AliasIndex{}; }

void insert_alias(AliasIndex& index, std::uint32_t value_id, std::string_view alias,
                  std::string_view folded_value) {
  std::string folded = fold(alias);
  // Returning before any part is touched keeps every part at one term per position.
  if (folded.empty()) return;
  const auto position = static_cast<std::uint32_t>(index.terms.size());
  append_term_id(index.exact, folded, position);
  bk_tree_insert(index.bk_tree, folded);
  trigram_insert(index.trigram, folded);
  // Such an alias still takes its position in the initialism part, as a bare term, so later
  // positions stay aligned.
  if (differ_only_in_number_forms(folded, folded_value)) {
    index.initialism.terms.push_back(folded);
  } else {
    insert_initialism_term(index.initialism, folded);
  }
  index.value_ids.push_back(value_id);
  index.terms.push_back(folded);
}

std::vector<AliasHit> search_alias_index(const AliasIndex& index, std::string_view query,
                                         std::uint32_t max_distance, double min_similarity) {
  // Builds the query's keys anew on each call.
  return search_alias_index(index, QueryKeys(query), max_distance, min_similarity);
}

std::vector<AliasHit> search_alias_index(const AliasIndex& index, const QueryKeys& query,
                                         std::uint32_t max_distance, double min_similarity) {
  std::vector<std::uint32_t> positions;
  collect_term_ids(index.exact, query.text, query.text_hash, positions);
  const TextSearchHits text_hits =
      search_edits_and_trigrams(index.bk_tree, index.trigram, query, max_distance, min_similarity);
  for (const auto& [id, distance] : text_hits.within_edits) positions.push_back(id);
  for (const auto& [id, similarity] : text_hits.similar) positions.push_back(id);
  const std::vector<std::uint32_t> initialism_ids =
      search_initialism_index(index.initialism, query);
  positions.insert(positions.end(), initialism_ids.begin(), initialism_ids.end());
  // Several parts often report the same position; removing repeats here keeps one hit per
  // position.
  sort_unique_ids(positions);

  // Positions past the stored lists can come only from a damaged snapshot; they are skipped.
  const std::size_t limit = std::min(index.terms.size(), index.value_ids.size());
  std::vector<AliasHit> hits;
  hits.reserve(positions.size());
  for (std::uint32_t position : positions) {
    if (position >= limit) continue;
    hits.push_back(AliasHit{std::string(index.terms[position]), index.value_ids[position]});
  }
  // Sorting on both keys puts equal pairs side by side. This lets unique also merge the same alias
  // filed twice for one value at different positions.
  std::stable_sort(hits.begin(), hits.end(), [](const AliasHit& x, const AliasHit& y) {
    if (x.value_id != y.value_id) return x.value_id < y.value_id;
    return x.alias < y.alias;
  });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  return hits;
}

}  // namespace korrimel::core
