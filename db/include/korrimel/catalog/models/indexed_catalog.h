// IndexedCatalog: a whole built catalog in storable form, the catalog record plus one stored
// resolver per resolver-backed field. The catalog build returns it and the Python catalog
// object owns one; nothing in it changes after it is built or decoded. Move-only, as the
// resolvers' pipelines are.
#pragma once

#include <cstdint>
#include <vector>

#include "korrimel/catalog/models/field_resolver.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

inline constexpr std::uint32_t CATALOG_SNAPSHOT_FORMAT_VERSION = 1;

struct IndexedCatalog {
  DatasetCatalog catalog;
  // In the order the build made them; each names its table and field.
  std::vector<FieldResolverRecord> field_resolvers;
  std::uint32_t format_version = CATALOG_SNAPSHOT_FORMAT_VERSION;
};

// The fixed charge for the catalog itself; it covers the record's tables, fields, value
// counts and settings.
inline constexpr std::uint64_t CATALOG_MEMORY_CHARGE = 200;

// Estimated bytes held by `catalog`: the catalog charge plus each stored resolver's figure.
// Never fails.
std::uint64_t catalog_estimated_memory(const IndexedCatalog& catalog);

}  // namespace korrimel::catalog
