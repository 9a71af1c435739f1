// The DatasetCatalog class: one assembled catalog (catalog::RuntimeCatalog), complete when created
// and never changed afterwards. No constructor: objects come from the builders and loaders.
#pragma once

#include "common/py_ref.h"

#include <memory>
#include <optional>
#include <string>

#include "dataset_catalog/catalog_state.h"
#include "korrimel/catalog/models/indexed_catalog.h"

namespace korrimel::python {

// The class object, created once per process; null with an exception set on failure.
PyTypeObject* dataset_catalog_type();

// Assembles the object state and wraps it into a new DatasetCatalog; null with ValueError set
// when the assembly fails, or with the host's error when it cannot allocate.
PyObject* wrap_dataset_catalog(catalog::IndexedCatalog indexed,
                               std::optional<std::string> database_path);

// Adds index_sqlite, index_csv and index_records to the module, in this order.
bool add_catalog_functions(PyObject* module);

}  // namespace korrimel::python
