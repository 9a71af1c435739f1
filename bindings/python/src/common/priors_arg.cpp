#include "common/priors_arg.h"

#include <climits>

#include "common/errors.h"

namespace korrimel::python {
namespace {

// A year: None (absent) or an int within the signed 32-bit range. Errors stay set.
bool read_year(PyObject* o, std::optional<std::int32_t>& out) {
  if (o == Py_None) return true;
  PyRef index = PyRef::steal(PyNumber_Index(o));
  if (!index) return false;
  long long v = PyLong_AsLongLong(index.get());
  if (v == -1 && PyErr_Occurred()) return false;
  if (v < INT32_MIN || v > INT32_MAX) {
    PyErr_SetString(PyExc_OverflowError, "out of range integral type conversion attempted");
    return false;
  }
  out = static_cast<std::int32_t>(v);
  return true;
}

bool read_score(PyObject* o, double& out) {
  out = PyFloat_AsDouble(o);
  return !(out == -1.0 && PyErr_Occurred());
}

bool read_value(PyObject* o, std::string& out) {
  if (!PyUnicode_Check(o)) {
    raise_type_error(std::string("'") + Py_TYPE(o)->tp_name +
                     "' object cannot be converted to 'PyString'");
    return false;
  }
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(o, &size);
  if (data == nullptr) return false;
  out.assign(data, std::size_t(size));
  return true;
}

// A (value, score) or (value, score, valid_from_year, valid_to_year) tuple; false (error cleared)
// when the item is not such a tuple or an element fails.
bool read_tuple_prior(PyObject* item, core::ValuePrior& out) {
  if (!PyTuple_Check(item)) return false;
  Py_ssize_t n = PyTuple_GET_SIZE(item);
  if (n != 4 && n != 2) return false;
  core::ValuePrior p;
  bool ok = read_value(PyTuple_GET_ITEM(item, 0), p.value) &&
            read_score(PyTuple_GET_ITEM(item, 1), p.score) &&
            (n == 2 || (read_year(PyTuple_GET_ITEM(item, 2), p.valid_from_year) &&
                        read_year(PyTuple_GET_ITEM(item, 3), p.valid_to_year)));
  if (!ok) {
    PyErr_Clear();
    return false;
  }
  out = std::move(p);
  return true;
}

// A dict with 'value' and 'score' and optional year keys; the error of a failed key or conversion
// stays set.
bool read_dict_prior(PyObject* item, core::ValuePrior& out) {
  PyObject* value = nullptr;
  if (PyDict_GetItemStringRef(item, "value", &value) < 0) return false;
  PyRef value_ref = PyRef::steal(value);
  if (!value_ref) {
    raise_value_error("prior dict is missing 'value'");
    return false;
  }
  if (!read_value(value_ref.get(), out.value)) return false;
  PyObject* score = nullptr;
  if (PyDict_GetItemStringRef(item, "score", &score) < 0) return false;
  PyRef score_ref = PyRef::steal(score);
  if (!score_ref) {
    raise_value_error("prior dict is missing 'score'");
    return false;
  }
  if (!read_score(score_ref.get(), out.score)) return false;
  for (auto [key, slot] : {std::pair{"valid_from_year", &out.valid_from_year},
                           std::pair{"valid_to_year", &out.valid_to_year}}) {
    PyObject* year = nullptr;
    if (PyDict_GetItemStringRef(item, key, &year) < 0) return false;
    PyRef year_ref = PyRef::steal(year);
    if (year_ref && !read_year(year_ref.get(), *slot)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<core::ValuePrior>> parse_priors(PyObject* priors) {
  PyRef iterator = PyRef::steal(PyObject_GetIter(priors));
  if (!iterator) {
    PyErr_Clear();
    raise_value_error(
        "priors must be an iterable of dicts or tuples: {'value': str, 'score': float}");
    return std::nullopt;
  }
  std::vector<core::ValuePrior> out;
  while (PyRef item = PyRef::steal(PyIter_Next(iterator.get()))) {
    core::ValuePrior prior;
    if (read_tuple_prior(item.get(), prior)) {
      out.push_back(std::move(prior));
      continue;
    }
    if (!PyDict_Check(item.get())) {
      raise_value_error(
          "each prior must be a dict, (value, score), or (value, score, valid_from_year, "
          "valid_to_year)");
      return std::nullopt;
    }
    if (!read_dict_prior(item.get(), prior)) return std::nullopt;
    out.push_back(std::move(prior));
  }
  if (PyErr_Occurred()) return std::nullopt;
  return out;
}

}  // namespace korrimel::python
