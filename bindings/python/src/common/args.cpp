/*
 * Matches the positional and keyword arguments of a Python call against a Signature's parameter
 * table and converts single arguments to C++ values, raising TypeErrors worded like the
 * interpreter's. Both extract functions clear `out`, place positionals, place each keyword through
 * place_keyword, then let check_missing report required parameters still empty. Each conversion
 * returns nullopt with an exception pending. Interpreter calls that may run Python code go through
 * call_python, and a TypeError they raise is rewritten by relabel_argument_error to name the
 * argument, with the original as its cause.
 */
#include "common/args.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "common/errors.h"

namespace korrimel::python {
namespace {

// Upper bound on the up-front reserve for a generic sequence, whose length comes from its own
// __len__; larger sequences still load fully, growing as items are appended.
constexpr std::size_t MAX_TRUSTED_RESERVE = 1 << 16;

// Positionals fill out[0..nargs) in table order, so the table's positional parameters must come
// before its keyword-only ones to receive them.
std::size_t positional_count(const Signature& sig) {
  std::size_t n = 0;
  for (const Param& p : sig.params)
    if (!p.keyword_only) ++n;
  return n;
}

// "'a'", "'a' and 'b'", "'a', 'b', and 'c'"
std::string quoted_name_list(const std::vector<const char*>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i != 0) {
      // For three names, step 1 gives "'a', 'b'" and step 2 ", and 'c'". For two, no comma: "'a'
      // and 'b'". An empty list gives "".
      if (names.size() > 2) out += ',';
      out += (i == names.size() - 1) ? " and " : " ";
    }
    out += '\'';
    out += names[i];
    out += '\'';
  }
  return out;
}

// Always raises and returns false, so callers can return its result directly. With a required, b
// defaulted and 3 given: "f() takes from 1 to 2 positional arguments but 3 were given".
bool too_many_positional(const Signature& sig, std::size_t given) {
  std::size_t total = positional_count(sig);
  std::size_t required = 0;
  for (const Param& p : sig.params)
    if (!p.keyword_only && p.required) ++required;
  const char* verb = given == 1 ? "was" : "were";
  std::string msg = std::string(sig.callable) + " takes ";
  if (required == total) {
    msg += std::to_string(total);
  } else {
    msg += "from " + std::to_string(required) + " to " + std::to_string(total);
  }
  msg += " positional arguments but " + std::to_string(given) + " " + verb + " given";
  raise_type_error(msg);
  return false;
}

// Places one keyword argument; false with TypeError set when it does not fit.
bool place_keyword(const Signature& sig, PyObject* key, PyObject* value, PyObject** out) {
  Py_ssize_t key_len = 0;
  // A non-str key, or a str that fails UTF-8 conversion, ends here. The conversion's own error is
  // cleared so that only the keywords message remains.
  const char* key_text = PyUnicode_Check(key) ? PyUnicode_AsUTF8AndSize(key, &key_len) : nullptr;
  if (key_text == nullptr) {
    clear_python_error();
    raise_type_error(std::string(sig.callable) + " keywords must be strings");
    return false;
  }
  std::string_view name(key_text, std::size_t(key_len));
  // Linear search by name. A slot already filled, by a positional or an earlier keyword, makes the
  // repeat an error rather than an overwrite.
  for (std::size_t i = 0; i < sig.params.size(); ++i) {
    if (name != sig.params[i].name) continue;
    if (out[i] != nullptr) {
      raise_type_error(std::string(sig.callable) + " got multiple values for argument '" +
                       std::string(name) + "'");
      return false;
    }
    out[i] = value;
    return true;
  }
  raise_type_error(std::string(sig.callable) + " got an unexpected keyword argument '" +
                   std::string(name) + "'");
  return false;
}

