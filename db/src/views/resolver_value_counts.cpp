/*
 * Indexes stored resolver value counts by table and field name, once exactly and once normalized,
 * so count_of can find a field by either; the exact key is tried first.
 */
#include "korrimel/catalog/views/resolver_value_counts.h"

#include "korrimel/core/normalize/identifier.h"

namespace korrimel::catalog {
namespace {

std::string joined_names(std::string_view table, std::string_view field) {
  std::string key(table);
  // A NUL byte between the names keeps pairs apart: "ab" with "c" and "a" with "bc" give different
  // keys.
  key.push_back('\0');
  key += field;
  return key;
}

std::string name_key(std::string_view table, std::string_view field) {
  return joined_names(core::normalize_identifier(table), core::normalize_identifier(field));
}

}  // namespace

ResolverValueCounts::ResolverValueCounts(const std::vector<FieldResolverRecord>& records) {
  by_name_.reserve(records.size());
  by_key_.reserve(records.size());
  for (const FieldResolverRecord& record : records) {
    if (!record.table || !record.field) continue;
    // Records missing a name are skipped; for a repeated name the later record's count replaces
    // the earlier one.
    by_name_[joined_names(*record.table, *record.field)] = record.value_count;
    by_key_[name_key(*record.table, *record.field)] = record.value_count;
  }
}

std::uint64_t ResolverValueCounts::count_of(const FieldProfile& field) const {
  if (by_name_.empty()) return 0;
  if (auto found = by_name_.find(joined_names(field.table, field.name)); found != by_name_.end())
    return found->second;
  auto found = by_key_.find(name_key(field.table, field.name));
  return found == by_key_.end() ? 0 : found->second;
}

}  // namespace korrimel::catalog
