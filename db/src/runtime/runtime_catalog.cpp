/*
 * Assembles a catalog's runtime state in two stages. The static assemble first builds the schema
 * recognizer: every table and field goes in, then the sample coverages are attached, then each
 * stored resolver's pipeline is registered. The first failure returns as a CatalogError before
 * anything is moved. Only after success does the private constructor move the catalog into its
 * member. From there it builds the resolver fields and the identifier lookup, both of which point
 * into that member, and adds their memory to the estimate. The count methods read the stored
 * catalog and its resolvers.
 */
#include "runtime/runtime_catalog.h"

#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

SchemaField schema_field_of(const FieldProfile& profile) {
  SchemaField field;
  field.name = profile.name;
  field.data_type = profile.data_type;
  // Fields that are not resolvable get an empty sample list.
  if (profile.eligibility.resolvable) {
    field.sample_values.reserve(profile.value_counts.size());
    for (const ValueCount& vc : profile.value_counts) field.sample_values.push_back(vc.value);
  }
  std::tie(field.normalized_name, field.name_tokens) = normalize_name_tokens(profile.name);
  if (profile.foreign_key_ref)
    field.foreign_key.emplace(profile.foreign_key_ref->referenced_table,
                              profile.foreign_key_ref->referenced_column);
  field.is_nullable = profile.is_nullable;
  field.is_primary_key = profile.is_primary_key;
  field.is_foreign_key = profile.is_foreign_key;
  return field;
}

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  // Checks b against the room left above a instead of adding first, so a sum that would wrap gives
  // UINT64_MAX; for a = UINT64_MAX - 1 and b = 2 the result is UINT64_MAX.
  return b > UINT64_MAX - a ? UINT64_MAX : a + b;
}

}  // namespace

std::pair<std::string, std::vector<std::string>> normalize_name_tokens(std::string_view name) {
  std::pair<std::string, std::vector<std::string>> out;
  out.first = core::normalize_identifier(name);
  for (std::string_view word : core::split_white_space(out.first)) out.second.emplace_back(word);
  return out;
}

CatalogResult<SchemaRecognizer> catalog_schema_from_tables(const IndexedCatalog& catalog) {
  std::vector<SchemaTable> tables;
  tables.reserve(catalog.catalog.tables.size());
  for (const TableProfile& profile : catalog.catalog.tables) {
    SchemaTable table;
    table.name = profile.name;
    std::tie(table.normalized_name, table.name_tokens) = normalize_name_tokens(profile.name);
    table.fields.reserve(profile.fields.size());
    for (const FieldProfile& field : profile.fields) table.fields.push_back(schema_field_of(field));
    tables.push_back(std::move(table));
  }
  SchemaRecognizer recognizer(std::move(tables));
  // Coverage is attached only after every table and field is in the recognizer. It is looked up by
  // the field's own table name and field name.
  for (const TableProfile& profile : catalog.catalog.tables)
    for (const FieldProfile& field : profile.fields) {
      if (!field.eligibility.resolvable) continue;
      auto attached = recognizer.attach_sample_coverage(field.table, field.name, field.coverage);
      // Stops at the first field whose coverage cannot be attached; no later field gets its
      // coverage.
      if (!attached) return std::unexpected(CatalogError::from_core(attached.error()));
    }
  return recognizer;
}

CatalogResult<SchemaRecognizer> assemble_runtime_catalog(const IndexedCatalog& catalog) {
  auto recognizer = catalog_schema_from_tables(catalog);
  // Passes the schema error on unchanged, and registers no pipeline.
  if (!recognizer) return recognizer;
  for (const FieldResolverRecord& record : catalog.field_resolvers) {
    auto registered = recognizer->register_field_pipeline(record);
    if (!registered) return std::unexpected(CatalogError::from_core(registered.error()));
  }
  return recognizer;
}

// estimated_memory_bytes_ is declared after indexed_catalog_, so the estimate reads the catalog
// only once it has been moved into its member.
RuntimeCatalog::RuntimeCatalog(IndexedCatalog catalog, SchemaRecognizer recognizer,
                               std::optional<std::string> database_path)
    : indexed_catalog_(std::move(catalog)),
      schema_recognizer_(std::move(recognizer)),
      database_path_(std::move(database_path)),
      estimated_memory_bytes_(catalog_estimated_memory(indexed_catalog_)) {
  // The fields borrow the pipelines of indexed_catalog_, which is in its final place now.
  resolver_fields_.reserve(indexed_catalog_.field_resolvers.size());
  // One index serves every record, instead of one per build_resolver_field call.
  const ExactFieldIndex fields = catalog_field_index(indexed_catalog_.catalog);
  // Records lacking a table or field name are dropped, so resolver_fields_ may be shorter than
  // field_resolvers.
  for (const FieldResolverRecord& record : indexed_catalog_.field_resolvers)
    if (auto field = build_resolver_field(record, indexed_catalog_.catalog, fields))
      resolver_fields_.push_back(std::move(*field));
  // Built here rather than in the initializer list because it views indexed_catalog_; the move
  // into place keeps its entries valid.
  identifier_values_ = IdentifierValues(indexed_catalog_.catalog);
  estimated_memory_bytes_ += identifier_values_.estimated_memory_bytes();
}

CatalogResult<std::unique_ptr<RuntimeCatalog>> RuntimeCatalog::assemble(
    IndexedCatalog catalog, std::optional<std::string> database_path) {
  auto recognizer = assemble_runtime_catalog(catalog);
  // On failure the catalog passed in is simply dropped; nothing has been built from it.
  if (!recognizer) return std::unexpected(std::move(recognizer.error()));
  // Plain new, because the constructor is private and std::make_unique cannot call it.
  return std::unique_ptr<RuntimeCatalog>(
      new RuntimeCatalog(std::move(catalog), std::move(*recognizer), std::move(database_path)));
}

std::uint64_t RuntimeCatalog::table_count() const { return indexed_catalog_.catalog.tables.size(); }

std::uint64_t RuntimeCatalog::field_count() const {
  std::uint64_t total = 0;
  for (const TableProfile& table : indexed_catalog_.catalog.tables) total += table.fields.size();
  return total;
}

std::uint64_t RuntimeCatalog::persisted_value_count() const {
  std::uint64_t total = 0;
  for (const FieldResolverRecord& record : indexed_catalog_.field_resolvers)
    total = saturating_add(total, record.value_count);
  return total;
}

}  // namespace korrimel::catalog