bool check_missing(const Signature& sig, PyObject** out) {
  // Missing positionals are reported before keyword-only ones, and only the first pass that finds
  // any raises. Missing a and b gives "missing 2 required positional arguments: 'a' and 'b'".
  for (bool keyword_pass : {false, true}) {
    std::vector<const char*> missing;
    for (std::size_t i = 0; i < sig.params.size(); ++i) {
      const Param& p = sig.params[i];
      if (p.keyword_only == keyword_pass && p.required && out[i] == nullptr)
        missing.push_back(p.name);
    }
    if (missing.empty()) continue;
    raise_type_error(std::string(sig.callable) + " missing " + std::to_string(missing.size()) +
                     " required " + (keyword_pass ? "keyword" : "positional") +
                     (missing.size() == 1 ? " argument: " : " arguments: ") +
                     quoted_name_list(missing));
    return false;
  }
  return true;
}

const char* type_name(PyObject* o) { return Py_TYPE(o)->tp_name; }

// Reads an integer through __index__ as a signed 64-bit value; host errors pass through.
std::optional<long long> index_as_i64(PyObject* o, const char* name) {
  // PyNumber_Index may run __index__. Only its TypeError is relabelled; a failure in the 64-bit
  // read is left as the host set it.
  PyRef index = PyRef::steal(call_python(PyNumber_Index, o));
  if (!index) {
    relabel_argument_error(name);
    return std::nullopt;
  }
  long long v = PyLong_AsLongLong(index.get());
  if (v == -1 && PyErr_Occurred()) return std::nullopt;  // OverflowError passes unchanged
  return v;
}

}  // namespace

std::string not_convertible_text(PyObject* o, std::string_view expected) {
  return "expected " + std::string(expected) + ", got " + type_name(o);
}

void raise_not_convertible(PyObject* o, std::string_view expected, const char* name) {
  raise_type_error(not_convertible_text(o, expected));
  relabel_argument_error(name);
}

bool extract_fastcall(const Signature& sig, PyObject* const* args, Py_ssize_t nargs,
                      PyObject* kwnames, PyObject** out) {
  // Slots left null mark parameters not given; Arg readers and check_missing rely on this.
  for (std::size_t i = 0; i < sig.params.size(); ++i) out[i] = nullptr;
  std::size_t positional = positional_count(sig);
  if (std::size_t(nargs) > positional) return too_many_positional(sig, std::size_t(nargs));
  // Borrowed references. Keyword values follow the positionals in `args`, at nargs + k, matching
  // the order of kwnames.
  for (Py_ssize_t i = 0; i < nargs; ++i) out[i] = args[i];
  if (kwnames != nullptr) {
    Py_ssize_t nkw = PyTuple_GET_SIZE(kwnames);
    for (Py_ssize_t k = 0; k < nkw; ++k)
      if (!place_keyword(sig, PyTuple_GET_ITEM(kwnames, k), args[nargs + k], out)) return false;
  }
  return check_missing(sig, out);
}

bool extract_tuple_dict(const Signature& sig, PyObject* args, PyObject* kwargs, PyObject** out) {
  for (std::size_t i = 0; i < sig.params.size(); ++i) out[i] = nullptr;
  // A null tuple counts as no positional arguments.
  Py_ssize_t nargs = args != nullptr ? PyTuple_GET_SIZE(args) : 0;
  std::size_t positional = positional_count(sig);
  if (std::size_t(nargs) > positional) return too_many_positional(sig, std::size_t(nargs));
  for (Py_ssize_t i = 0; i < nargs; ++i) out[i] = PyTuple_GET_ITEM(args, i);
  if (kwargs != nullptr) {
    Py_ssize_t pos = 0;
    PyObject* key;
    PyObject* value;
    // PyDict_Next yields borrowed keys and values in dict order, so the first bad keyword met is
    // the one reported.
    while (PyDict_Next(kwargs, &pos, &key, &value))
      if (!place_keyword(sig, key, value, out)) return false;
  }
  return check_missing(sig, out);
}

void relabel_argument_error(const char* name) {
  // Without a pending TypeError the pending exception is left untouched.
  if (!PyErr_ExceptionMatches(PyExc_TypeError)) return;
  // Takes the pending exception out of the error state; from here every early return leaves the
  // newest failure pending, and original_ref drops the original.
  PyObject* original = PyErr_GetRaisedException();
  PyRef original_ref = PyRef::steal(original);
  PyRef text = PyRef::steal(call_python(PyObject_Str, original));
  if (!text) return;
  PyRef message = PyRef::steal(PyUnicode_FromFormat("argument '%s': %U", name, text.get()));
  if (!message) return;
  PyRef relabelled = PyRef::steal(PyObject_CallOneArg(PyExc_TypeError, message.get()));
  if (!relabelled) return;
  // SetCause steals its argument, so ownership is released rather than shared.
  PyException_SetCause(relabelled.get(), original_ref.release());  // steals the cause
  PyErr_SetRaisedException(relabelled.release());
}

