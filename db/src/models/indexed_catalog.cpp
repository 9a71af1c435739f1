/*
 * Estimates a catalog's memory: a fixed charge for the catalog, each table and each field, plus
 * the bytes their strings and vectors hold. Resolver records are priced by
 * estimate_field_resolver_memory.
 */
#include "korrimel/catalog/models/indexed_catalog.h"

namespace korrimel::catalog {
namespace {

// A text's heap capacity, or its length while it lives in the string object itself.
std::uint64_t text_bytes(const std::string& text) {
  // A default string's capacity is its inline buffer. Any larger capacity means a heap block of
  // that size; otherwise the length is counted. With a 15-byte inline buffer, a 40-character name
  // with capacity 40 counts 40, and "id" counts 2.
  return text.capacity() > std::string().capacity() ? text.capacity() : text.size();
}

template <typename T>
std::uint64_t slots_bytes(const std::vector<T>& list) {
  // Capacity is charged rather than size, so reserved but unused slots count too.
  return sizeof(T) * static_cast<std::uint64_t>(list.capacity());
}

std::uint64_t field_record_bytes(const FieldProfile& field) {
  std::uint64_t total = text_bytes(field.table) + text_bytes(field.name) +
                        text_bytes(field.data_type) + slots_bytes(field.eligibility.reasons);
  if (field.foreign_key_ref) {
    total += text_bytes(field.foreign_key_ref->referenced_table) +
             text_bytes(field.foreign_key_ref->referenced_column);
  }
  for (const std::string& reason : field.eligibility.reasons) total += text_bytes(reason);
  total += slots_bytes(field.value_counts);
  for (const ValueCount& count : field.value_counts) total += text_bytes(count.value);
  total += slots_bytes(field.value_aliases);
  for (const FieldValueAliases& value : field.value_aliases) {
    total += text_bytes(value.value) + slots_bytes(value.aliases);
    for (const FieldAlias& alias : value.aliases)
      total += text_bytes(alias.alias) + text_bytes(alias.source_field);
  }
  if (field.sample_error) total += text_bytes(*field.sample_error);
  return total;
}

}  // namespace

std::uint64_t catalog_estimated_memory(const IndexedCatalog& catalog) {
  // The fixed charges stand for the objects themselves; their strings and vectors are added on
  // top.
  std::uint64_t total = CATALOG_MEMORY_CHARGE;
  for (const TableProfile& table : catalog.catalog.tables) {
    total += TABLE_MEMORY_CHARGE + text_bytes(table.name) + slots_bytes(table.fields);
    for (const FieldProfile& field : table.fields)
      total += FIELD_MEMORY_CHARGE + field_record_bytes(field);
  }
  for (const FieldResolverRecord& resolver : catalog.field_resolvers) {
    total += estimate_field_resolver_memory(resolver);
  }
  return total;
}

}  // namespace korrimel::catalog
