// The alias evidence of a field resolver and the lookups both alias assembly sides share.
//
// AliasEvidenceMap gathers the aliases a field's resolver knows, keyed by folded value, folded
// alias, source and years, so the evidence list comes out sorted by key and each alias of a value
// occurs once per source and validity range. The sampled-value index and the value-alias index
// let a build attach an alias to a field's value and to that value's alias list with a map lookup
// instead of a scan of the field. FoldedValueCursor walks a value list, skipping values whose
// fold is empty.
//
// All of these are plain values owned by one build step on one thread; the cursor borrows its
// list, which must outlive it.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"

namespace korrimel::catalog {

// Strings compare bytewise; an absent year sorts before every present year.
struct AliasEvidenceKey {
  std::string folded_value;
  std::string folded_alias;
  std::string source_field;
  std::optional<std::int32_t> valid_from_year;
  std::optional<std::int32_t> valid_to_year;

  friend auto operator<=>(const AliasEvidenceKey&, const AliasEvidenceKey&) = default;
  friend bool operator==(const AliasEvidenceKey&, const AliasEvidenceKey&) = default;
};

// Each record keeps the texts of the first recording of its key; later ones only add counts.
using AliasEvidenceMap = std::map<AliasEvidenceKey, core::AliasEvidence>;

// Folded value to the text of the first sampled value with that fold; empty folds left out.
using SampledValueIndex = core::HashMap<std::string, std::string>;

// Folded value to the position of the first entry of a value_aliases list with that fold; empty
// folds left out.
using ValueAliasIndex = core::HashMap<std::string, std::size_t>;

// Counts add without wrapping: the largest value stands for "at least that many".
constexpr std::uint64_t saturating_count_add(std::uint64_t a, std::uint64_t b) {
  return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

// An alias text trimmed of white space, with its fold.
struct UsableAlias {
  std::string_view text;  // borrows from the alias passed in
  std::string folded;
};

// The alias trimmed, when it may stand for the value whose fold is `folded_value`: its fold is
// not empty, differs from the value's and has two characters or more.
std::optional<UsableAlias> usable_alias(std::string_view alias, std::string_view folded_value);

// Records one alias of `value`; drops it silently when the value's fold is empty or the alias is
// not usable for it. A key recorded before only gains `count`, saturating.
void record_alias_candidate(AliasEvidenceMap& map, std::string_view value, std::string_view alias,
                            std::string_view source_field, std::uint64_t count,
                            std::optional<std::int32_t> valid_from_year,
                            std::optional<std::int32_t> valid_to_year);

// record_alias_candidate without years for a value whose fold is `folded_value`, except that a
// key recorded before is left as it stands: its count does not grow.
void record_alias_candidate_once(AliasEvidenceMap& map, std::string_view folded_value,
                                 std::string_view value, std::string_view alias,
                                 std::string_view source_field, std::uint64_t count);

// The records of the map in key order; the map is consumed.
std::vector<core::AliasEvidence> alias_evidence_list(AliasEvidenceMap map);

SampledValueIndex index_sampled_values(std::span<const ValueCount> values);
ValueAliasIndex index_value_aliases(std::span<const FieldValueAliases> entries);

// One value of a list whose fold is not empty.
struct FoldedValue {
  std::string folded;
  std::string value;
  std::uint64_t count = 0;
};

// A forward cursor over a value list yielding the values whose fold is not empty, in order.
class FoldedValueCursor {
 public:
  explicit FoldedValueCursor(std::span<const ValueCount> values) : values_(values) {}

  // The next value with a non-empty fold, or none at the end of the list.
  std::optional<FoldedValue> next_folded_value();

 private:
  std::span<const ValueCount> values_;
  std::size_t position_ = 0;
};

}  // namespace korrimel::catalog
