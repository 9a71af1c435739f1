// FieldFilter: the three optional criteria with which inspection calls select fields and tables.
// An absent criterion accepts anything. Plain value, freely copied.
#pragma once

#include <optional>

#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/catalog/views/resolver_value_counts.h"

namespace korrimel::catalog {

struct FieldFilter {
  std::optional<bool> resolvable;
  std::optional<SemanticType> semantic_type;
  std::optional<bool> resolver_backed;  // R > 0

  bool accepts_any() const { return !resolvable && !semantic_type && !resolver_backed; }

  // The cheap criteria first; R is looked up only when the first two passed and it is asked for.
  bool passes(const FieldProfile& field, const ResolverValueCounts& counts) const;

  // With no criteria every table passes, one without fields too; otherwise a table passes when
  // one of its fields does.
  bool passes(const TableProfile& table, const ResolverValueCounts& counts) const;
};

}  // namespace korrimel::catalog
