/*
 * Defines the DatasetCatalog Python class and the wrapping of a catalog into an instance of it.
 * The class is made once from a static method table, one read-only property and a slot list, then
 * cached. The count methods and the property here first borrow the catalog from self through
 * CatalogBorrow and return null if that fails. Builders and loaders are static methods, since
 * direct construction is refused, and wrap_dataset_catalog moves a finished catalog into a new
 * object of the class.
 */
#include "dataset_catalog/dataset_catalog.h"

#include <cstdint>
#include <string>

#include "common/args.h"
#include "common/errors.h"
#include "common/gil.h"
#include "common/method_table.h"
#include "common/snapshot_methods.h"
#include "dataset_catalog/catalog_docs.h"
#include "dataset_catalog/catalog_methods.h"

namespace korrimel::python {
namespace {

// The class name given to each borrow and used in the constructor's TypeError.
constexpr const char* CLASS_NAME = "DatasetCatalog";

// As tp_new, this makes any call of DatasetCatalog(...) from Python raise TypeError.
PyObject* catalog_new(PyTypeObject*, PyObject*, PyObject*) {
  return raise_type_error(std::string("No constructor defined for ") + CLASS_NAME);
}

// A count method: the figure of the borrowed catalog as an int.
template <std::uint64_t (catalog::Catalog::*Figure)() const>
PyObject* count_method(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), CLASS_NAME)) return nullptr;
    // The member pointer picks the figure at compile time, so &Catalog::table_count gives
    // table_count(). The unsigned 64-bit figure becomes a Python int, or null with MemoryError.
    return PyLong_FromUnsignedLongLong(((*borrowed).*Figure)());
  });
}

PyObject* catalog_database_path(PyObject* self, void*) {
  return guarded_call([&]() -> PyObject* {
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), CLASS_NAME)) return nullptr;
    // The path is optional: a catalog without one gives None, otherwise a new str whose reference
    // goes to the caller.
    const auto& path = borrowed->database_path();
    if (!path) Py_RETURN_NONE;
    return make_str(*path).release();
  });
}

using catalog::Catalog;

// Builders and loaders get no self: METH_STATIC is added to FASTCALL.
constexpr int STATIC = FASTCALL | METH_STATIC;

namespace docs = catalog_docs;

// Each entry holds a Python name, a C entry point, call flags, a parameter list and docs.
// from_file and to_file repeat the entries of load and save with the same docs. The count methods
// take no arguments, so their parameter lists are empty.
const Method METHODS[] = {
    {"from_sqlite", fastcall<&catalog_from_sqlite>(), STATIC, SQLITE_BUILDER_PARAMS,
     &docs::FROM_SQLITE},
    {"from_csv", fastcall<&catalog_from_csv>(), STATIC, CSV_BUILDER_PARAMS, &docs::FROM_CSV},
    {"from_records", fastcall<&catalog_from_records>(), STATIC, RECORDS_BUILDER_PARAMS,
     &docs::FROM_RECORDS},
    {"from_bytes", fastcall<&catalog_from_bytes>(), STATIC, SNAPSHOT_DATA_PARAMS,
     &docs::FROM_BYTES},
    {"load", fastcall<&catalog_load>(), STATIC, SNAPSHOT_PATH_PARAMS, &docs::LOAD},
    {"from_file", fastcall<&catalog_from_file>(), STATIC, SNAPSHOT_PATH_PARAMS, &docs::LOAD},
    {"table_count", count_method<&Catalog::table_count>, METH_NOARGS, {}, &docs::TABLE_COUNT},
    {"field_count", count_method<&Catalog::field_count>, METH_NOARGS, {}, &docs::FIELD_COUNT},
    {"resolver_field_count",
     count_method<&Catalog::resolver_field_count>,
     METH_NOARGS,
     {},
     &docs::RESOLVER_FIELD_COUNT},
    {"indexed_value_count",
     count_method<&Catalog::indexed_value_count>,
     METH_NOARGS,
     {},
     &docs::INDEXED_VALUE_COUNT},
    {"persisted_value_count",
     count_method<&Catalog::persisted_value_count>,
     METH_NOARGS,
     {},
     &docs::PERSISTED_VALUE_COUNT},
    {"estimated_memory_bytes",
     count_method<&Catalog::estimated_memory_bytes>,
     METH_NOARGS,
     {},
     &docs::ESTIMATED_MEMORY_BYTES},
    {"to_bytes", catalog_to_bytes, METH_NOARGS, {}, &docs::TO_BYTES},
    {"save", fastcall<&catalog_save>(), FASTCALL, SNAPSHOT_PATH_PARAMS, &SNAPSHOT_SAVE},
    {"to_file", fastcall<&catalog_to_file>(), FASTCALL, SNAPSHOT_PATH_PARAMS, &SNAPSHOT_SAVE},
    {"resolve", fastcall<&catalog_resolve>(), FASTCALL, RESOLVE_TEXT_PARAMS, &docs::RESOLVE},
    {"resolve_response", fastcall<&catalog_resolve_response>(), FASTCALL, RESOLVE_TEXT_PARAMS,
     &docs::RESOLVE_RESPONSE},
    {"resolve_many", fastcall<&catalog_resolve_many>(), FASTCALL, RESOLVE_TEXTS_PARAMS,
     &docs::RESOLVE_MANY},
    {"resolve_many_response", fastcall<&catalog_resolve_many_response>(), FASTCALL,
     RESOLVE_TEXTS_PARAMS, &docs::RESOLVE_MANY_RESPONSE},
    {"field", fastcall<&catalog_field>(), FASTCALL, FIELD_PARAMS, &docs::FIELD},
    {"table", fastcall<&catalog_table>(), FASTCALL, TABLE_PARAMS, &docs::TABLE},
    {"fields", fastcall<&catalog_fields>(), FASTCALL, FIELDS_PARAMS, &docs::FIELDS},
    {"tables", fastcall<&catalog_tables>(), FASTCALL, TABLES_PARAMS, &docs::TABLES},
    {"table_fields", fastcall<&catalog_table_fields>(), FASTCALL, TABLE_FIELDS_PARAMS,
     &docs::TABLE_FIELDS},
    {"eligible_fields", fastcall<&catalog_eligible_fields>(), FASTCALL, INCLUDE_VALUES_PARAMS,
     &docs::ELIGIBLE_FIELDS},
    {"summary", catalog_summary, METH_NOARGS, {}, &docs::SUMMARY},
    {"to_dict", fastcall<&catalog_to_dict>(), FASTCALL, INCLUDE_VALUES_PARAMS, &docs::TO_DICT},
    {"field_values", fastcall<&catalog_field_values>(), FASTCALL, FIELD_VALUES_PARAMS,
     &docs::FIELD_VALUES},
    {"field_values_response", fastcall<&catalog_field_values_response>(), FASTCALL,
     FIELD_VALUES_RESPONSE_PARAMS, &docs::FIELD_VALUES_RESPONSE},
    {"resolve_anywhere", fastcall<&catalog_resolve_anywhere>(), FASTCALL, ANYWHERE_TEXT_PARAMS,
     &docs::RESOLVE_ANYWHERE},
    {"resolve_anywhere_response", fastcall<&catalog_resolve_anywhere_response>(), FASTCALL,
     ANYWHERE_TEXT_PARAMS, &docs::RESOLVE_ANYWHERE_RESPONSE},
    {"resolve_anywhere_many", fastcall<&catalog_resolve_anywhere_many>(), FASTCALL,
     ANYWHERE_TEXTS_PARAMS, &docs::RESOLVE_ANYWHERE_MANY},
    {"resolve_anywhere_many_response", fastcall<&catalog_resolve_anywhere_many_response>(),
     FASTCALL, ANYWHERE_TEXTS_PARAMS, &docs::RESOLVE_ANYWHERE_MANY_RESPONSE},
};

