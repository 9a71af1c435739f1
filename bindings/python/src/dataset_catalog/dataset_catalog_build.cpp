// The catalog builders: index_sqlite, index_csv and index_records, and the static methods
// DatasetCatalog.from_sqlite, from_csv and from_records that are the same operations. Each
// converts its arguments in order, parses the alias entries, then hands everything to the
// catalog library's builder, which runs without the interpreter lock and stops when a signal
// handler raises (common/interruptible.h), and wraps the result.
#include <array>
#include <string>

#include "common/args.h"
#include "common/errors.h"
#include "common/interruptible.h"
#include "common/iterate.h"
#include "common/method_table.h"
#include "common/module_registration.h"
#include "common/values.h"
#include "dataset_catalog/catalog_alias_entries.h"
#include "dataset_catalog/catalog_docs.h"
#include "dataset_catalog/catalog_methods.h"
#include "dataset_catalog/dataset_catalog.h"
#include "korrimel/catalog/builders/builder_arguments.h"
#include "korrimel/catalog/builders/catalog_builders.h"

namespace korrimel::python {
namespace {

using catalog::BuilderLimits;

constexpr BuilderLimits LIMITS{};

constexpr auto sqlite_params = std::to_array<Param>({
    {"path", true},
    keyword("sample_limit", shows(LIMITS.sample_limit)),
    keyword("resolver_sample_limit"),
    keyword("aliases"),
});
constexpr auto csv_params = std::to_array<Param>({
    {"path", true},
    keyword("table_name"),
    keyword("delimiter", shows(catalog::DEFAULT_CSV_DELIMITER)),
    keyword("has_headers", shows(catalog::DEFAULT_CSV_HAS_HEADERS)),
    keyword("normalize_headers", shows(catalog::DEFAULT_NORMALIZE_NAMES)),
    keyword("normalize_table_name", shows(catalog::DEFAULT_NORMALIZE_NAMES)),
    keyword("sample_limit", shows(LIMITS.sample_limit)),
    keyword("resolver_sample_limit"),
    keyword("exact_distinct_limit", shows(catalog::DEFAULT_EXACT_DISTINCT_LIMIT)),
    keyword("aliases"),
});
constexpr auto records_params = std::to_array<Param>({
    {"records", true},
    keyword("table_name", shows(catalog::DEFAULT_RECORDS_TABLE_NAME)),
    keyword("normalize_names", shows(catalog::DEFAULT_NORMALIZE_NAMES)),
    keyword("sample_limit", shows(LIMITS.sample_limit)),
    keyword("resolver_sample_limit"),
    keyword("exact_distinct_limit", shows(catalog::DEFAULT_EXACT_DISTINCT_LIMIT)),
    keyword("aliases"),
});

// The alias entries, then the limit checks: the build settings, or null with ValueError set.
std::optional<catalog::CatalogBuildConfig> build_settings(PyObject* aliases,
                                                          const BuilderLimits& limits) {
  auto entries = parse_catalog_alias_entries(aliases);
  if (!entries) return std::nullopt;
  auto config = catalog::builder_config(limits, std::move(*entries));
  if (!config) {
    catalog_error_to_value_error(config.error());
    return std::nullopt;
  }
  return std::move(*config);
}

// The catalog of an interruptible build, or null with the signal handler's exception or the
// build's ValueError or MemoryError set.
PyObject* built_catalog(std::optional<catalog::CatalogResult<catalog::Catalog>> built) {
  if (!built) return nullptr;
  if (!*built) return raise_catalog_error(built->error());
  return wrap_dataset_catalog(std::move(**built));
}

PyObject* build_from_sqlite(const char* callable, PyObject* const* args, Py_ssize_t nargs,
                            PyObject* kwnames) {
  Arguments<sqlite_params> given;
  if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
  auto path = convert(given["path"], to_path);
  if (!path) return nullptr;
  BuilderLimits limits;
  if (!read_or_default(given["sample_limit"], limits.sample_limit, to_count) ||
      !read_unless_none(given["resolver_sample_limit"], limits.resolver_sample_limit, to_count))
    return nullptr;
  auto config = build_settings(given["aliases"].object, limits);
  if (!config) return nullptr;
  return built_catalog(interruptible_build([&](std::stop_token stop) {
    return catalog::build_catalog_from_sqlite(path->bytes, path->display, std::move(*config),
                                              std::move(stop));
  }));
}

PyObject* build_from_csv(const char* callable, PyObject* const* args, Py_ssize_t nargs,
                         PyObject* kwnames) {
  Arguments<csv_params> given;
  if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
  auto path = convert(given["path"], to_path);
  if (!path) return nullptr;
  catalog::CsvBuildOptions options;
  BuilderLimits limits;
  if (!read_optional_text(given["table_name"], options.table_name) ||
      !read_or_default(given["delimiter"], options.delimiter, to_text) ||
      !read_or_default(given["has_headers"], options.has_headers, to_flag) ||
      !read_or_default(given["normalize_headers"], options.normalize_headers, to_flag) ||
      !read_or_default(given["normalize_table_name"], options.normalize_table_name, to_flag) ||
      !read_or_default(given["sample_limit"], limits.sample_limit, to_count) ||
      !read_unless_none(given["resolver_sample_limit"], limits.resolver_sample_limit, to_count) ||
      !read_or_default(given["exact_distinct_limit"], options.exact_distinct_limit, to_count))
    return nullptr;
  auto config = build_settings(given["aliases"].object, limits);
  if (!config) return nullptr;
  return built_catalog(interruptible_build([&](std::stop_token stop) {
    return catalog::build_catalog_from_csv(path->bytes, path->display, options, std::move(*config),
                                           std::move(stop));
  }));
}

// One record's keys and cells into the table; null with an exception set on failure.
bool add_record(PyObject* record, catalog::RecordsTableBuilder& table) {
  table.begin_record();
  const std::size_t index = table.record_index();
  // Converting a key or a cell may run Python code that changes the dict, so the pairs are read
  // from a list of their own that keeps every key and value alive.
  PyRef items = PyRef::steal(PyDict_Items(record));
  if (!items) return false;
  for (Py_ssize_t i = 0; i < PyList_GET_SIZE(items.get()); ++i) {
    PyObject* pair = PyList_GET_ITEM(items.get(), i);
    auto key = value_to_string(PyTuple_GET_ITEM(pair, 0));
    if (!key) {
      catalog_error_to_value_error(catalog::record_key_error(index, take_exception_summary()));
      return false;
    }
    auto column = table.add_column(*key);
    if (!column) {
      catalog_error_to_value_error(column.error());
      return false;
    }
    PyObject* value = PyTuple_GET_ITEM(pair, 1);
    if (value == Py_None) continue;  // add_column left a null cell
    auto cell = value_to_string(value);
    if (!cell) {
      // What value_to_string refuses is worded with the record and column; an error of the
      // value's own str() passes as it is.
      if (PyErr_ExceptionMatches(PyExc_ValueError))
        catalog_error_to_value_error(
            catalog::record_cell_error(index, *column, take_exception_summary()));
      return false;
    }
    table.set_cell(std::move(*column), std::move(*cell));
  }
  return true;
}

PyObject* build_from_records(const char* callable, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames) {
  Arguments<records_params> given;
  if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
  PyObject* records = given["records"].object;
  catalog::RecordsBuildOptions options;
  BuilderLimits limits;
  bool normalize_names = catalog::DEFAULT_NORMALIZE_NAMES;
  if (!read_or_default(given["table_name"], options.table_name, to_text) ||
      !read_or_default(given["normalize_names"], normalize_names, to_flag) ||
      !read_or_default(given["sample_limit"], limits.sample_limit, to_count) ||
      !read_unless_none(given["resolver_sample_limit"], limits.resolver_sample_limit, to_count) ||
      !read_or_default(given["exact_distinct_limit"], options.exact_distinct_limit, to_count))
    return nullptr;
  options.names = catalog::name_form(normalize_names);
  auto config = build_settings(given["aliases"].object, limits);
  if (!config) return nullptr;

  if (records == Py_None) return catalog_error_to_value_error(catalog::records_missing_error());
  std::string table_name = catalog::records_table_name(options.table_name, options.names);
  catalog::RecordsTableBuilder table(options.names);
  const bool read =
      for_each_item(records, "records must be an iterable of dict records",
                    [&](PyObject* item, std::size_t index) {
                      if (PyDict_Check(item)) return add_record(item, table);
                      catalog_error_to_value_error(catalog::record_not_dict_error(index));
                      return false;
                    });
  if (!read) return nullptr;
  auto collected = std::move(table).finish();
  if (!collected) return catalog_error_to_value_error(collected.error());
  // The records are texts of their own now: the build touches no Python object.
  return built_catalog(interruptible_build([&](std::stop_token stop) {
    return catalog::build_catalog_from_records(std::move(*collected), std::move(table_name),
                                               options.exact_distinct_limit, std::move(*config),
                                               std::move(stop));
  }));
}

#define KORRIMEL_BUILDER_ENTRY(entry, body, callable)                                      \
  PyObject* entry(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) { \
    return guarded_call([&] { return body(callable, args, nargs, kwnames); });             \
  }
KORRIMEL_BUILDER_ENTRY(index_sqlite, build_from_sqlite, "index_sqlite()")
KORRIMEL_BUILDER_ENTRY(index_csv, build_from_csv, "index_csv()")
KORRIMEL_BUILDER_ENTRY(index_records, build_from_records, "index_records()")

// The module functions; DatasetCatalog has the same three as static methods.
const Method BUILDER_FUNCTIONS[] = {
    {"index_sqlite", fastcall<&index_sqlite>(), FASTCALL, sqlite_params,
     &catalog_docs::FROM_SQLITE},
    {"index_csv", fastcall<&index_csv>(), FASTCALL, csv_params, &catalog_docs::FROM_CSV},
    {"index_records", fastcall<&index_records>(), FASTCALL, records_params,
     &catalog_docs::FROM_RECORDS},
};

}  // namespace

KORRIMEL_BUILDER_ENTRY(catalog_from_sqlite, build_from_sqlite, "DatasetCatalog.from_sqlite()")
KORRIMEL_BUILDER_ENTRY(catalog_from_csv, build_from_csv, "DatasetCatalog.from_csv()")
KORRIMEL_BUILDER_ENTRY(catalog_from_records, build_from_records, "DatasetCatalog.from_records()")
#undef KORRIMEL_BUILDER_ENTRY

constexpr std::span<const Param> SQLITE_BUILDER_PARAMS = sqlite_params,
                                 CSV_BUILDER_PARAMS = csv_params,
                                 RECORDS_BUILDER_PARAMS = records_params;

bool add_catalog_functions(PyObject* module) {
  // Made once, under the interpreter lock, and kept: the functions point into it.
  static MethodTable& table = *new MethodTable(BUILDER_FUNCTIONS, MethodOwner::Module);
  return add_functions(module, table.defs());
}

}  // namespace korrimel::python
