/*
 * Records alias evidence into a key-ordered map and provides the fold-keyed lookups the builders
 * share. Both record functions go through record_folded_alias. It rejects empty value folds and
 * unusable aliases, then finds the key with lower_bound and either updates the existing record or
 * inserts at that position. The two indexes and FoldedValueCursor skip values whose fold is empty.
 * The indexes keep the first value of each fold, while the cursor yields every such value in list
 * order.
 */
#include "aliases/mining/alias_evidence.h"

#include <utility>

#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

std::optional<UsableAlias> usable_alias(std::string_view alias, std::string_view folded_value) {
  // Trimming before folding makes ' ab ' and 'ab' one alias; the returned text borrows from alias.
  const std::string_view trimmed = core::trim_white_space(alias);
  if (trimmed.empty()) return std::nullopt;
  std::string folded = core::fold(trimmed);
  if (folded.empty() || folded == folded_value) return std::nullopt;
  // Counting scalars rather than bytes makes a single multibyte letter fail just as a single ASCII
  // letter does.
  if (core::scalar_count(folded) < 2) return std::nullopt;
  return UsableAlias{trimmed, std::move(folded)};
}

namespace {

enum class OnRecordedKey { AddCount, Keep };

void record_folded_alias(AliasEvidenceMap& map, std::string folded_value, std::string_view value,
                         std::string_view alias, std::string_view source_field, std::uint64_t count,
                         std::optional<std::int32_t> valid_from_year,
                         std::optional<std::int32_t> valid_to_year, OnRecordedKey on_recorded) {
  if (folded_value.empty()) return;
  auto usable = usable_alias(alias, folded_value);
  if (!usable) return;
  AliasEvidenceKey key{std::move(folded_value), std::move(usable->folded),
                       std::string(source_field), valid_from_year, valid_to_year};
  // One lower_bound serves both the equality test and the insertion hint, so a new key costs a
  // single tree search.
  const auto at = map.lower_bound(key);
  if (at != map.end() && at->first == key) {
    if (on_recorded == OnRecordedKey::AddCount) {
      // Example: UINT64_MAX - 1 plus 2 exceeds the room left, so the count stays at UINT64_MAX.
      at->second.count = saturating_count_add(at->second.count, count);
    }
    return;
  }
  map.emplace_hint(
      at, std::move(key),
      core::AliasEvidence{std::string(value), std::string(usable->text), std::string(source_field),
                          count, valid_from_year, valid_to_year});
}

}  // namespace

void record_alias_candidate(AliasEvidenceMap& map, std::string_view value, std::string_view alias,
                            std::string_view source_field, std::uint64_t count,
                            std::optional<std::int32_t> valid_from_year,
                            std::optional<std::int32_t> valid_to_year) {
  record_folded_alias(map, core::fold(value), value, alias, source_field, count, valid_from_year,
                      valid_to_year, OnRecordedKey::AddCount);
}

void record_alias_candidate_once(AliasEvidenceMap& map, std::string_view folded_value,
                                 std::string_view value, std::string_view alias,
                                 std::string_view source_field, std::uint64_t count) {
  // No years are passed, so a stored alias carrying years has a different key and does not block
  // the generated one.
  record_folded_alias(map, std::string(folded_value), value, alias, source_field, count,
                      std::nullopt, std::nullopt, OnRecordedKey::Keep);
}

std::vector<core::AliasEvidence> alias_evidence_list(AliasEvidenceMap map) {
  std::vector<core::AliasEvidence> out;
  out.reserve(map.size());
  for (auto& [key, record] : map) out.push_back(std::move(record));
  return out;
}

SampledValueIndex index_sampled_values(std::span<const ValueCount> values) {
  SampledValueIndex index;
  for (const ValueCount& entry : values) {
    std::string folded = core::fold(entry.value);
    if (folded.empty()) continue;
    // try_emplace leaves an existing fold untouched, so the first sampled value with that fold
    // names it.
    index.try_emplace(std::move(folded), entry.value);
  }
  return index;
}

ValueAliasIndex index_value_aliases(std::span<const FieldValueAliases> entries) {
  ValueAliasIndex index;
  for (std::size_t position = 0; position < entries.size(); ++position) {
    std::string folded = core::fold(entries[position].value);
    if (folded.empty()) continue;
    // Storing the position rather than the entry lets callers reach the list entry by index.
    index.try_emplace(std::move(folded), position);
  }
  return index;
}

std::optional<FoldedValue> FoldedValueCursor::next_folded_value() {
  while (position_ < values_.size()) {
    // The position advances before the fold check, so a skipped value is never read again on the
    // next call.
    const ValueCount& entry = values_[position_++];
    std::string folded = core::fold(entry.value);
    if (!folded.empty()) return FoldedValue{std::move(folded), entry.value, entry.count};
  }
  return std::nullopt;
}

}  // namespace korrimel::catalog
