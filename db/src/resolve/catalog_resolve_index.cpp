#include "korrimel/catalog/resolve/catalog_resolve_index.h"

namespace korrimel::catalog {

CatalogResolveIndex::CatalogResolveIndex(const RuntimeCatalog& catalog)
    : catalog_(catalog),
      names_(catalog.indexed_catalog().catalog),
      joins_(catalog.schema_recognizer()) {
  field_keys_.reserve(catalog.resolver_fields().size());
  for (const ResolverField& field : catalog.resolver_fields()) {
    field_keys_.emplace_back(field.table, field.field, field.semantic_type);
    stored_priors_.emplace_back(field.prior_context ? &field.prior_context->priors : nullptr);
  }
}

}  // namespace korrimel::catalog
