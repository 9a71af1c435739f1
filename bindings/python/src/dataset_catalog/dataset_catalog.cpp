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

using catalog::RuntimeCatalog;

constexpr int kStatic = kFastcall | METH_STATIC;

const Method kMethods[] = {
    {"from_sqlite", fastcall<&catalog_from_sqlite>(), kStatic, kSqliteBuilderParams},
    {"from_csv", fastcall<&catalog_from_csv>(), kStatic, kCsvBuilderParams},
    {"from_records", fastcall<&catalog_from_records>(), kStatic, kRecordsBuilderParams},
    {"from_bytes", fastcall<&catalog_from_bytes>(), kStatic, kSnapshotDataParams},
    {"load", fastcall<&catalog_load>(), kStatic, kSnapshotPathParams},
    {"from_file", fastcall<&catalog_from_file>(), kStatic, kSnapshotPathParams},
    {"table_count", count_method<&RuntimeCatalog::table_count>, METH_NOARGS},
    {"field_count", count_method<&RuntimeCatalog::field_count>, METH_NOARGS},
    {"resolver_field_count", count_method<&RuntimeCatalog::resolver_field_count>, METH_NOARGS},
    {"indexed_value_count", count_method<&RuntimeCatalog::indexed_value_count>, METH_NOARGS},
    {"persisted_value_count", count_method<&RuntimeCatalog::persisted_value_count>, METH_NOARGS},
    {"estimated_memory_bytes", count_method<&RuntimeCatalog::estimated_memory_bytes>, METH_NOARGS},
    {"to_bytes", catalog_to_bytes, METH_NOARGS},
    {"save", fastcall<&catalog_save>(), kFastcall, kSnapshotPathParams},
    {"to_file", fastcall<&catalog_to_file>(), kFastcall, kSnapshotPathParams},
    {"resolve", fastcall<&catalog_resolve>(), kFastcall, kResolveTextParams},
    {"resolve_response", fastcall<&catalog_resolve_response>(), kFastcall, kResolveTextParams},
    {"resolve_many", fastcall<&catalog_resolve_many>(), kFastcall, kResolveTextsParams},
    {"resolve_many_response", fastcall<&catalog_resolve_many_response>(), kFastcall,
     kResolveTextsParams},
    {"field", fastcall<&catalog_field>(), kFastcall, kFieldParams},
    {"table", fastcall<&catalog_table>(), kFastcall, kTableParams},
    {"fields", fastcall<&catalog_fields>(), kFastcall, kFieldsParams},
    {"tables", fastcall<&catalog_tables>(), kFastcall, kTablesParams},
    {"table_fields", fastcall<&catalog_table_fields>(), kFastcall, kTableFieldsParams},
    {"eligible_fields", fastcall<&catalog_eligible_fields>(), kFastcall, kIncludeValuesParams},
    {"summary", catalog_summary, METH_NOARGS},
    {"to_dict", fastcall<&catalog_to_dict>(), kFastcall, kIncludeValuesParams},
    {"field_values", fastcall<&catalog_field_values>(), kFastcall, kFieldValuesParams},
    {"field_values_response", fastcall<&catalog_field_values_response>(), kFastcall,
     kFieldValuesResponseParams},
    {"resolve_anywhere", fastcall<&catalog_resolve_anywhere>(), kFastcall, kAnywhereTextParams},
    {"resolve_anywhere_response", fastcall<&catalog_resolve_anywhere_response>(), kFastcall,
     kAnywhereTextParams},
    {"resolve_anywhere_many", fastcall<&catalog_resolve_anywhere_many>(), kFastcall,
     kAnywhereTextsParams},
    {"resolve_anywhere_many_response", fastcall<&catalog_resolve_anywhere_many_response>(),
     kFastcall, kAnywhereTextsParams},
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
  static MethodTable& methods = *new MethodTable(kMethods, MethodOwner::Class);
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
