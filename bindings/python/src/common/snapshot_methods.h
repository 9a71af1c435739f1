// The bodies the snapshot methods of DatasetCatalog and EntityResolver share: each extracts its
// one argument (the data or the path), converts it and hands it to the class's own reader or
// writer, which returns the method's result or nullptr with the exception set. Each class names
// its methods in its own signatures and messages.
#pragma once

#include <array>
#include <string_view>

#include "common/args.h"

namespace korrimel::python {

inline constexpr std::array<Param, 1> kSnapshotDataParams{{{"data", true}}};
inline constexpr std::array<Param, 1> kSnapshotPathParams{{{"path", true}}};

// The signatures of one class's snapshot methods, as errors name them.
struct SnapshotSignatures {
  Signature from_bytes;
  Signature load;
  Signature from_file;
  Signature save;
  Signature to_file;
};

// `class_name` must be a string literal.
#define KORRIMEL_SNAPSHOT_SIGNATURES(class_name)          \
  SnapshotSignatures {                                    \
    {class_name ".from_bytes()", kSnapshotDataParams},    \
        {class_name ".load()", kSnapshotPathParams},      \
        {class_name ".from_file()", kSnapshotPathParams}, \
        {class_name ".save()", kSnapshotPathParams}, {    \
      class_name ".to_file()", kSnapshotPathParams        \
    }                                                     \
  }

// from_bytes: decode(std::string_view) with the bytes viewed in place (the bytes object is
// immutable and held by the call's arguments).
template <typename Decode>
PyObject* snapshot_from_bytes(const Signature& sig, PyObject* const* args, Py_ssize_t nargs,
                              PyObject* kwnames, Decode decode) {
  PyObject* given[1];
  if (!extract_fastcall(sig, args, nargs, kwnames, given)) return nullptr;
  auto bytes = to_bytes_view(given[0], "data");
  if (!bytes) return nullptr;
  return decode(*bytes);
}

// load and from_file: read(const PathArg&).
template <typename Read>
PyObject* snapshot_from_file(const Signature& sig, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames, Read read) {
  PyObject* given[1];
  if (!extract_fastcall(sig, args, nargs, kwnames, given)) return nullptr;
  auto path = to_path(given[0], "path");
  if (!path) return nullptr;
  return read(*path);
}

// save and to_file: the object is borrowed before the path is converted, then
// write(const Borrow&, const PathArg&).
template <typename Borrow, typename Write>
PyObject* snapshot_to_file(const Signature& sig, PyObject* self, PyTypeObject* type,
                           const char* class_name, PyObject* const* args, Py_ssize_t nargs,
                           PyObject* kwnames, Write write) {
  PyObject* given[1];
  if (!extract_fastcall(sig, args, nargs, kwnames, given)) return nullptr;
  Borrow borrowed;
  if (!borrowed.take(self, type, class_name)) return nullptr;
  auto path = to_path(given[0], "path");
  if (!path) return nullptr;
  return write(borrowed, *path);
}

}  // namespace korrimel::python
