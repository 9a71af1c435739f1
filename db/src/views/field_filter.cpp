/*
 * Matches fields and tables against a FieldFilter: each criterion that is set must hold, resolver
 * backing comes from ResolverValueCounts, and a table passes when any of its fields does.
 * table_for_field_listing checks the table name, then sets the caller's filter's semantic type
 * from the parsed word before finding the table.
 */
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
  // With nothing set, a table passes even when it has no fields, which any_of alone would reject.
  if (accepts_any()) return true;
  return std::ranges::any_of(table.fields,
                             [&](const FieldProfile& field) { return passes(field, counts); });
}

CatalogResult<const TableProfile*> table_for_field_listing(
    const CatalogNames& names, std::string_view table, std::optional<std::string_view> type_word,
    FieldFilter& filter) {
  // The table is checked before the type word, so an unknown table reports that error even when
  // the word is also bad.
  if (auto present = check_resolve_target(names, table, std::nullopt); !present)
    return std::unexpected(std::move(present.error()));
  if (type_word) {
    auto type = parse_semantic_type(*type_word, "semantic_type");
    if (!type) return std::unexpected(std::move(type.error()));
    filter.semantic_type = *type;
  }
  return names.find_table(table);
}

}  // namespace korrimel::catalog
