#include "common/priors_arg.h"

#include "common/args.h"

#include "common/errors.h"
#include "common/iterate.h"
#include "common/lookup.h"

namespace korrimel::python {
namespace {

// A year: None (absent) or an int within the signed 32-bit range. Errors stay set.
bool read_year(PyObject* o, std::optional<std::int32_t>& out) {
  if (o == Py_None) return true;
  auto year = to_year(o);
  if (year) out = *year;
  return year.has_value();
}

bool read_score(PyObject* o, double& out) {
  out = call_python(PyFloat_AsDouble, o);
  return !(out == -1.0 && PyErr_Occurred());
}

bool read_value(PyObject* o, std::string& out) {
  if (!PyUnicode_Check(o)) {
    raise_type_error(not_convertible_text(o, "str"));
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
    clear_python_error();
    return false;
  }
  out = std::move(p);
  return true;
}

// item[key] of a prior dict, which must have the key; false with the error set.
bool required_key(PyObject* item, const char* key, PyRef& out) {
  return look_up_required_in_dict(
      item, key, out, [&] { return std::string("prior dict is missing '") + key + "'"; });
}

// A dict with 'value' and 'score' and optional year keys; the error of a failed key or conversion
// stays set.
bool read_dict_prior(PyObject* item, core::ValuePrior& out) {
  PyRef value, score;
  if (!required_key(item, "value", value) || !read_value(value.get(), out.value) ||
      !required_key(item, "score", score) || !read_score(score.get(), out.score))
    return false;
  for (auto [key, slot] : {std::pair{"valid_from_year", &out.valid_from_year},
                           std::pair{"valid_to_year", &out.valid_to_year}}) {
    PyRef year;
    const Lookup found = look_up_in_dict(item, key, year);
    if (found == Lookup::Failed || (found == Lookup::Found && !read_year(year.get(), *slot)))
      return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<core::ValuePrior>> parse_priors(PyObject* priors) {
  std::vector<core::ValuePrior> out;
  const bool read = for_each_item(
      priors, "priors must be an iterable of dicts or tuples: {'value': str, 'score': float}",
      [&](PyObject* item, std::size_t) {
        core::ValuePrior prior;
        if (!read_tuple_prior(item, prior)) {
          if (!PyDict_Check(item)) {
            raise_value_error(
                "each prior must be a dict, (value, score), or (value, score, valid_from_year, "
                "valid_to_year)");
            return false;
          }
          if (!read_dict_prior(item, prior)) return false;
        }
        out.push_back(std::move(prior));
        return true;
      });
  if (!read) return std::nullopt;
  return out;
}

}  // namespace korrimel::python