std::optional<HeldText> to_text(PyObject* o, const char* name) { return HeldText::take(o, name); }

bool read_optional_text(Arg arg, std::optional<std::string>& out) {
  return read_unless_none(arg, out, to_text);
}

bool read_optional_year(Arg arg, std::optional<std::int32_t>& out) {
  // Absent or None leaves `out` as it was.
  if (is_absent(arg.object)) return true;
  auto year = to_year(arg.object);
  if (!year) {
    relabel_argument_error(arg.name);  // only a TypeError of __index__ is relabelled
    return false;
  }
  out = *year;
  return true;
}

bool read_float_or_default(Arg arg, double& out) { return read_or_default(arg, out, to_float); }

// Each held view is copied into an owned string before the views and the str objects behind them
// are let go.
std::optional<std::vector<std::string>> to_text_list(PyObject* o, const char* name) {
  auto held = to_text_views(o, name);
  if (!held) return std::nullopt;
  std::vector<std::string> items;
  items.reserve(held->size());
  for (std::size_t i = 0; i < held->size(); ++i) items.emplace_back((*held)[i]);
  return items;
}

std::optional<HeldTexts> to_text_views(PyObject* o, const char* name) {
  HeldTexts out;
  // Exact list or tuple only: items are read straight from the object's array, borrowed, and held
  // by append.
  if (PyList_CheckExact(o) || PyTuple_CheckExact(o)) {
    // The size is read again at every step: the list stays the caller's to change.
    out.reserve(std::size_t(PySequence_Fast_GET_SIZE(o)));
    for (Py_ssize_t i = 0; i < PySequence_Fast_GET_SIZE(o); ++i)
      if (!out.append(PySequence_Fast_ITEMS(o)[i], name)) return std::nullopt;
    return out;
  }
  // A str is a sequence of str too, but it is refused rather than split into characters.
  if (PyUnicode_Check(o) || !PySequence_Check(o)) {
    raise_not_convertible(o, "a sequence of str", name);
    return std::nullopt;
  }
  // May run __len__; a negative result means an exception is pending.
  Py_ssize_t n = call_python(PySequence_Size, o);
  if (n < 0) {
    relabel_argument_error(name);
    return std::nullopt;
  }
  // __len__ is the object's own claim (range(10**18) makes it): reserve only what is plausible.
  out.reserve(std::min(std::size_t(n), MAX_TRUSTED_RESERVE));
  for (Py_ssize_t i = 0; i < n; ++i) {
    // A new reference, possibly built by __getitem__. If the sequence is shorter than its length
    // claimed, this fails and ends the conversion.
    PyRef item = PyRef::steal(call_python(PySequence_GetItem, o, i));
    if (!item) {
      relabel_argument_error(name);
      return std::nullopt;
    }
    if (!out.append(item.get(), name)) return std::nullopt;
  }
  return out;
}

std::optional<std::uint64_t> to_count(PyObject* o, const char* name) {
  PyRef index = PyRef::steal(call_python(PyNumber_Index, o));
  if (!index) {
    relabel_argument_error(name);
    return std::nullopt;
  }
  unsigned long long v = PyLong_AsUnsignedLongLong(index.get());
  // The conversion answers all ones both for 2**64-1 and for failure; PyErr_Occurred tells them
  // apart. A negative int fails here with the host's OverflowError.
  if (v == static_cast<unsigned long long>(-1) && PyErr_Occurred()) return std::nullopt;
  return static_cast<std::uint64_t>(v);
}

