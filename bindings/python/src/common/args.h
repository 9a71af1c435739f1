// Table-driven argument extraction and conversion for METH_FASTCALL | METH_KEYWORDS entries and
// for the tuple/dict constructor path. The TypeError texts mirror the host's own wording.
#pragma once

#include "common/held_text.h"
#include "common/name_table.h"
#include "common/py_ref.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// What a parameter table is read by (name_table.h).
constexpr std::string_view name_of(const Param& param) { return param.name; }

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
// Returns false with TypeError set on a missing, surplus, unknown or repeated argument. Callables
// read their arguments through Arguments below, which calls these.
bool extract_fastcall(const Signature& sig, PyObject* const* args, Py_ssize_t nargs,
                      PyObject* kwnames, PyObject** out);
bool extract_tuple_dict(const Signature& sig, PyObject* args, PyObject* kwargs, PyObject** out);

// One argument of a call, with its parameter's name for the conversions' messages.
struct Arg {
  PyObject* object;  // borrowed from the call; null when not given
  const char* name;
};

// The arguments of one call of a callable whose parameter table is `Params` (a constexpr array of
// Param), read by parameter name: `given["top_n"]`. Names are looked up in the table when the
// code compiles, so a reordered table cannot hand a read another parameter's argument.
template <const auto& Params>
class Arguments {
 public:
  // The arguments of a METH_FASTCALL | METH_KEYWORDS call, or of a constructor's tuple and dict;
  // `callable` names the callable in errors. False with TypeError set as extract_fastcall says.
  bool extract(const char* callable, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    return extract_fastcall({callable, Params}, args, nargs, kwnames, slots_.data());
  }
  bool extract(const char* callable, PyObject* args, PyObject* kwargs) {
    return extract_tuple_dict({callable, Params}, args, kwargs, slots_.data());
  }

  Arg operator[](NameIn<Params> name) const {
    return {slots_[name.place], Params[name.place].name};
  }

  // The arguments of the parameters of `Part`, each found by name in this call's table: what a
  // reader shared by several callables (the build settings, say) reads by the names it knows.
  template <const auto& Part>
  Arguments<Part> part() const {
    static constexpr auto slots = part_slots<Part>();
    Arguments<Part> out;
    for (std::size_t i = 0; i < slots.size(); ++i) out.slots_[i] = slots_[slots[i]];
    return out;
  }

 private:
  template <const auto&>
  friend class Arguments;

  template <const auto& Part>
  static consteval std::array<std::size_t, std::size(Part)> part_slots() {
    std::array<std::size_t, std::size(Part)> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = place_of(Params, Part[i].name);
    return slots;
  }

  std::array<PyObject*, std::size(Params)> slots_{};
};

// True for an argument that is absent or None, for parameters whose default is None.
inline bool is_absent(PyObject* o) { return o == nullptr || o == Py_None; }

// Conversions. On failure each returns an empty value with an exception set; a TypeError is
// already relabelled "argument '{name}': {message}" with the original as its cause.
std::optional<HeldText> to_text(PyObject* o, const char* name);
// Converts a required argument with `to`, one of the to_* conversions below.
template <typename Convert>
auto convert(Arg arg, Convert to) {
  return to(arg.object, arg.name);
}
// Reads a parameter that has a default of its own: `out` keeps the default when the argument is
// not given, else `to` (one of the to_* conversions below) fills it. False with an exception set
// on failure.
template <typename T, typename Convert>
bool read_or_default(Arg arg, T& out, Convert to) {
  if (arg.object == nullptr) return true;
  auto v = convert(arg, to);
  if (v) out = T(*v);
  return v.has_value();
}
// The same for a parameter whose default is None: None leaves `out` as it is too.
template <typename T, typename Convert>
bool read_unless_none(Arg arg, T& out, Convert to) {
  if (is_absent(arg.object)) return true;
  return read_or_default(arg, out, to);
}

// For a text parameter whose default is None: leaves `out` alone when absent, else copies the
// text into it. False with an exception set on failure.
bool read_optional_text(Arg arg, std::optional<std::string>& out);
// The same for a year whose default is None, and for a float with a default of its own (left in
// `out` when the argument is not given).
bool read_optional_year(Arg arg, std::optional<std::int32_t>& out);
bool read_float_or_default(Arg arg, double& out);
// The one year conversion: an int (through __index__) within the signed 32-bit range. Nullopt with
// the host's error, or OverflowError, set as it is: callers word it for their argument.
std::optional<std::int32_t> to_year(PyObject* o);
// Items are copied: a sequence may hand out fresh str objects that do not outlive the call.
std::optional<std::vector<std::string>> to_text_list(PyObject* o, const char* name);
// The same conversion without copies: every item's str is held for as long as the result lives.
std::optional<HeldTexts> to_text_views(PyObject* o, const char* name);
// A count: an int (through __index__) from 0 to 2**64-1; a negative or larger one raises the
// host's OverflowError unchanged, without the argument's name. to_u32: from 0 to 2**32-1, and
// OverflowError "out of range integral type conversion attempted" outside within 64 bits.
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
