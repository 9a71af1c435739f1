// The shared ambiguity rule of the alias generators: a derived name is kept only when it points
// at exactly one value of the field.
//
// AliasCandidateMap is the map from folded alias to the first value and alias text that offered
// it, with a flag set once any conflict is seen. AliasCandidates runs one generator call over a
// field: it folds every offered alias, skips one that folds to nothing or to its own value, asks
// the field's SampledFolds for the conflict flag of the generator's variant and records the
// candidate. Generators with their own conflict tests record into an AliasCandidateMap directly.
//
// Both are owned by one generator call on one thread; the filters consume them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"

namespace korrimel::catalog {

struct AliasCandidateEntry {
  std::string value_fold;   // the fold of the value that first offered the folded alias
  std::string value;        // that value's text as sampled
  std::string alias;        // the alias text that value offered first
  std::uint64_t count = 0;  // summed counts of the offers from values of that fold (saturating)
  bool ambiguous = false;   // once set, never cleared
};

class AliasCandidateMap {
 public:
  // Records one candidate whose fold alias_fold is not empty. A new folded alias gets an entry
  // that is ambiguous when `conflict` is set. For a known one, the entry becomes ambiguous when
  // `conflict` is set or it was made by a value of another fold; otherwise `count` is added to
  // it and its texts stay.
  void record(std::string_view alias_fold, std::string_view value_fold, std::string_view value,
              std::string alias, bool conflict, std::uint64_t count = 1);

  const AliasCandidateEntry* find(std::string_view alias_fold) const;
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  // In ascending byte order of the folded alias.
  const std::map<std::string, AliasCandidateEntry, std::less<>>& entries() const {
    return entries_;
  }

 private:
  friend std::vector<GeneratedAlias> keep_unambiguous_alias(AliasCandidateMap&& map);
  friend std::vector<GeneratedAlias> keep_unambiguous_weighted_alias(AliasCandidateMap&& map);

  std::map<std::string, AliasCandidateEntry, std::less<>> entries_;
};

// One {value, alias, 1} per entry that is not ambiguous, in ascending key order.
std::vector<GeneratedAlias> keep_unambiguous_alias(AliasCandidateMap&& map);
// One {value, alias, count} per entry that is not ambiguous, in ascending key order; a count of
// 0 comes out as 1.
std::vector<GeneratedAlias> keep_unambiguous_weighted_alias(AliasCandidateMap&& map);

// Adds without wrapping: the sum stops at the largest 64-bit value.
constexpr std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

class AliasCandidates {
 public:
  // `field` must outlive this object.
  AliasCandidates(const SampledFolds& field, ConflictVariant variant)
      : field_(field), variant_(variant) {}

  // Offers `alias` for the value at value_index of the field. Does nothing when the value or the
  // alias folds to nothing, or when both fold alike.
  void offer(std::size_t value_index, std::string alias, std::uint64_t count = 1);
  // The same, for a caller that has already folded the alias.
  void offer_folded(std::size_t value_index, std::string alias, std::string_view alias_fold,
                    std::uint64_t count = 1);

  const AliasCandidateMap& map() const { return map_; }

  std::vector<GeneratedAlias> keep_unambiguous() && {
    return keep_unambiguous_alias(std::move(map_));
  }
  std::vector<GeneratedAlias> keep_unambiguous_weighted() && {
    return keep_unambiguous_weighted_alias(std::move(map_));
  }

 private:
  const SampledFolds& field_;
  ConflictVariant variant_;
  AliasCandidateMap map_;
};

// A generator that derives at most one candidate per value: derive(value text) returns an
// optional alias text for every value whose fold is not empty; count 1 each.
template <typename Derive>
std::vector<GeneratedAlias> generate_one_alias_per_value(const SampledFolds& field,
                                                         ConflictVariant variant, Derive&& derive) {
  AliasCandidates candidates(field, variant);
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field.fold(i).empty()) continue;
    if (auto alias = derive(std::string_view(field.value(i).value)))
      candidates.offer(i, std::move(*alias));
  }
  return std::move(candidates).keep_unambiguous();
}

}  // namespace korrimel::catalog