std::optional<std::int32_t> to_year(PyObject* o) {
  PyRef index = PyRef::steal(call_python(PyNumber_Index, o));
  if (!index) return std::nullopt;
  long long v = PyLong_AsLongLong(index.get());
  if (v == -1 && PyErr_Occurred()) return std::nullopt;
  // 2147483648 passes the 64-bit read but fails here with OverflowError, not relabelled.
  if (v < INT32_MIN || v > INT32_MAX) {
    PyErr_SetString(PyExc_OverflowError, "out of range integral type conversion attempted");
    return std::nullopt;
  }
  return static_cast<std::int32_t>(v);
}

std::optional<std::uint32_t> to_u32(PyObject* o, const char* name) {
  auto v = index_as_i64(o, name);
  if (!v) return std::nullopt;
  // -1 and 4294967296 both fit in 64 bits and land here; an int beyond 64 bits already failed in
  // index_as_i64.
  if (*v < 0 || *v > static_cast<long long>(UINT32_MAX)) {
    PyErr_SetString(PyExc_OverflowError, "out of range integral type conversion attempted");
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(*v);
}

std::optional<double> to_float(PyObject* o, const char* name) {
  // An exact float needs no call into Python; anything else may run __float__ or __index__.
  if (PyFloat_CheckExact(o)) return PyFloat_AS_DOUBLE(o);
  double v = call_python(PyFloat_AsDouble, o);
  // -1.0 is also a real value, so only a pending exception marks failure.
  if (v == -1.0 && PyErr_Occurred()) {
    relabel_argument_error(name);
    return std::nullopt;
  }
  return v;
}

std::optional<bool> to_flag(PyObject* o, const char* name) {
  if (o == Py_True) return true;
  if (o == Py_False) return false;
  const char* tn = type_name(o);
  // numpy booleans are recognised by type name, without importing numpy; every other value, ints
  // included, is refused.
  if (std::strcmp(tn, "numpy.bool_") == 0 || std::strcmp(tn, "numpy.bool") == 0) {
    int truth = call_python(PyObject_IsTrue, o);
    if (truth < 0) {
      relabel_argument_error(name);
      return std::nullopt;
    }
    return truth != 0;
  }
  raise_not_convertible(o, "bool", name);
  return std::nullopt;
}

std::optional<std::string_view> to_bytes_view(PyObject* o, const char* name) {
  if (!PyBytes_Check(o)) {
    raise_not_convertible(o, "bytes", name);
    return std::nullopt;
  }
  // Points into the bytes object's own buffer, so it is only valid while `o` stays alive.
  return std::string_view(PyBytes_AS_STRING(o), std::size_t(PyBytes_GET_SIZE(o)));
}

std::optional<PathArg> to_path(PyObject* o, const char* name) {
  // Accepts str, bytes or an object with __fspath__; the result may be bytes, which is refused
  // below.
  PyRef fspath = PyRef::steal(call_python(PyOS_FSPath, o));
  if (!fspath) {
    relabel_argument_error(name);
    return std::nullopt;
  }
  if (!PyUnicode_Check(fspath.get())) {
    raise_not_convertible(o, "str or os.PathLike", name);
    return std::nullopt;
  }
  // Encoded with the file-system encoding, so a str holding surrogate escapes can round-trip to
  // the original bytes.
  PyRef encoded = PyRef::steal(PyUnicode_EncodeFSDefault(fspath.get()));
  if (!encoded) return std::nullopt;
  PathArg path;
  path.bytes.assign(PyBytes_AS_STRING(encoded.get()), std::size_t(PyBytes_GET_SIZE(encoded.get())));
  // Undecodable bytes show as U+FFFD in messages.
  PyRef display = PyRef::steal(
      PyUnicode_DecodeUTF8(path.bytes.data(), Py_ssize_t(path.bytes.size()), "replace"));
  if (!display) return std::nullopt;
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(display.get(), &size);
  // Not expected to fail on a decoded str, but failure still returns nullopt with the error
  // pending.
  if (data == nullptr) return std::nullopt;
  path.display.assign(data, std::size_t(size));
  return path;
}

PyRef make_str(std::string_view text) {
  // Strict decoding: invalid UTF-8 gives an empty PyRef with UnicodeDecodeError pending.
  return PyRef::steal(PyUnicode_DecodeUTF8(text.data(), Py_ssize_t(text.size()), "strict"));
}

}  // namespace korrimel::python
