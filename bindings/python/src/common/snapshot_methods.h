// The bodies the snapshot methods of DatasetCatalog and EntityResolver share: each extracts its
// one argument (the data or the path), converts it and hands it to the class's own reader or
// writer, which returns the method's result or nullptr with the exception set. Each class names
// its methods in its own signatures and messages.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "common/args.h"

namespace korrimel::python {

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

// A string literal as a template argument.
template <std::size_t N>
struct Literal {
  char text[N]{};
  constexpr Literal(const char (&s)[N]) { std::copy_n(s, N, text); }
};

// "{Class}{Method}", made at compile time and kept for the process.
template <Literal Class, Literal Method>
inline constexpr auto CALLABLE_NAME = [] {
  constexpr std::size_t CLASS_LENGTH = sizeof(Class.text) - 1;
  std::array<char, CLASS_LENGTH + sizeof(Method.text)> name{};
  std::copy_n(Class.text, CLASS_LENGTH, name.begin());
  std::copy_n(Method.text, sizeof(Method.text), name.begin() + CLASS_LENGTH);
  return name;
}();

template <Literal Class>
inline constexpr SnapshotCallables SNAPSHOT_CALLABLES{
    .from_bytes = CALLABLE_NAME<Class, ".from_bytes()">.data(),
    .load = CALLABLE_NAME<Class, ".load()">.data(),
    .from_file = CALLABLE_NAME<Class, ".from_file()">.data(),
    .save = CALLABLE_NAME<Class, ".save()">.data(),
    .to_file = CALLABLE_NAME<Class, ".to_file()">.data(),
};

// from_bytes: decode(std::string_view) with the bytes viewed in place (the bytes object is
// immutable and held by the call's arguments).
template <typename Decode>
PyObject* snapshot_from_bytes(const char* callable, PyObject* const* args, Py_ssize_t nargs,
                              PyObject* kwnames, Decode decode) {
  Arguments<SNAPSHOT_DATA_PARAMS> given;
  if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
  auto bytes = convert(given["data"], to_bytes_view);
  if (!bytes) return nullptr;
  return decode(*bytes);
}

// load and from_file: read(const PathArg&).
template <typename Read>
PyObject* snapshot_from_file(const char* callable, PyObject* const* args, Py_ssize_t nargs,
                             PyObject* kwnames, Read read) {
  Arguments<SNAPSHOT_PATH_PARAMS> given;
  if (!given.extract(callable, args, nargs, kwnames)) return nullptr;
  auto path = convert(given["path"], to_path);
  if (!path) return nullptr;
  return read(*path);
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
