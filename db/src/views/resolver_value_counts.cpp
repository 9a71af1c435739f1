#include "korrimel/catalog/views/resolver_value_counts.h"

#include "korrimel/core/normalize/identifier.h"

namespace korrimel::catalog {
namespace {

std::string name_key(std::string_view table, std::string_view field) {
  std::string key = core::normalize_identifier(table);
  key.push_back('\0');
  key += core::normalize_identifier(field);
  return key;
}

}  // namespace

ResolverValueCounts::ResolverValueCounts(const std::vector<FieldResolverRecord>& records) {
  counts_.reserve(records.size());
  for (const FieldResolverRecord& record : records) {
    if (!record.table || !record.field) continue;
    counts_[name_key(*record.table, *record.field)] = record.value_count;
  }
}

std::uint64_t ResolverValueCounts::count_of(const FieldProfile& field) const {
  if (counts_.empty()) return 0;
  auto found = counts_.find(name_key(field.table, field.name));
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace korrimel::catalog