// The property's doc: its docstring alone (a property has no text signature). Made once, under
// the interpreter lock, and kept: the class points into it.
const char* database_path_doc() {
  // The string is allocated and never freed, so its buffer outlives every static destructor while
  // the class still points into it.
  static const std::string& doc = *new std::string(render_doc(docs::DATABASE_PATH, {}));
  return doc.c_str();
}

}  // namespace

PyTypeObject* dataset_catalog_type() {
  // Made once; callers hold the interpreter lock, which keeps two threads from both making it.
  static PyTypeObject* type = nullptr;
  // Only a finished class is cached: if PyType_FromSpec fails, type stays null and the next call
  // tries again, reusing the method table and properties made the first time.
  if (type != nullptr) return type;
  // Made once, under the interpreter lock, and kept: the class points into it.
  static MethodTable& methods = *new MethodTable(METHODS, MethodOwner::Class);
  // The host copies the class doc; it has no text signature, as the class has no constructor.
  const std::string doc = render_doc(docs::CLASS, {});
  // Static because the class keeps pointing to these definitions; the null entry ends the list,
  // and the null setter makes the property read-only.
  static PyGetSetDef properties[] = {
      {"database_path", catalog_database_path, nullptr, database_path_doc(), nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  // A local array is enough, since PyType_FromSpec reads the slots while making the class and
  // needs the spec no longer.
  PyType_Slot slots[] = {
      {Py_tp_new, reinterpret_cast<void*>(&catalog_new)},
      {Py_tp_dealloc, reinterpret_cast<void*>(&native_dealloc<catalog::Catalog>)},
      {Py_tp_methods, methods.defs()},
      {Py_tp_getset, properties},
      {Py_tp_doc, const_cast<char*>(doc.c_str())},
      {0, nullptr},
  };
  // The instance size is that of CatalogObject, with no variable part. The dotted name puts the
  // class in the korrimel module, and IMMUTABLETYPE stops attributes of the class from being set
  // or deleted.
  PyType_Spec type_spec = {"korrimel.DatasetCatalog", static_cast<int>(sizeof(CatalogObject)), 0,
                           Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE, slots};
  type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&type_spec));
  return type;
}

PyObject* wrap_dataset_catalog(catalog::Catalog catalog) {
  PyTypeObject* type = dataset_catalog_type();
  // If the class cannot be made, its exception stays set and the catalog is destroyed along with
  // the parameter.
  if (type == nullptr) return nullptr;
  // The catalog is moved to the heap and handed to wrap_payload as a unique_ptr.
  return wrap_payload(type, std::make_unique<catalog::Catalog>(std::move(catalog)));
}

}  // namespace korrimel::python
