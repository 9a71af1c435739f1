// Snapshot methods of DatasetCatalog: the stored catalog as bytes or as a file, and back. The
// catalog is assembled and indexed afresh on every read; the database path is never stored.
#include <array>
#include <span>
#include <string>

#include "common/args.h"
#include "common/errors.h"
#include "common/gil.h"
#include "common/snapshot_methods.h"
#include "dataset_catalog/catalog_methods.h"
#include "dataset_catalog/dataset_catalog.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/catalog/snapshot/catalog_snapshot_file.h"

namespace korrimel::python {
namespace {

// Passed to each borrow of self, so that a wrong-type error names this class.
constexpr const char* CLASS_NAME = "DatasetCatalog";

// Each shared helper in common/snapshot_methods.h is given one of these names as its callable.
// load and from_file share one body, as do save and to_file, and this name is all that tells each
// pair apart.
constexpr SnapshotCallables callables{
    .from_bytes = "DatasetCatalog.from_bytes()",
    .load = "DatasetCatalog.load()",
    .from_file = "DatasetCatalog.from_file()",
    .save = "DatasetCatalog.save()",
    .to_file = "DatasetCatalog.to_file()",
};

// Last step of every read. A library error is raised as ValueError through
// catalog_error_to_value_error. A success moves the catalog into a new DatasetCatalog object.
PyObject* wrap_loaded(catalog::CatalogResult<catalog::Catalog> loaded) {
  if (!loaded) return catalog_error_to_value_error(loaded.error());
  return wrap_dataset_catalog(std::move(*loaded));
}

// Shared body of load and from_file. snapshot_from_file converts the path argument, calls the
// lambda with the path and a stop token, then passes the lambda's result to wrap_loaded.
PyObject* read_snapshot_file(const char* callable, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames) {
  return snapshot_from_file(
      callable, args, nargs, kwnames,
      [](const PathArg& path, const std::stop_token& stop) {
        // The library gets both the path's bytes, for opening the file, and its display form.
        return catalog::Catalog::from_snapshot_file(path.bytes, path.display, stop);
      },
      wrap_loaded);
}

PyObject* write_snapshot_file(const char* callable, PyObject* self, PyObject* const* args,
                              Py_ssize_t nargs, PyObject* kwnames) {
  // Shared body of save and to_file. snapshot_to_file borrows self as a CatalogBorrow checked
  // against dataset_catalog_type() and converts the path. It then calls the lambda, whose return
  // value becomes the method's result.
  return snapshot_to_file<CatalogBorrow>(
      callable, self, dataset_catalog_type(), CLASS_NAME, args, nargs, kwnames,
      [](const CatalogBorrow& borrowed, const PathArg& path) -> PyObject* {
        // Only the stored catalog is written, and the borrow stays held for the whole write, which
        // runs without the interpreter lock.
        auto written = without_interpreter_lock([&] {
          return catalog::write_catalog_snapshot_file(borrowed->stored(), path.bytes, path.display);
        });
        // A failed write is raised as ValueError; a successful one returns None, as a Python
        // method without a value does.
        if (!written) return catalog_error_to_value_error(written.error());
        Py_RETURN_NONE;
      });
}

}  // namespace

// Borrows self, encodes its stored catalog without the interpreter lock and returns the encoding
// as a new bytes object. A failed encode is raised as ValueError.
PyObject* catalog_to_bytes(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    CatalogBorrow borrowed;
    if (!borrowed.take(self, dataset_catalog_type(), CLASS_NAME)) return nullptr;
    auto bytes = without_interpreter_lock(
        [&] { return catalog::encode_catalog_snapshot(borrowed->stored()); });
    if (!bytes) return catalog_error_to_value_error(bytes.error());
    // PyBytes_FromStringAndSize copies the encoded buffer, so the buffer is free to go when this
    // lambda returns.
    return PyBytes_FromStringAndSize(reinterpret_cast<const char*>(bytes->data()),
                                     Py_ssize_t(bytes->size()));
  });
}

PyObject* catalog_from_bytes(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames) {
  return guarded_call([&] {
    return snapshot_from_bytes(
        callables.from_bytes, args, nargs, kwnames,
        [](std::string_view bytes, const std::stop_token& stop) {
          // The str view is reinterpreted as a span of unsigned bytes with no copy, and the decode
          // is also given the stop token the helper supplies.
          return catalog::Catalog::from_snapshot(
              std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), stop);
        },
        wrap_loaded);
  });
}

// load and from_file differ only in the callable name their errors carry.
PyObject* catalog_load(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&] { return read_snapshot_file(callables.load, args, nargs, kwnames); });
}

PyObject* catalog_from_file(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call(
      [&] { return read_snapshot_file(callables.from_file, args, nargs, kwnames); });
}

// save and to_file differ only in the callable name their errors carry.
PyObject* catalog_save(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call(
      [&] { return write_snapshot_file(callables.save, self, args, nargs, kwnames); });
}

PyObject* catalog_to_file(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                          PyObject* kwnames) {
  return guarded_call(
      [&] { return write_snapshot_file(callables.to_file, self, args, nargs, kwnames); });
}

}  // namespace korrimel::python
