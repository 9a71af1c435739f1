// Snapshot methods of DatasetCatalog: the stored catalog as bytes or as a file, and back. The
// runtime parts are assembled afresh on every read; the database path is never stored.
#include <array>
#include <span>
#include <string>

#include "args.h"
#include "dataset_catalog.h"
#include "errors.h"
#include "gil.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/catalog/snapshot/catalog_snapshot_file.h"

namespace korrimel::python {
namespace {

// Passed to each borrow of self, so that a wrong-type error names this class.
constexpr const char* kClassName = "DatasetCatalog";

// The only parameter of from_bytes, "data", marked required.
constexpr std::array<Param, 1> data_params{{{"data", true}}};
constexpr Signature from_bytes_sig{"DatasetCatalog.from_bytes()", data_params};
// One required "path" parameter, shared by all four file methods; each Signature pairs a callable
// name with its parameters.
constexpr std::array<Param, 1> path_params{{{"path", true}}};
constexpr Signature load_sig{"DatasetCatalog.load()", path_params};
constexpr Signature from_file_sig{"DatasetCatalog.from_file()", path_params};
constexpr Signature save_sig{"DatasetCatalog.save()", path_params};
constexpr Signature to_file_sig{"DatasetCatalog.to_file()", path_params};

// Shared body of load and from_file. It extracts the one argument into given[0], converts it to a
// path, reads and indexes the file without the interpreter lock, then wraps the result. Any
// failing step returns null with its exception set.
PyObject* read_snapshot_file(const Signature& sig, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames) {
  PyObject* given[1];
  if (!extract_fastcall(sig, args, nargs, kwnames, given)) return nullptr;
  auto path = to_path(given[0], "path");
  if (!path) return nullptr;
  auto indexed = without_interpreter_lock(
      [&] { return catalog::read_catalog_snapshot_file(path->bytes, path->display); });
  // A failed read goes through raise_value_error.
  if (!indexed) return raise_value_error(indexed.error());
  return wrap_dataset_catalog(std::move(*indexed), std::nullopt);
}

// Shared body of save and to_file. The argument is extracted before self is borrowed, so a wrong
// argument count is reported before a wrong self type. The path is converted only after the borrow
// succeeds.
PyObject* write_snapshot_file(const Signature& sig, PyObject* self, PyObject* const* args,
                              Py_ssize_t nargs, PyObject* kwnames) {
  PyObject* given[1];
  if (!extract_fastcall(sig, args, nargs, kwnames, given)) return nullptr;
  CatalogBorrow borrowed;
  // The borrow stays held through the write below, which runs without the interpreter lock.
  if (!borrowed.take(self, dataset_catalog_type(), kClassName)) return nullptr;
  auto path = to_path(given[0], "path");
  if (!path) return nullptr;
  auto written = without_interpreter_lock([&] {
    return catalog::write_catalog_snapshot_file(borrowed->indexed_catalog(), path->bytes,
                                                path->display);
  });
  // A failed write goes through raise_value_error; a successful one returns None.
  if (!written) return raise_value_error(written.error());
  Py_RETURN_NONE;
}

}  // namespace

// Borrows self, encodes its indexed catalog without the interpreter lock and returns the encoding
// as bytes. PyBytes_FromStringAndSize copies the buffer, so nothing here outlives the call.
PyObject* catalog_to_bytes(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), kClassName)) return nullptr;
    auto bytes = without_interpreter_lock(
        [&] { return catalog::encode_catalog_snapshot(borrowed->indexed_catalog()); });
    if (!bytes) return catalog_error_to_value_error(bytes.error());
    return PyBytes_FromStringAndSize(reinterpret_cast<const char*>(bytes->data()),
                                     Py_ssize_t(bytes->size()));
  });
}

PyObject* catalog_from_bytes(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames) {
  // Extracts "data", views it as bytes, decodes and indexes it without the interpreter lock, and
  // wraps the result in a new DatasetCatalog. A decode failure is raised as ValueError.
  return guarded_call([&]() -> PyObject* {
    PyObject* given[1];
    if (!extract_fastcall(from_bytes_sig, args, nargs, kwnames, given)) return nullptr;
    // An object that is not bytes-like fails here, with "data" named in the error.
    auto bytes = to_bytes_view(given[0], "data");
    if (!bytes) return nullptr;
    // The bytes object is immutable and held by the call's arguments.
    auto indexed = without_interpreter_lock([&] {
      return catalog::decode_catalog_snapshot(
          std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    });
    if (!indexed) return catalog_error_to_value_error(indexed.error());
    return wrap_dataset_catalog(std::move(*indexed), std::nullopt);
  });
}

// load and from_file differ only in their Signature, and so in the callable name their errors
// carry.
PyObject* catalog_load(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&] { return read_snapshot_file(load_sig, args, nargs, kwnames); });
}

PyObject* catalog_from_file(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&] { return read_snapshot_file(from_file_sig, args, nargs, kwnames); });
}

// save and to_file differ only in their Signature, and so in the callable name their errors carry.
PyObject* catalog_save(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&] { return write_snapshot_file(save_sig, self, args, nargs, kwnames); });
}

PyObject* catalog_to_file(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                          PyObject* kwnames) {
  return guarded_call([&] { return write_snapshot_file(to_file_sig, self, args, nargs, kwnames); });
}

}  // namespace korrimel::python
