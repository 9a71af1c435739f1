#include "dataset_catalog/dataset_catalog.h"

#include <cstdint>

#include "common/args.h"
#include "common/errors.h"
#include "common/gil.h"
#include "common/method_table.h"
#include "common/snapshot_methods.h"
#include "dataset_catalog/catalog_methods.h"

namespace korrimel::python {
namespace {

constexpr const char* CLASS_NAME = "DatasetCatalog";

PyObject* catalog_new(PyTypeObject*, PyObject*, PyObject*) {
  return raise_type_error(std::string("No constructor defined for ") + CLASS_NAME);
}

// A count method: the figure of the borrowed catalog as an int.
template <std::uint64_t (catalog::RuntimeCatalog::*Figure)() const>
PyObject* count_method(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), CLASS_NAME)) return nullptr;
    return PyLong_FromUnsignedLongLong(((*borrowed).*Figure)());
  });
}

PyObject* catalog_database_path(PyObject* self, void*) {
  return guarded_call([&]() -> PyObject* {
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), CLASS_NAME)) return nullptr;
    const auto& path = borrowed->database_path();
    if (!path) Py_RETURN_NONE;
    return make_str(*path).release();
  });
}

using catalog::RuntimeCatalog;

constexpr int STATIC = FASTCALL | METH_STATIC;

const Method METHODS[] = {
    {"from_sqlite", fastcall<&catalog_from_sqlite>(), STATIC, SQLITE_BUILDER_PARAMS},
    {"from_csv", fastcall<&catalog_from_csv>(), STATIC, CSV_BUILDER_PARAMS},
    {"from_records", fastcall<&catalog_from_records>(), STATIC, RECORDS_BUILDER_PARAMS},
    {"from_bytes", fastcall<&catalog_from_bytes>(), STATIC, SNAPSHOT_DATA_PARAMS},
    {"load", fastcall<&catalog_load>(), STATIC, SNAPSHOT_PATH_PARAMS},
    {"from_file", fastcall<&catalog_from_file>(), STATIC, SNAPSHOT_PATH_PARAMS},
    {"table_count", count_method<&RuntimeCatalog::table_count>, METH_NOARGS},
    {"field_count", count_method<&RuntimeCatalog::field_count>, METH_NOARGS},
    {"resolver_field_count", count_method<&RuntimeCatalog::resolver_field_count>, METH_NOARGS},
    {"indexed_value_count", count_method<&RuntimeCatalog::indexed_value_count>, METH_NOARGS},
    {"persisted_value_count", count_method<&RuntimeCatalog::persisted_value_count>, METH_NOARGS},
    {"estimated_memory_bytes", count_method<&RuntimeCatalog::estimated_memory_bytes>, METH_NOARGS},
    {"to_bytes", catalog_to_bytes, METH_NOARGS},
    {"save", fastcall<&catalog_save>(), FASTCALL, SNAPSHOT_PATH_PARAMS},
    {"to_file", fastcall<&catalog_to_file>(), FASTCALL, SNAPSHOT_PATH_PARAMS},
    {"resolve", fastcall<&catalog_resolve>(), FASTCALL, RESOLVE_TEXT_PARAMS},
    {"resolve_response", fastcall<&catalog_resolve_response>(), FASTCALL, RESOLVE_TEXT_PARAMS},
    {"resolve_many", fastcall<&catalog_resolve_many>(), FASTCALL, RESOLVE_TEXTS_PARAMS},
    {"resolve_many_response", fastcall<&catalog_resolve_many_response>(), FASTCALL,
     RESOLVE_TEXTS_PARAMS},
    {"field", fastcall<&catalog_field>(), FASTCALL, FIELD_PARAMS},
    {"table", fastcall<&catalog_table>(), FASTCALL, TABLE_PARAMS},
    {"fields", fastcall<&catalog_fields>(), FASTCALL, FIELDS_PARAMS},
    {"tables", fastcall<&catalog_tables>(), FASTCALL, TABLES_PARAMS},
    {"table_fields", fastcall<&catalog_table_fields>(), FASTCALL, TABLE_FIELDS_PARAMS},
    {"eligible_fields", fastcall<&catalog_eligible_fields>(), FASTCALL, INCLUDE_VALUES_PARAMS},
    {"summary", catalog_summary, METH_NOARGS},
    {"to_dict", fastcall<&catalog_to_dict>(), FASTCALL, INCLUDE_VALUES_PARAMS},
    {"field_values", fastcall<&catalog_field_values>(), FASTCALL, FIELD_VALUES_PARAMS},
    {"field_values_response", fastcall<&catalog_field_values_response>(), FASTCALL,
     FIELD_VALUES_RESPONSE_PARAMS},
    {"resolve_anywhere", fastcall<&catalog_resolve_anywhere>(), FASTCALL, ANYWHERE_TEXT_PARAMS},
    {"resolve_anywhere_response", fastcall<&catalog_resolve_anywhere_response>(), FASTCALL,
     ANYWHERE_TEXT_PARAMS},
    {"resolve_anywhere_many", fastcall<&catalog_resolve_anywhere_many>(), FASTCALL,
     ANYWHERE_TEXTS_PARAMS},
    {"resolve_anywhere_many_response", fastcall<&catalog_resolve_anywhere_many_response>(),
     FASTCALL, ANYWHERE_TEXTS_PARAMS},
};

PyGetSetDef catalog_properties[] = {
    {"database_path", catalog_database_path, nullptr, "", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

PyTypeObject* dataset_catalog_type() {
  // Made once; callers hold the interpreter lock, which keeps two threads from both making it.
  static PyTypeObject* type = nullptr;
  if (type != nullptr) return type;
  // Made once, under the interpreter lock, and kept: the class points into it.
  static MethodTable& methods = *new MethodTable(METHODS, MethodOwner::Class);
  PyType_Slot slots[] = {
      {Py_tp_new, reinterpret_cast<void*>(&catalog_new)},
      {Py_tp_dealloc, reinterpret_cast<void*>(&native_dealloc<CatalogState>)},
      {Py_tp_methods, methods.defs()},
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
