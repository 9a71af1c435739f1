/*
 * Converts loose Python values to UTF-8 strings and alias lists. It also condenses a pending
 * exception into a one-line "Type: message" that callers put inside their own error text. A str is
 * read directly, and other objects go through `str()`. Aliases come either from splitting one
 * string or from the items of an iterable.
 */
#include "common/values.h"

#include "common/errors.h"
#include "common/iterate.h"
#include "korrimel/catalog/input/alias_text.h"

namespace korrimel::python {
namespace {

// The UTF-8 bytes are copied out with their size, so embedded NULs are kept and the result does
// not depend on the object staying alive.
std::optional<std::string> str_contents(PyObject* s) {
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(s, &size);
  if (data == nullptr) return std::nullopt;
  return std::string(data, std::size_t(size));
}

}  // namespace

std::optional<std::string> value_to_string(PyObject* value) {
  if (value == Py_None) {
    raise_value_error("value must not be None");
    return std::nullopt;
  }
  if (PyUnicode_Check(value)) return str_contents(value);
  // Bytes are no text: str() gives their repr ("b'Paris'"), a value nobody wrote.
  if (PyBytes_Check(value) || PyByteArray_Check(value) || PyMemoryView_Check(value)) {
    raise_value_error(std::string(Py_TYPE(value)->tp_name) +
                      " is not text; decode it to str first");
    return std::nullopt;
  }
  // Any other object becomes its `str()` text; for example, the int 1999 becomes "1999". `str()`
  // can run Python code, so it goes through `call_python`.
  PyRef text = PyRef::steal(call_python(PyObject_Str, value));
  if (!text) return std::nullopt;
  return str_contents(text.get());
}

std::optional<std::vector<std::string>> parse_record_aliases(PyObject* value,
                                                             std::string_view separator) {
  if (value == Py_None) return std::vector<std::string>{};
  if (PyUnicode_Check(value)) {
    auto text = str_contents(value);
    if (!text) return std::nullopt;
    return catalog::split_alias_text(*text, separator);
  }
  std::vector<std::string> aliases;
  // Items are converted one at a time. The first item that fails stops the iteration with its
  // error left set, and the function returns nullopt.
  const bool read = for_each_item(value, "aliases must be a string, sequence of strings, or None",
                                  [&](PyObject* item, std::size_t) {
                                    auto text = value_to_string(item);
                                    if (text) aliases.push_back(std::move(*text));
                                    return text.has_value();
                                  });
  if (!read) return std::nullopt;
  return aliases;
}

std::string take_exception_summary() {
  PyRef exc = PyRef::steal(PyErr_GetRaisedException());
  // With no exception pending, the summary is empty.
  if (!exc) return "";
  std::string out;
  PyRef qualname = PyRef::steal(call_python(
      PyObject_GetAttrString, reinterpret_cast<PyObject*>(Py_TYPE(exc.get())), "__qualname__"));
  // The type's `__qualname__` is used when it is a str. Otherwise the lookup error is cleared and
  // the C-level `tp_name` is used instead.
  if (qualname && PyUnicode_Check(qualname.get())) {
    if (auto q = str_contents(qualname.get())) out = *q;
  } else {
    clear_python_error();
    out = Py_TYPE(exc.get())->tp_name;
  }
  out += ": ";
  PyRef text = PyRef::steal(call_python(PyObject_Str, exc.get()));
  if (text) {
    if (auto t = str_contents(text.get())) out += *t;
  }
  // Clears any error raised by `str()`, so the caller gets the summary with no exception pending.
  clear_python_error();
  return out;
}

}  // namespace korrimel::python
