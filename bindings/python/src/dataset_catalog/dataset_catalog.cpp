#include "dataset_catalog/dataset_catalog.h"

#include <cstdint>

#include "common/args.h"
#include "common/errors.h"
#include "common/gil.h"
#include "dataset_catalog/catalog_methods.h"
#include "dataset_catalog/catalog_resolve_anywhere.h"

namespace korrimel::python {
namespace {

constexpr const char* kClassName = "DatasetCatalog";

PyObject* catalog_new(PyTypeObject*, PyObject*, PyObject*) {
  return raise_type_error(std::string("No constructor defined for ") + kClassName);
}

// A count method: the figure of the borrowed catalog as an int.
template <std::uint64_t (catalog::RuntimeCatalog::*Figure)() const>
PyObject* count_method(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), kClassName)) return nullptr;
    return PyLong_FromUnsignedLongLong(((*borrowed).*Figure)());
  });
}

PyObject* catalog_database_path(PyObject* self, void*) {
  return guarded_call([&]() -> PyObject* {
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), kClassName)) return nullptr;
    const auto& path = borrowed->database_path();
    if (!path) Py_RETURN_NONE;
    return make_str(*path).release();
  });
}

constexpr int kFast = METH_FASTCALL | METH_KEYWORDS;
using catalog::RuntimeCatalog;

PyMethodDef catalog_methods[] = {
    {"from_sqlite", fastcall<&catalog_from_sqlite>(), kFast | METH_STATIC,
     "from_sqlite" KORRIMEL_SQLITE_SIGNATURE},
    {"from_csv", fastcall<&catalog_from_csv>(), kFast | METH_STATIC,
     "from_csv" KORRIMEL_CSV_SIGNATURE},
    {"from_records", fastcall<&catalog_from_records>(), kFast | METH_STATIC,
     "from_records" KORRIMEL_RECORDS_SIGNATURE},
    {"from_bytes", fastcall<&catalog_from_bytes>(), kFast | METH_STATIC,
     "from_bytes(data)\n--\n\n"},
    {"load", fastcall<&catalog_load>(), kFast | METH_STATIC, "load(path)\n--\n\n"},
    {"from_file", fastcall<&catalog_from_file>(), kFast | METH_STATIC, "from_file(path)\n--\n\n"},
    {"table_count", count_method<&RuntimeCatalog::table_count>, METH_NOARGS,
     "table_count($self)\n--\n\n"},
    {"field_count", count_method<&RuntimeCatalog::field_count>, METH_NOARGS,
     "field_count($self)\n--\n\n"},
    {"resolver_field_count", count_method<&RuntimeCatalog::resolver_field_count>, METH_NOARGS,
     "resolver_field_count($self)\n--\n\n"},
    {"indexed_value_count", count_method<&RuntimeCatalog::indexed_value_count>, METH_NOARGS,
     "indexed_value_count($self)\n--\n\n"},
    {"persisted_value_count", count_method<&RuntimeCatalog::persisted_value_count>, METH_NOARGS,
     "persisted_value_count($self)\n--\n\n"},
    {"estimated_memory_bytes", count_method<&RuntimeCatalog::estimated_memory_bytes>, METH_NOARGS,
     "estimated_memory_bytes($self)\n--\n\n"},
    {"to_bytes", catalog_to_bytes, METH_NOARGS, "to_bytes($self)\n--\n\n"},
    {"save", fastcall<&catalog_save>(), kFast, "save($self, path)\n--\n\n"},
    {"to_file", fastcall<&catalog_to_file>(), kFast, "to_file($self, path)\n--\n\n"},
    KORRIMEL_CATALOG_VIEW_METHODS,
    KORRIMEL_CATALOG_ANYWHERE_METHODS,
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef catalog_properties[] = {
    {"database_path", catalog_database_path, nullptr, "", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

PyTypeObject* dataset_catalog_type() {
  static PyTypeObject* type = nullptr;
  if (type != nullptr) return type;
  PyType_Slot slots[] = {
      {Py_tp_new, reinterpret_cast<void*>(&catalog_new)},
      {Py_tp_dealloc, reinterpret_cast<void*>(&native_dealloc<CatalogState>)},
      {Py_tp_methods, catalog_methods},
      {Py_tp_getset, catalog_properties},
      {Py_tp_doc, const_cast<char*>("")},
      {0, nullptr},
  };
  PyType_Spec type_spec = {"korrimel.DatasetCatalog", static_cast<int>(sizeof(CatalogObject)), 0,
                           Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE, slots};
  type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&type_spec));
  return type;
}

PyObject* wrap_dataset_catalog(catalog::IndexedCatalog indexed,
                               std::optional<std::string> database_path) {
  auto state = without_interpreter_lock(
      [&] { return RuntimeCatalog::assemble(std::move(indexed), std::move(database_path)); });
  if (!state) return catalog_error_to_value_error(state.error());
  PyTypeObject* type = dataset_catalog_type();
  if (type == nullptr) return nullptr;
  return wrap_payload(type, std::make_unique<CatalogState>(std::move(*state)));
}

}  // namespace korrimel::python
