// The two parts a Catalog assembles, which its face does not show: the library's resolve and span
// code, its tests and the benchmarks read them here.
#pragma once

#include "korrimel/catalog/resolve/catalog.h"
#include "resolve/catalog_resolve_index.h"
#include "runtime/runtime_catalog.h"

namespace korrimel::catalog {

struct CatalogAccess {
  static const RuntimeCatalog& runtime(const Catalog& catalog) { return *catalog.runtime_; }
  static const CatalogResolveIndex& resolve_index(const Catalog& catalog) {
    return *catalog.resolve_index_;
  }
};

}  // namespace korrimel::catalog
