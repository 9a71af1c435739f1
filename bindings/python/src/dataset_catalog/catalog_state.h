// What a DatasetCatalog object owns: the assembled catalog and the resolution index derived from
// it once per object (normalized names, foreign-key graph). The index borrows the catalog, which
// lives on the heap and never moves. Both are only read after construction.
#pragma once

#include "common/py_ref.h"

#include <memory>
#include <utility>

#include "common/native_class.h"
#include "korrimel/catalog/resolve/catalog_resolve_index.h"
#include "korrimel/catalog/runtime/runtime_catalog.h"

namespace korrimel::python {

struct CatalogState {
  explicit CatalogState(std::unique_ptr<catalog::RuntimeCatalog> assembled)
      : runtime(std::move(assembled)), resolve_index(*runtime) {}
  CatalogState(const CatalogState&) = delete;
  CatalogState& operator=(const CatalogState&) = delete;

  std::unique_ptr<catalog::RuntimeCatalog> runtime;
  catalog::CatalogResolveIndex resolve_index;
};

using CatalogObject = NativeObject<CatalogState>;

// The shared borrow of one method call; reads as the runtime catalog.
class CatalogBorrow {
 public:
  bool take(PyObject* self, PyTypeObject* type, const char* class_name) {
    return state_.take(self, type, class_name);
  }
  const catalog::RuntimeCatalog& operator*() const { return *(*state_).runtime; }
  const catalog::RuntimeCatalog* operator->() const { return (*state_).runtime.get(); }
  const catalog::CatalogResolveIndex& resolve_index() const { return (*state_).resolve_index; }

 private:
  Borrow<CatalogState> state_;
};

}  // namespace korrimel::python
