// IndexedCatalog: a whole built catalog in storable form, the catalog profile plus one stored
// resolver per resolver-backed field: what the catalog build makes and a snapshot holds. A Catalog
// (resolve/catalog.h) owns one; nothing in it changes after it is built or decoded. Move-only, as
// the resolvers' pipelines are.
#pragma once

#include <cstdint>
#include <vector>

#include "korrimel/catalog/models/field_resolver.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

inline constexpr std::uint32_t CATALOG_SNAPSHOT_FORMAT_VERSION = 1;

struct IndexedCatalog {
  CatalogProfile catalog;
  // In the order the build made them; each names its table and field.
  std::vector<FieldResolverRecord> field_resolvers;
  std::uint32_t format_version = CATALOG_SNAPSHOT_FORMAT_VERSION;
};

// The fixed charge for the catalog itself and its settings.
inline constexpr std::uint64_t CATALOG_MEMORY_CHARGE = 200;

// What a catalog object holds for each table and each field besides the record's own slots and
// texts: the schema recognizer's entries, name keys and index slots, and the allocator's
// bookkeeping of those blocks. Measured on wide catalogs (bench/catalog_memory_bench.py), where
// these dominate: a catalog of many empty columns holds little else.
inline constexpr std::uint64_t TABLE_MEMORY_CHARGE = 400;
inline constexpr std::uint64_t FIELD_MEMORY_CHARGE = 560;

// Estimated bytes held by `catalog`: the catalog charge; per table its charge, the reserved bytes
// of its name and its reserved field slots; per field its charge and the reserved bytes of its
// texts and lists (names, type, foreign key, reasons, value counts, value aliases, sample error);
// and each stored resolver's figure. A catalog without tables gives the catalog charge alone.
// Never fails.
std::uint64_t catalog_estimated_memory(const IndexedCatalog& catalog);

}  // namespace korrimel::catalog
