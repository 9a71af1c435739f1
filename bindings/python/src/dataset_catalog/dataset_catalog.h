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

// The builders' text signatures after their names, shared by the module functions and the static
// methods.
#define KORRIMEL_SQLITE_SIGNATURE \
  "(path, *, sample_limit=1000, resolver_sample_limit=None, aliases=None)\n--\n\n"
#define KORRIMEL_CSV_SIGNATURE                                                              \
  "(path, *, table_name=None, delimiter=\",\", has_headers=True, normalize_headers=False, " \
  "normalize_table_name=False, sample_limit=1000, resolver_sample_limit=None, "             \
  "exact_distinct_limit=1000000, aliases=None)\n--\n\n"
#define KORRIMEL_RECORDS_SIGNATURE                                                  \
  "(records, *, table_name=\"records\", normalize_names=False, sample_limit=1000, " \
  "resolver_sample_limit=None, exact_distinct_limit=1000000, aliases=None)\n--\n\n"

// Method bodies defined in the files beside this one.
#define KORRIMEL_STATIC_METHOD(name) \
  PyObject* name(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
KORRIMEL_STATIC_METHOD(catalog_from_sqlite);
KORRIMEL_STATIC_METHOD(catalog_from_csv);
KORRIMEL_STATIC_METHOD(catalog_from_records);
KORRIMEL_STATIC_METHOD(catalog_from_bytes);
KORRIMEL_STATIC_METHOD(catalog_load);
KORRIMEL_STATIC_METHOD(catalog_from_file);
#undef KORRIMEL_STATIC_METHOD
PyObject* catalog_to_bytes(PyObject* self, PyObject*);
PyObject* catalog_save(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* catalog_to_file(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                          PyObject* kwnames);

}  // namespace korrimel::python
