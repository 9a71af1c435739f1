// Looking a key up in a caller's dict or mapping, with the three outcomes callers tell apart.
#pragma once

#include "common/py_ref.h"

#include "common/errors.h"

namespace korrimel::python {

// Failed leaves the lookup's own error set; Missing leaves none.
enum class Lookup { Found, Missing, Failed };

// The host's -1 / 0 / 1 answer of an optional-item lookup.
inline Lookup lookup_outcome(int found) {
  return found < 0 ? Lookup::Failed : found == 0 ? Lookup::Missing : Lookup::Found;
}

// dict[key] by the dict's own table (a subclass's __getitem__ is not called).
inline Lookup look_up_in_dict(PyObject* dict, const char* key, PyRef& out) {
  PyObject* value = nullptr;
  // A key of the dict's own may be an object whose __eq__ is Python code.
  const int found = call_python(PyDict_GetItemStringRef, dict, key, &value);
  out = PyRef::steal(value);
  return lookup_outcome(found);
}

// dict[key] by the dict's own table, for a key the dict must have: a missing key raises
// ValueError(missing_text()). False with the error set.
template <typename MissingText>
bool look_up_required_in_dict(PyObject* dict, const char* key, PyRef& out,
                              MissingText&& missing_text) {
  switch (look_up_in_dict(dict, key, out)) {
    case Lookup::Failed:
      return false;
    case Lookup::Missing:
      raise_value_error(missing_text());
      return false;
    case Lookup::Found:
      break;
  }
  return true;
}

// mapping[key] through __getitem__; a KeyError is Missing.
inline Lookup look_up(PyObject* mapping, PyObject* key, PyRef& out) {
  PyObject* value = nullptr;
  const int found = call_python(PyMapping_GetOptionalItem, mapping, key, &value);
  out = PyRef::steal(value);
  return lookup_outcome(found);
}
inline Lookup look_up(PyObject* mapping, const char* key, PyRef& out) {
  PyObject* value = nullptr;
  const int found = call_python(PyMapping_GetOptionalItemString, mapping, key, &value);
  out = PyRef::steal(value);
  return lookup_outcome(found);
}

}  // namespace korrimel::python
