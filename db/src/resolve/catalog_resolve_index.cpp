/*
 * Derives once per catalog what resolution reads for every call. The constructor eagerly builds,
 * for each resolver field, its keys and look-alike names, its stored prior tables and its schema
 * words. It also leaves one empty cell per field for the word counts and the fuzzy reach; those
 * cells and the catalog-wide reaches and shared values are filled on the first call that asks.
 */
#include "resolve/catalog_resolve_index.h"

#include <memory>

#include "korrimel/core/pipeline/value_word_counts.h"

namespace korrimel::catalog {

CatalogResolveIndex::CatalogResolveIndex(const RuntimeCatalog& catalog)
    : catalog_(catalog),
      names_(catalog.indexed_catalog().catalog),
      joins_(catalog.schema_recognizer()) {
  field_keys_.reserve(catalog.resolver_fields().size());
  for (const ResolverField& field : catalog.resolver_fields()) {
    // field_keys_, stored_priors_, value_word_counts_ and field_fuzzy_reach_ get one entry per
    // resolver field in resolver order, so one field position indexes all of them.
    FieldKeys& keys = field_keys_.emplace_back(field.table, field.field, field.semantic_type);
    const CatalogNames::LookAlikes look_alikes = names_.look_alikes_of(field.table, field.field);
    keys.table_look_alikes.assign(look_alikes.table.begin(), look_alikes.table.end());
    keys.field_look_alikes.assign(look_alikes.field.begin(), look_alikes.field.end());
    stored_priors_.emplace_back(field.prior_context ? &field.prior_context->priors : nullptr);
    for (const std::string& word : keys.table_words) span_schema_words_.add(word);
    for (const std::string& word : keys.field_words) span_schema_words_.add(word);
    value_word_counts_.emplace_back();
    field_fuzzy_reach_.emplace_back();
  }
}

std::span<const std::size_t> CatalogResolveIndex::value_word_counts(std::size_t field) const {
  // The counts are read from the field's pipeline at the first call; later calls get the stored
  // vector.
  return value_word_counts_[field].get_or_init([&] {
    return std::make_unique<std::vector<std::size_t>>(
        core::folded_value_word_counts(*catalog_.resolver_fields()[field].pipeline));
  });
}

const FuzzyFieldReach& CatalogResolveIndex::fuzzy_field_reach() const {
  return fuzzy_field_reach_.get_or_init(
      [&] { return std::make_unique<FuzzyFieldReach>(catalog_.resolver_fields()); });
}

std::vector<const FuzzyFieldReach*> CatalogResolveIndex::fuzzy_field_reaches(
    std::span<const std::size_t> selected) const {
  const std::vector<ResolverField>& fields = catalog_.resolver_fields();
  // A selection of every field uses the catalog-wide reach and makes it if needed. Once that reach
  // exists, it serves any selection.
  if (selected.size() == fields.size()) return {&fuzzy_field_reach()};
  if (const FuzzyFieldReach* whole = fuzzy_field_reach_.get()) return {whole};
  std::vector<const FuzzyFieldReach*> reaches;
  for (const std::size_t i : selected)
    reaches.push_back(&field_fuzzy_reach_[i].get_or_init([&] {
      // Each per-field reach is keyed on that field alone; the one-element span views i, which
      // lives only for this pass of the loop.
      return std::make_unique<FuzzyFieldReach>(fields, std::span<const std::size_t>(&i, 1));
    }));
  return reaches;
}

const LookupFieldReach& CatalogResolveIndex::lookup_field_reach() const {
  return lookup_field_reach_.get_or_init(
      [&] { return std::make_unique<LookupFieldReach>(catalog_.resolver_fields()); });
}

const SharedValueColumns& CatalogResolveIndex::shared_value_columns() const {
  return shared_value_columns_.get_or_init(
      [&] { return std::make_unique<SharedValueColumns>(catalog_.indexed_catalog().catalog); });
}

}  // namespace korrimel::catalog
