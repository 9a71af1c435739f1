/*
 * Builds a field's value listing: it finds the field's stored resolver in the catalog, counts the
 * retained and returned sample values under a limit, and can copy the resolver's sorted values cut
 * to a second limit. The listing's resolver points into catalog.field_resolvers, so the listing
 * must not outlive that catalog.
 */
#include "korrimel/catalog/views/field_value_listing.h"

#include <algorithm>

#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/pipeline/pipeline.h"

namespace korrimel::catalog {

const FieldResolverRecord* first_stored_resolver(const IndexedCatalog& catalog,
                                                 const FieldProfile& field) {
  // An exact name match wins over the normalized match below; a record with an absent table or
  // field never equals here.
  for (const FieldResolverRecord& record : catalog.field_resolvers)
    if (record.table == field.table && record.field == field.name) return &record;
  const std::string table_key = core::normalize_identifier(field.table);
  const std::string field_key = core::normalize_identifier(field.name);
  for (const FieldResolverRecord& record : catalog.field_resolvers) {
    if (!record.table || !record.field) continue;
    if (core::normalize_identifier(*record.table) == table_key &&
        core::normalize_identifier(*record.field) == field_key)
      return &record;
  }
  return nullptr;
}

const FieldValueAliases* value_aliases_of(const FieldProfile& field, std::string_view value) {
  auto found = std::ranges::find(field.value_aliases, value, &FieldValueAliases::value);
  return found == field.value_aliases.end() ? nullptr : &*found;
}

std::span<const ValueCount> returned_values(const FieldProfile& field,
                                            std::optional<std::uint64_t> limit) {
  const std::span<const ValueCount> all = field.value_counts;
  // Keeps the first min(size, limit) entries: with 3 values, a limit of 10 gives 3, and no limit
  // gives all 3.
  return all.first(std::min<std::uint64_t>(all.size(), limit.value_or(all.size())));
}

FieldValueListing list_field_values(const IndexedCatalog& catalog, const FieldProfile& field,
                                    const FieldValueListingOptions& options) {
  FieldValueListing listing;
  listing.resolver = first_stored_resolver(catalog, field);
  if (listing.resolver != nullptr) listing.resolver_value_count = listing.resolver->value_count;
  listing.retained_value_count = field.value_counts.size();
  listing.returned_value_count = returned_values(field, options.limit).size();
  if (options.include_resolver_values && listing.resolver != nullptr) {
    // Falls back from resolver_limit to limit to DEFAULT_RESOLVER_VALUE_LIMIT: with only a limit
    // of 5 set, 5 resolver values are kept.
    const std::uint64_t cut =
        options.resolver_limit.value_or(options.limit.value_or(DEFAULT_RESOLVER_VALUE_LIMIT));
    listing.resolver_values = core::sorted_values(listing.resolver->pipeline);
    // Cut after sorting, so the values that come first in sorted order are the ones kept.
    if (listing.resolver_values.size() > cut) listing.resolver_values.resize(cut);
  }
  return listing;
}

}  // namespace korrimel::catalog
