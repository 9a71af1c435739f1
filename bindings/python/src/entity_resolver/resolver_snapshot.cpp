// Snapshot and inspection methods of EntityResolver; the snapshot forms are the core's resolver
// snapshot, and the files are read and written by the catalog library.
#include <array>
#include <string>

#include "common/errors.h"
#include "common/gil.h"
#include "common/snapshot_methods.h"
#include "entity_resolver/entity_resolver.h"
#include "korrimel/catalog/snapshot/resolver_snapshot_file.h"
#include "korrimel/core/pipeline/memory_estimate.h"
#include "korrimel/core/snapshot/resolver_snapshot.h"

namespace korrimel::python {
namespace {

// Class name passed with `self` to each type check below (`ResolverBorrow::take` and
// `snapshot_to_file`), so a wrong receiver is reported under this name.
constexpr const char* CLASS_NAME = "EntityResolver";

// Labels passed to the shared helpers so each public method reports its own name. `load` and
// `from_file`, and likewise `save` and `to_file`, run the same code and differ only in this label.
constexpr SnapshotCallables callables{
    .from_bytes = "EntityResolver.from_bytes()",
    .load = "EntityResolver.load()",
    .from_file = "EntityResolver.from_file()",
    .save = "EntityResolver.save()",
    .to_file = "EntityResolver.to_file()",
};

// Turns a decoded snapshot into a new EntityResolver object; a decode error becomes a ValueError
// carrying the core error, and whatever `core_error_to_value_error` returns is handed back to the
// caller.
PyObject* wrap_decoded(core::CoreResult<core::ResolverSnapshot> decoded) {
  if (!decoded) return core_error_to_value_error(decoded.error());
  return wrap_entity_resolver(std::move(*decoded));
}

// Shared body of `load` and `from_file`. `snapshot_from_file` parses the path argument and runs
// the first lambda with a stop token; the second lambda passes the catalog result, error included,
// to the `wrap_entity_resolver` overload that takes it.
PyObject* read_snapshot_file(const char* callable, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames) {
  return snapshot_from_file(
      callable, args, nargs, kwnames,
      [](const PathArg& path, const std::stop_token& stop) {
        return catalog::read_resolver_snapshot_file(path.bytes, path.display, stop);
      },
      [](catalog::CatalogResult<core::ResolverSnapshot> read) {
        return wrap_entity_resolver(std::move(read));
      });
}

// Shared body of `save` and `to_file`. `snapshot_to_file` checks that `self` is an EntityResolver,
// parses the path and calls the lambda with the borrowed resolver.
PyObject* write_snapshot_file(const char* callable, PyObject* self, PyObject* const* args,
                              Py_ssize_t nargs, PyObject* kwnames) {
  return snapshot_to_file<ResolverBorrow>(
      callable, self, entity_resolver_type(), CLASS_NAME, args, nargs, kwnames,
      [](const ResolverBorrow& resolver, const PathArg& path) -> PyObject* {
        // Encoded and written without the interpreter lock: the resolver never changes once built.
        auto written = without_interpreter_lock([&] {
          return catalog::write_resolver_snapshot_file(*resolver, path.bytes, path.display);
        });
        // The write error is turned into a Python exception only here, after
        // `without_interpreter_lock` has returned and the lock is held again.
        if (!written) return catalog_error_to_value_error(written.error());
        Py_RETURN_NONE;
      });
}

}  // namespace

// Encodes the whole resolver snapshot into one bytes object; `from_bytes` decodes the same form.
PyObject* resolver_to_bytes(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), CLASS_NAME)) return nullptr;
    // Encoded without the interpreter lock: the resolver never changes once built.
    auto bytes =
        without_interpreter_lock([&] { return core::encode_resolver_snapshot(*resolver); });
    if (!bytes) return core_error_to_value_error(bytes.error());
    return PyBytes_FromStringAndSize(bytes->data(), Py_ssize_t(bytes->size()));
  });
}

// Needs no instance: the bytes argument is decoded with a stop token and wrapped by
// `wrap_decoded`.
PyObject* resolver_from_bytes(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                              PyObject* kwnames) {
  return guarded_call([&] {
    return snapshot_from_bytes(
        callables.from_bytes, args, nargs, kwnames,
        [](std::string_view bytes, const std::stop_token& stop) {
          return core::decode_resolver_snapshot(bytes, stop);
        },
        wrap_decoded);
  });
}

PyObject* resolver_load(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&] { return read_snapshot_file(callables.load, args, nargs, kwnames); });
}

PyObject* resolver_from_file(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames) {
  return guarded_call(
      [&] { return read_snapshot_file(callables.from_file, args, nargs, kwnames); });
}

PyObject* resolver_save(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                        PyObject* kwnames) {
  return guarded_call(
      [&] { return write_snapshot_file(callables.save, self, args, nargs, kwnames); });
}

PyObject* resolver_to_file(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                           PyObject* kwnames) {
  return guarded_call(
      [&] { return write_snapshot_file(callables.to_file, self, args, nargs, kwnames); });
}

// Only `resolver->pipeline` is passed to the estimate, so the figure leaves out anything else the
// payload holds, such as its stored priors.
PyObject* resolver_estimated_memory_bytes(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), CLASS_NAME)) return nullptr;
    return PyLong_FromUnsignedLongLong(core::estimate_pipeline_memory(resolver->pipeline));
  });
}

}  // namespace korrimel::python
