// The DatasetCatalog class: one catalog (catalog::Catalog), complete when created
// and never changed afterwards. No constructor: objects come from the builders and loaders.
#pragma once

#include "common/py_ref.h"

#include "dataset_catalog/catalog_object.h"

namespace korrimel::python {

// The class object, created once per process; null with an exception set on failure.
PyTypeObject* dataset_catalog_type();

// Moves the catalog into a new DatasetCatalog; null with the host's error set when it cannot
// allocate.
PyObject* wrap_dataset_catalog(catalog::Catalog catalog);

// Adds index_sqlite, index_csv and index_records to the module, in this order.
bool add_catalog_functions(PyObject* module);

}  // namespace korrimel::python
