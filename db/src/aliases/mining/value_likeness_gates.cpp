/*
 * Decides whether a field's sampled values pass one of three name-likeness gates. All three use
 * one shared test and differ only in profiling reason, value predicate and required share.
 */
#include "aliases/mining/value_likeness_gates.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "korrimel/core/unicode.h"
#include "profile/eligibility_reasons.h"
#include "profile/value_kinds.h"

namespace korrimel::catalog {
namespace {

bool value_share_gate(const FieldProfile& field, std::span<const ValueCount> values,
                      std::string_view reason, bool (*predicate)(std::string_view), double share) {
  if (!field.eligibility.resolvable || field.semantic_type != SemanticType::EntityName) {
    return false;
  }
  // A reason already recorded by profiling settles the gate without reading any value.
  if (std::ranges::find(field.eligibility.reasons, reason) != field.eligibility.reasons.end()) {
    return true;
  }
  std::uint64_t non_blank = 0;
  std::uint64_t matching = 0;
  for (const ValueCount& entry : values) {
    if (core::trim_white_space(entry.value).empty()) continue;
    ++non_blank;
    if (predicate(entry.value)) ++matching;
  }
  // Blank entries count toward neither total, and an all-blank list fails instead of dividing zero
  // by zero. Example: 10 entries, 2 blank, 7 of the other 8 matching gives 0.875, enough for the
  // 0.8 person share.
  return non_blank > 0 && static_cast<double>(matching) / static_cast<double>(non_blank) >= share;
}

}  // namespace

bool is_person_value_field(const FieldProfile& field, std::span<const ValueCount> values) {
  return value_share_gate(field, values, REASON_PERSON_VALUE_LIKE, is_person_like, 0.8);
}

bool is_named_thing_value_field(const FieldProfile& field, std::span<const ValueCount> values) {
  return value_share_gate(field, values, REASON_NAMED_THING_VALUE_LIKE, is_named_thing_like, 0.75);
}

bool is_entity_value_field(const FieldProfile& field, std::span<const ValueCount> values) {
  return value_share_gate(field, values, REASON_ENTITY_VALUE_LIKE, is_entity_like, 0.6);
}

}  // namespace korrimel::catalog
