#include "korrimel/catalog/models/indexed_catalog.h"

namespace korrimel::catalog {

std::uint64_t catalog_estimated_memory(const IndexedCatalog& catalog) {
  std::uint64_t total = CATALOG_MEMORY_CHARGE;
  for (const FieldResolverRecord& resolver : catalog.field_resolvers) {
    total += estimate_field_resolver_memory(resolver);
  }
  return total;
}

}  // namespace korrimel::catalog
