// CatalogResolveIndex: what catalog resolution derives once per catalog object instead of once
// per call: the normalized names of every resolver field (in resolver order), the normalized keys
// of every table and field of the catalog record, and the graph of its foreign keys with its
// remembered join paths.
//
// Borrows the runtime catalog, which must outlive it and never changes. Read-only after
// construction apart from the join-path memo, which takes its own lock: any number of threads may
// share one index.
#pragma once

#include <vector>

#include "korrimel/catalog/resolve/field_keys.h"
#include "korrimel/catalog/resolve/join_paths.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/catalog/runtime/runtime_catalog.h"

namespace korrimel::catalog {

class CatalogResolveIndex {
 public:
  explicit CatalogResolveIndex(const RuntimeCatalog& catalog);
  CatalogResolveIndex(const CatalogResolveIndex&) = delete;
  CatalogResolveIndex& operator=(const CatalogResolveIndex&) = delete;

  const RuntimeCatalog& catalog() const { return catalog_; }
  // One per resolver field, in the same order.
  const std::vector<FieldKeys>& field_keys() const { return field_keys_; }
  const CatalogNames& names() const { return names_; }
  const CatalogJoinPaths& joins() const { return joins_; }

 private:
  const RuntimeCatalog& catalog_;
  std::vector<FieldKeys> field_keys_;
  CatalogNames names_;
  CatalogJoinPaths joins_;
};

}  // namespace korrimel::catalog
