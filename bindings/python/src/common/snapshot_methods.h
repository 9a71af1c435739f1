// The bodies the snapshot methods of DatasetCatalog and EntityResolver share: each extracts its
// one argument (the data or the path), converts it and hands it to the class's own reader or
// writer, which returns the method's result or nullptr with the exception set. Each class names
// its methods in its own signatures and messages. A large snapshot takes seconds to read, so
// files and large bytes are read on a thread of their own while the calling thread runs the
// signal handlers (interruptible.h).
#pragma once

#include <array>
#include <cstddef>
#include <stop_token>
#include <string_view>

#include "common/args.h"
#include "common/interruptible.h"

namespace korrimel::python {

// Bytes from this size on are read on a thread of their own: at a few hundred MB a second, less
// takes a small part of a second. A file's size is not known before it is read, so a file always
// is.
inline constexpr std::size_t LARGE_SNAPSHOT_BYTES = std::size_t{8} << 20;

inline constexpr auto SNAPSHOT_DATA_PARAMS = std::to_array<Param>({{"data", true}});
inline constexpr auto SNAPSHOT_PATH_PARAMS = std::to_array<Param>({{"path", true}});

// The names of one class's snapshot methods, as errors show them.
struct SnapshotCallables {
  const char* from_bytes;
  const char* load;
  const char* from_file;
  const char* save;
  const char* to_file;
};

// from_bytes: decode(std::string_view bytes, std::stop_token) with the bytes viewed in place
// (the bytes object is immutable and held by the call's arguments), without the interpreter
// lock. `wrap` takes its result and returns the method's, or nullptr with the exception set.
template <typename Decode, typename Wrap>
PyObject* snapshot_from_bytes(const char* callable, PyObject* const* args, Py_ssize_t nargs,
                              PyObject* kwnames, Decode decode, Wrap wrap) {
  Arguments<SNAPSHOT_DATA_PARAMS> given;
  if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
  auto bytes = convert(given["data"], to_bytes_view);
  if (!bytes) return nullptr;
  auto decoded = interruptible_if(bytes->size() >= LARGE_SNAPSHOT_BYTES,
                                  [&](std::stop_token stop) { return decode(*bytes, stop); });
  if (!decoded) return nullptr;
  return wrap(std::move(*decoded));
}

// load and from_file: read(const PathArg&, std::stop_token) without the interpreter lock, and
// `wrap` as for from_bytes.
template <typename Read, typename Wrap>
PyObject* snapshot_from_file(const char* callable, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames, Read read, Wrap wrap) {
  Arguments<SNAPSHOT_PATH_PARAMS> given;
  if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
  auto path = convert(given["path"], to_path);
  if (!path) return nullptr;
  auto loaded = interruptible_build([&](std::stop_token stop) { return read(*path, stop); });
  if (!loaded) return nullptr;
  return wrap(std::move(*loaded));
}

// save and to_file: the object is borrowed before the path is converted, then
// write(const Borrow&, const PathArg&).
template <typename Borrow, typename Write>
PyObject* snapshot_to_file(const char* callable, PyObject* self, PyTypeObject* type,
                           const char* class_name, PyObject* const* args, Py_ssize_t nargs,
                           PyObject* kwnames, Write write) {
  Arguments<SNAPSHOT_PATH_PARAMS> given;
  if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
  Borrow borrowed;
  if (!borrowed.take(self, type, class_name)) return nullptr;
  auto path = convert(given["path"], to_path);
  if (!path) return nullptr;
  return write(borrowed, *path);
}

}  // namespace korrimel::python
