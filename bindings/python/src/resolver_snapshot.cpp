// Snapshot and inspection methods of EntityResolver: the bare body for a resolver without stored
// priors, the versioned record otherwise; reading tries the record, then the bare body.
#include <array>
#include <string>

#include "entity_resolver.h"
#include "errors.h"
#include "gil.h"
#include "korrimel/catalog/input/priors.h"
#include "korrimel/catalog/snapshot/snapshot_file.h"
#include "korrimel/core/pipeline/clone.h"
#include "korrimel/core/pipeline/memory_estimate.h"
#include "korrimel/core/snapshot/pipeline_body.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"
#include "snapshot_methods.h"

namespace korrimel::python {
namespace {

constexpr const char* kClassName = "EntityResolver";

// Writes the bare body when the resolver has no priors; otherwise writes a version-2 record
// holding the value count, a pipeline clone and the priors, so that reading it restores both.
core::CoreResult<std::string> resolver_to_snapshot_bytes(const ResolverPayload& resolver) {
  if (!resolver.priors) return core::encode_bare_snapshot(resolver.pipeline);
  core::MappingPipelineSnapshot record;
  record.version = core::kSnapshotVersion2;
  record.value_count = resolver.pipeline.value_count();
  // The resolver is const and keeps its pipeline, so the record gets a clone rather than a moved
  // pipeline.
  record.pipeline = core::clone_mapping_pipeline(resolver.pipeline);
  record.priors = resolver.priors->priors;
  return core::encode_pipeline_snapshot(record);
}

// A payload, or nullptr with ValueError set: the bare reader's error is the one reported.
std::unique_ptr<ResolverPayload> resolver_from_snapshot_bytes(std::string_view bytes) {
  auto payload = std::make_unique<ResolverPayload>();
  // The versioned record is tried first; if it does not decode, its error is dropped and the same
  // bytes are read again as a bare body, so a bare snapshot loads with its priors left unset.
  if (auto record = core::decode_pipeline_snapshot(bytes)) {
    payload->pipeline = std::move(record->pipeline);
    payload->priors = catalog::prior_context_from_priors(std::move(record->priors));
    return payload;
  }
  core::ByteReader reader(bytes);
  auto body = core::decode_pipeline_body(reader);
  if (!body) {
    // The bare reader's error becomes the ValueError, and nullptr tells the caller that an
    // exception is set.
    core_error_to_value_error(body.error());
    return nullptr;
  }
  payload->pipeline = std::move(*body);
  return payload;
}

// Signatures of the five entry points below; load and from_file share one reader, and save and
// to_file share one writer, each pair differing only in its signature.
constexpr SnapshotSignatures sigs = KORRIMEL_SNAPSHOT_SIGNATURES("EntityResolver");

// Shared by from_bytes and both file readers; a nullptr payload passes the ValueError that is
// already set through unchanged.
PyObject* wrap_snapshot_bytes(std::string_view bytes) {
  auto payload = resolver_from_snapshot_bytes(bytes);
  if (!payload) return nullptr;
  return wrap_entity_resolver(std::move(payload));
}

PyObject* read_snapshot_file(const Signature& sig, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames) {
  return snapshot_from_file(sig, args, nargs, kwnames, [](const PathArg& path) -> PyObject* {
    // The interpreter lock is released only around the file read, so other Python threads can run
    // during the I/O; path.display names the file in the error.
    auto bytes = without_interpreter_lock([&] { return catalog::read_whole_file(path.bytes); });
    if (!bytes)
      return raise_value_error(catalog::snapshot_file_error("read", path.display, bytes.error()));
    return wrap_snapshot_bytes(*bytes);
  });
}

PyObject* write_snapshot_file(const Signature& sig, PyObject* self, PyObject* const* args,
                              Py_ssize_t nargs, PyObject* kwnames) {
  return snapshot_to_file<ResolverBorrow>(
      sig, self, entity_resolver_type(), kClassName, args, nargs, kwnames,
      [](const ResolverBorrow& resolver, const PathArg& path) -> PyObject* {
        // Encoding runs with the lock held and before any write, so an encoding error leaves the
        // file untouched.
        auto bytes = resolver_to_snapshot_bytes(*resolver);
        if (!bytes) return core_error_to_value_error(bytes.error());
        // Only the write itself runs without the interpreter lock.
        auto written = without_interpreter_lock(
            [&] { return catalog::write_file_atomically(path.bytes, *bytes); });
        if (!written)
          return raise_value_error(
              catalog::snapshot_file_error("write", path.display, written.error()));
        Py_RETURN_NONE;
      });
}

}  // namespace

PyObject* resolver_to_bytes(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    ResolverBorrow resolver;
    // A failed take ends the call with nullptr.
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    auto bytes = resolver_to_snapshot_bytes(*resolver);
    if (!bytes) return core_error_to_value_error(bytes.error());
    // The encoded string is copied into a new Python bytes object, with its size cast to
    // Py_ssize_t.
    return PyBytes_FromStringAndSize(bytes->data(), Py_ssize_t(bytes->size()));
  });
}

PyObject* resolver_from_bytes(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                              PyObject* kwnames) {
  return guarded_call([&] {
    return snapshot_from_bytes(sigs.from_bytes, args, nargs, kwnames, wrap_snapshot_bytes);
  });
}

PyObject* resolver_load(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return guarded_call([&] { return read_snapshot_file(sigs.load, args, nargs, kwnames); });
}

PyObject* resolver_from_file(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames) {
  return guarded_call([&] { return read_snapshot_file(sigs.from_file, args, nargs, kwnames); });
}

PyObject* resolver_save(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                        PyObject* kwnames) {
  return guarded_call([&] { return write_snapshot_file(sigs.save, self, args, nargs, kwnames); });
}

PyObject* resolver_to_file(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                           PyObject* kwnames) {
  return guarded_call(
      [&] { return write_snapshot_file(sigs.to_file, self, args, nargs, kwnames); });
}

PyObject* resolver_estimated_memory_bytes(PyObject* self, PyObject*) {
  return guarded_call([&]() -> PyObject* {
    ResolverBorrow resolver;
    if (!resolver.take(self, entity_resolver_type(), kClassName)) return nullptr;
    // Only the pipeline is passed to the estimate, so stored priors do not count toward the
    // result.
    return PyLong_FromUnsignedLongLong(core::estimate_pipeline_memory(resolver->pipeline));
  });
}

}  // namespace korrimel::python
