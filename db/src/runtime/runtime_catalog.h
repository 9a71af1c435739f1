// RuntimeCatalog: the assembled part of a Catalog (resolve/catalog.h), the one a Catalog's resolve
// index is derived from and borrows. It owns the stored catalog (the profile and stored field
// resolvers a snapshot holds), the schema recognizer assembled from it, one ResolverField per
// stored resolver that names its table and field, and the path text of the database or CSV file
// it was built from.
//
// Each ResolverField runs the pipeline of its stored record rather than a copy: every answer is
// the same, and the memory estimate is taken once at assembly, before any query can build a
// pipeline's lazy variant index, so it reads exactly as it would with separate copies. For that
// reason, and because the resolve index borrows it, the state never moves or changes once
// assembled; it is handed out behind a unique_ptr and only read afterwards, by any number of
// threads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/indexed_catalog.h"
#include "runtime/identifier_values.h"
#include "runtime/resolver_field.h"
#include "runtime/schema_recognizer.h"

namespace korrimel::catalog {

// normalize_identifier of a table or field name, and its words.
std::pair<std::string, std::vector<std::string>> normalize_name_tokens(std::string_view name);

// The recognizer over every table and field of the catalog, with the sample coverage of every
// resolvable field attached (found by the field's own `table` member). A Schema error carrying
// the core error's text when a coverage names no field of the schema.
CatalogResult<SchemaRecognizer> catalog_schema_from_tables(const IndexedCatalog& catalog);

// catalog_schema_from_tables, then a check of every stored resolver against the schema, in
// stored order; the first failure is a Schema error with the core error's text.
CatalogResult<SchemaRecognizer> assemble_runtime_catalog(const IndexedCatalog& catalog);

class RuntimeCatalog {
 public:
  // The object state of `catalog`; `database_path` is the text of the source file, if any.
  static CatalogResult<std::unique_ptr<RuntimeCatalog>> assemble(
      IndexedCatalog catalog, std::optional<std::string> database_path);

  RuntimeCatalog(const RuntimeCatalog&) = delete;
  RuntimeCatalog& operator=(const RuntimeCatalog&) = delete;

  const IndexedCatalog& indexed_catalog() const { return indexed_catalog_; }
  const SchemaRecognizer& schema_recognizer() const { return schema_recognizer_; }
  // In stored order; the field order of every catalog resolution.
  const std::vector<ResolverField>& resolver_fields() const { return resolver_fields_; }
  const std::optional<std::string>& database_path() const { return database_path_; }
  // The values of its identifier columns, looked up by their fold.
  const IdentifierValues& identifier_values() const { return identifier_values_; }

  std::uint64_t table_count() const;
  std::uint64_t field_count() const;  // over all tables
  std::uint64_t resolver_field_count() const { return resolver_fields_.size(); }
  std::uint64_t indexed_value_count() const { return schema_recognizer_.indexed_value_count(); }
  // The sum of the stored resolvers' value counts, saturating.
  std::uint64_t persisted_value_count() const;
  // catalog_estimated_memory of the stored catalog as it was assembled, and the bytes of the
  // identifier values' lookup made from it.
  std::uint64_t estimated_memory_bytes() const { return estimated_memory_bytes_; }

 private:
  RuntimeCatalog(IndexedCatalog catalog, SchemaRecognizer recognizer,
                 std::optional<std::string> database_path);

  IndexedCatalog indexed_catalog_;
  SchemaRecognizer schema_recognizer_;
  std::vector<ResolverField> resolver_fields_;
  IdentifierValues identifier_values_;  // views indexed_catalog_
  std::optional<std::string> database_path_;
  std::uint64_t estimated_memory_bytes_ = 0;
};

}  // namespace korrimel::catalog
