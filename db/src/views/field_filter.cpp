#include "korrimel/catalog/views/field_filter.h"

#include <algorithm>

namespace korrimel::catalog {

bool FieldFilter::passes(const FieldProfile& field, const ResolverValueCounts& counts) const {
  if (resolvable && field.eligibility.resolvable != *resolvable) return false;
  if (semantic_type && field.semantic_type != *semantic_type) return false;
  if (resolver_backed && (counts.count_of(field) > 0) != *resolver_backed) return false;
  return true;
}

bool FieldFilter::passes(const TableProfile& table, const ResolverValueCounts& counts) const {
  if (accepts_any()) return true;
  return std::ranges::any_of(table.fields,
                             [&](const FieldProfile& field) { return passes(field, counts); });
}

}  // namespace korrimel::catalog
