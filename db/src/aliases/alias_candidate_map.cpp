/*
 * Records folded alias candidates and drains them into generated aliases. `record` either inserts
 * a new entry or merges an offer into an existing one, and `keep_unambiguous` then moves every
 * non-ambiguous entry out and empties the map. `AliasCandidates` folds each offered alias and asks
 * the field for the variant's conflict flag before recording.
 */
#include "aliases/alias_candidate_map.h"

#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {

void AliasCandidateMap::record(std::string_view alias_fold, std::string_view value_fold,
                               std::string_view value, std::string alias, bool conflict,
                               std::uint64_t count) {
  // `lower_bound` serves both as the lookup and as the insert hint, so a new key costs one search.
  auto it = entries_.lower_bound(alias_fold);
  if (it == entries_.end() || it->first != alias_fold) {
    entries_.emplace_hint(it, std::string(alias_fold),
                          AliasCandidateEntry{std::string(value_fold), std::string(value),
                                              std::move(alias), count, conflict});
    return;
  }
  AliasCandidateEntry& entry = it->second;
  // A repeat offer from the same value fold only sums counts and keeps the first texts. For
  // example, counts 2 then 3 give 5.
  if (conflict || entry.value_fold != value_fold)
    entry.ambiguous = true;
  else
    entry.count = saturating_add(entry.count, count);
}

const AliasCandidateEntry* AliasCandidateMap::find(std::string_view alias_fold) const {
  auto it = entries_.find(alias_fold);
  return it == entries_.end() ? nullptr : &it->second;
}

namespace {

std::vector<GeneratedAlias> keep_unambiguous(
    std::map<std::string, AliasCandidateEntry, std::less<>>& entries, bool weighted) {
  std::vector<GeneratedAlias> kept;
  for (auto& [alias_fold, entry] : entries) {
    if (entry.ambiguous) continue;
    // An unweighted drain always gives 1, and a weighted entry with count 0 also gives 1.
    std::uint64_t count = weighted && entry.count > 0 ? entry.count : 1;
    kept.push_back({std::move(entry.value), std::move(entry.alias), count});
  }
  // The entries' strings were moved out above, so the map is cleared rather than left holding
  // moved-from texts.
  entries.clear();
  return kept;
}

}  // namespace

std::vector<GeneratedAlias> keep_unambiguous_alias(AliasCandidateMap&& map) {
  return keep_unambiguous(map.entries_, false);
}

std::vector<GeneratedAlias> keep_unambiguous_weighted_alias(AliasCandidateMap&& map) {
  return keep_unambiguous(map.entries_, true);
}

void AliasCandidates::offer(std::size_t value_index, std::string alias, std::uint64_t count) {
  std::string alias_fold = core::fold(alias);
  offer_folded(value_index, std::move(alias), alias_fold, count);
}

void AliasCandidates::offer_folded(std::size_t value_index, std::string alias,
                                   std::string_view alias_fold, std::uint64_t count) {
  const std::string& value_fold = field_.fold(value_index);
  // An alias folding to its own value names nothing new and is dropped.
  if (value_fold.empty() || alias_fold.empty() || alias_fold == value_fold) return;
  bool conflict = field_.conflicts(variant_, alias_fold, value_fold);
  map_.record(alias_fold, value_fold, field_.value(value_index).value, std::move(alias), conflict,
              count);
}

}  // namespace korrimel::catalog
