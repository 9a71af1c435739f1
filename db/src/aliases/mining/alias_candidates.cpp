/*
 * Builds one field resolver's alias evidence. It folds the resolver's values into a map, then
 * feeds four sources into one AliasEvidenceMap: the stored value_aliases, the names embedded in
 * each value, the gated generators, and, for Location fields, country exonyms and state or
 * province forms. Every alias is recorded under the mapped text, that of the last value with its
 * fold, so values folding alike share evidence. The stored aliases must go in before the generated
 * ones, because those use record_alias_candidate_once, which leaves a key already present
 * untouched. The other sources add counts.
 */
#include "aliases/mining/alias_candidates.h"

#include <algorithm>
#include <string>
#include <utility>

#include "aliases/alias_kinds.h"
#include "aliases/mining/alias_evidence.h"
#include "aliases/mining/gated_alias_generators.h"
#include "aliases/vocabulary/country_vocabulary.h"
#include "aliases/vocabulary/state_province_forms.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/embedded_alias.h"
#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {
namespace {

struct ResolverValue {
  std::string value;
  std::uint64_t count = 0;
};

// Folded value to the text and count of the last value of the list with that fold.
using ResolverValueMap = core::HashMap<std::string, ResolverValue>;

ResolverValueMap map_resolver_values(std::span<const ValueCount> values) {
  ResolverValueMap map;
  FoldedValueCursor cursor(values);
  // A later value with the same fold replaces the earlier entry with its own count; counts of
  // values folding alike are not summed.
  while (auto next = cursor.next_folded_value()) {
    map.insert_or_assign(std::move(next->folded),
                         ResolverValue{std::move(next->value), next->count});
  }
  return map;
}

// Calls record(value map entry, the value's own text) for every value whose fold is mapped.
template <typename Record>
void for_each_mapped_value(const ResolverValueMap& map, std::span<const ValueCount> values,
                           Record&& record) {
  FoldedValueCursor cursor(values);
  while (auto next = cursor.next_folded_value()) {
    const auto found = map.find(next->folded);
    if (found != map.end()) record(found->second, next->value);
  }
}

}  // namespace

std::vector<core::AliasEvidence> build_alias_candidates(const FieldProfile& field,
                                                        std::span<const ValueCount> values) {
  // The cursor skips values whose fold is empty, so no alias is ever recorded for such a value.
  const ResolverValueMap value_map = map_resolver_values(values);
  if (!field.eligibility.resolvable) return {};
  AliasEvidenceMap evidence;

  for (const FieldValueAliases& entry : field.value_aliases) {
    // A stored alias whose value folds to none of the resolver's values is dropped; a matching one
    // is recorded under the mapped text, not the stored spelling.
    const auto found = value_map.find(core::fold(entry.value));
    if (found == value_map.end()) continue;
    for (const FieldAlias& alias : entry.aliases) {
      record_alias_candidate(evidence, found->second.value, alias.alias, alias.source_field,
                             alias.count, alias.valid_from_year, alias.valid_to_year);
    }
  }

  // Every value is walked, not only the map's entries, so each spelling of a fold contributes its
  // embedded names, all attributed to the mapped value.
  for_each_mapped_value(
      value_map, values, [&](const ResolverValue& mapped, const std::string& own) {
        for (const std::string& variant : core::embedded_alias_variants(own)) {
          // The mapped count, floored at one, weights each variant, so a value counted 0 still
          // yields evidence with count 1.
          record_alias_candidate(evidence, mapped.value, variant, alias_kind::EMBEDDED,
                                 std::max<std::uint64_t>(mapped.count, 1), std::nullopt,
                                 std::nullopt);
        }
      });

  run_gated_alias_generators(field, values, GeneratedKindOrder::ResolverSide,
                             [&](std::string_view kind, std::vector<GeneratedAlias> aliases) {
                               for (const GeneratedAlias& item : aliases) {
                                 // Generated items are matched by fold again, and found->first
                                 // passes the stored fold so it is not folded a second time.
                                 const auto found = value_map.find(core::fold(item.value));
                                 if (found == value_map.end()) continue;
                                 // A key stored by the catalog side keeps its stored count.
                                 record_alias_candidate_once(evidence, found->first,
                                                             found->second.value, item.alias, kind,
                                                             item.count);
                               }
                             });

  if (field.semantic_type == SemanticType::Location) {
    for_each_mapped_value(
        value_map, values, [&](const ResolverValue& mapped, const std::string& own) {
          // Like the embedded names, exonyms and state or province forms come from each value's
          // own text but carry the mapped value's count, floored at one.
          const std::uint64_t count = std::max<std::uint64_t>(mapped.count, 1);
          for (std::string_view exonym : country_exonyms(own)) {
            record_alias_candidate(evidence, mapped.value, exonym, alias_kind::LOCATION_EXONYM,
                                   count, std::nullopt, std::nullopt);
          }
          for (std::string_view form : state_province_forms(own)) {
            record_alias_candidate(evidence, mapped.value, form, alias_kind::LOCATION_ABBREVIATION,
                                   count, std::nullopt, std::nullopt);
          }
        });
  }
  return alias_evidence_list(std::move(evidence));
}

}  // namespace korrimel::catalog
