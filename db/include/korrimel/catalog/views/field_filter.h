// FieldFilter: the three optional criteria with which inspection calls select fields and tables.
// An absent criterion accepts anything. Plain value, freely copied.
#pragma once

#include <optional>
#include <string_view>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/models/semantic_type.h"
#include "korrimel/catalog/resolve/resolve_context.h"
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

// The table whose fields a listing filters: the table must be in the catalog, which is checked
// before the type word; the word, when given, must then name a type, which joins `filter`.
// InvalidArgument errors: check_resolve_target's, then parse_semantic_type's.
CatalogResult<const TableProfile*> table_for_field_listing(
    const CatalogNames& names, std::string_view table, std::optional<std::string_view> type_word,
    FieldFilter& filter);

}  // namespace korrimel::catalog
