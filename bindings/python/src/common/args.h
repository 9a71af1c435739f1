// Table-driven argument extraction and conversion for METH_FASTCALL | METH_KEYWORDS entries and
// for the tuple/dict constructor path. The TypeError texts mirror the host's own wording.
#pragma once

#include "common/held_text.h"
#include "common/py_ref.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace korrimel::python {

// What a parameter's text signature shows after '=': None unless set. Numbers and flags are read
// from the libraries' own defaults where they have them, so a signature cannot drift from them.
struct ParamDefault {
  enum class Kind : std::uint8_t { None, Flag, Count, Real, Text };
  Kind kind = Kind::None;
  bool flag = false;
  std::uint64_t count = 0;
  double real = 0;
  const char* text = nullptr;  // shown in double quotes
};

template <typename T>
constexpr ParamDefault shows(T value) {
  using Kind = ParamDefault::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    return {.kind = Kind::Flag, .flag = value};
  } else if constexpr (std::is_integral_v<T>) {
    return {.kind = Kind::Count, .count = std::uint64_t(value)};
  } else if constexpr (std::is_floating_point_v<T>) {
    return {.kind = Kind::Real, .real = double(value)};
  } else {
    return {.kind = Kind::Text, .text = value};
  }
}

struct Param {
  const char* name;
  bool required = false;      // no default
  bool keyword_only = false;  // after '*'
  ParamDefault shown = {};
};

// A parameter with a default, and one after '*'.
constexpr Param defaulted(const char* name, ParamDefault shown = {}) {
  return {name, false, false, shown};
}
constexpr Param keyword(const char* name, ParamDefault shown = {}) {
  return {name, false, true, shown};
}

// The parameters of every part, in order.
template <std::size_t... N>
constexpr std::array<Param, (N + ...)> join_params(const std::array<Param, N>&... parts) {
  std::array<Param, (N + ...)> params{};
  std::size_t next = 0;
  auto append = [&](const auto& part) {
    for (const Param& p : part) params[next++] = p;
  };
  (append(parts), ...);
  return params;
}

struct Signature {
  const char* callable;  // as shown in errors: "EntityResolver.resolve()", "normalize()"
  std::span<const Param> params;
};

// Fills out[i] with a borrowed reference for every given parameter, nullptr for the others.
// Returns false with TypeError set on a missing, surplus, unknown or repeated argument.
bool extract_fastcall(const Signature& sig, PyObject* const* args, Py_ssize_t nargs,
                      PyObject* kwnames, PyObject** out);
bool extract_tuple_dict(const Signature& sig, PyObject* args, PyObject* kwargs, PyObject** out);

// True for an argument that is absent or None, for parameters whose default is None.
inline bool is_absent(PyObject* o) { return o == nullptr || o == Py_None; }

// Conversions. On failure each returns an empty value with an exception set; a TypeError is
// already relabelled "argument '{name}': {message}" with the original as its cause.
std::optional<HeldText> to_text(PyObject* o, const char* name);
// Reads a parameter that has a default of its own: `out` keeps the default when the argument is
// not given, else `to` (one of the to_* conversions below) fills it. False with an exception set
// on failure.
template <typename T, typename Convert>
bool read_or_default(PyObject* o, const char* name, T& out, Convert to) {
  if (o == nullptr) return true;
  auto v = to(o, name);
  if (v) out = T(*v);
  return v.has_value();
}
// The same for a parameter whose default is None: None leaves `out` as it is too.
template <typename T, typename Convert>
bool read_unless_none(PyObject* o, const char* name, T& out, Convert to) {
  if (is_absent(o)) return true;
  return read_or_default(o, name, out, to);
}

// For a text parameter whose default is None: leaves `out` alone when absent, else copies the
// text into it. False with an exception set on failure.
bool read_optional_text(PyObject* o, const char* name, std::optional<std::string>& out);
// The same for a year whose default is None, and for a float with a default of its own (left in
// `out` when the argument is not given).
bool read_optional_year(PyObject* o, const char* name, std::optional<std::int32_t>& out);
bool read_float_or_default(PyObject* o, const char* name, double& out);
// The one year conversion: an int (through __index__) within the signed 32-bit range. Nullopt with
// the host's error, or OverflowError, set as it is: callers word it for their argument.
std::optional<std::int32_t> to_year(PyObject* o);
// Items are copied: a sequence may hand out fresh str objects that do not outlive the call.
std::optional<std::vector<std::string>> to_text_list(PyObject* o, const char* name);
// The same conversion without copies: every item's str is held for as long as the result lives.
std::optional<HeldTexts> to_text_views(PyObject* o, const char* name);
std::optional<std::uint64_t> to_count(PyObject* o, const char* name);
std::optional<std::uint32_t> to_u32(PyObject* o, const char* name);
std::optional<double> to_float(PyObject* o, const char* name);
std::optional<bool> to_flag(PyObject* o, const char* name);

// A bytes object (subclasses too), viewed in place; anything else is a TypeError.
std::optional<std::string_view> to_bytes_view(PyObject* o, const char* name);

// A file-system path: a str or an os.PathLike whose path form is a str (bytes are refused).
struct PathArg {
  std::string bytes;    // encoded with the interpreter's file-system encoding, for the OS
  std::string display;  // the text form, undecodable parts replaced, for messages
};
std::optional<PathArg> to_path(PyObject* o, const char* name);

// "expected {expected}, got {type}": the text of a conversion's TypeError, `expected` naming the
// Python type wanted ("str", "a sequence of str").
std::string not_convertible_text(PyObject* o, std::string_view expected);

// Raises TypeError with not_convertible_text relabelled for `name`.
void raise_not_convertible(PyObject* o, std::string_view expected, const char* name);

// Relabels a pending TypeError as "argument '{name}': {message}" with the original as cause;
// any other pending exception is left as it is.
void relabel_argument_error(const char* name);

// Builds a str from UTF-8 bytes produced by the libraries.
PyRef make_str(std::string_view text);

}  // namespace korrimel::python
