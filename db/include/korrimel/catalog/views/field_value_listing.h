// The value listing of one field: its stored sample values with their aliases, and the values its
// stored resolver knows. The stored resolver is the first record, in stored order, bearing the
// field's names byte for byte, else the first whose normalized names are the field's (a field
// view reads R through ResolverValueCounts instead, where the later record wins; the two differ
// only for records sharing names).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/indexed_catalog.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

const FieldResolverRecord* first_stored_resolver(const IndexedCatalog& catalog,
                                                 const FieldProfile& field);

// The first entry of the field's value aliases whose value equals `value` byte for byte.
const FieldValueAliases* value_aliases_of(const FieldProfile& field, std::string_view value);

// The most resolver values a listing returns when neither limit is given.
inline constexpr std::uint64_t DEFAULT_RESOLVER_VALUE_LIMIT = 100;

struct FieldValueListingOptions {
  // Default absent: every stored sample value; present, the most sample values listed.
  std::optional<std::uint64_t> limit;
  // Default false: true also lists the values of the field's stored resolver.
  bool include_resolver_values = false;
  // Default absent: falls back to limit, then to DEFAULT_RESOLVER_VALUE_LIMIT; the most resolver
  // values listed.
  std::optional<std::uint64_t> resolver_limit;
};

struct FieldValueListing {
  const FieldResolverRecord* resolver = nullptr;  // borrowed from the catalog; null when none
  std::uint64_t resolver_value_count = 0;         // R; 0 without a stored resolver
  std::uint64_t retained_value_count = 0;         // stored sample values
  std::uint64_t returned_value_count = 0;         // of those, within the limit
  // The resolver's values as given to it, in ascending byte order, cut; empty unless asked for.
  std::vector<std::string> resolver_values;

  std::uint64_t omitted_value_count() const { return retained_value_count - returned_value_count; }
  std::uint64_t resolver_values_omitted_count() const {
    return resolver_value_count > resolver_values.size()
               ? resolver_value_count - resolver_values.size()
               : 0;
  }
};

FieldValueListing list_field_values(const IndexedCatalog& catalog, const FieldProfile& field,
                                    const FieldValueListingOptions& options);

// The stored sample values a listing returns: the first `limit` of them, all without a limit.
std::span<const ValueCount> returned_values(const FieldProfile& field,
                                            std::optional<std::uint64_t> limit);

}  // namespace korrimel::catalog
