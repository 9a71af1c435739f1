// Walking a caller's iterable item by item, with each item's index for its error messages.
#pragma once

#include "common/py_ref.h"

#include <cstddef>

#include "common/errors.h"

namespace korrimel::python {

// An iterator over `iterable`, or null with ValueError(`not_iterable`) raised in place of the
// host's error.
inline PyRef iterate(PyObject* iterable, const char* not_iterable) {
  PyRef iterator = PyRef::steal(call_python(PyObject_GetIter, iterable));
  if (!iterator) {
    clear_python_error();
    raise_value_error(not_iterable);
  }
  return iterator;
}

// How many items pass between two looks at pending signals: a list of a million records runs no
// Python code that would look.
inline constexpr std::size_t ITEMS_PER_SIGNAL_CHECK = 1024;

// Calls `each(item, index)` for every item left in `iterator`, in order, until one returns false.
// False with an exception set when `each` or the iterator fails, or a signal handler raises.
template <typename Each>
bool for_each_left(PyObject* iterator, Each&& each) {
  for (std::size_t index = 0;; ++index) {
    if (index % ITEMS_PER_SIGNAL_CHECK == ITEMS_PER_SIGNAL_CHECK - 1 &&
        call_python(PyErr_CheckSignals) < 0)
      return false;
    PyRef item = PyRef::steal(call_python(PyIter_Next, iterator));
    if (!item) return !PyErr_Occurred();
    if (!each(item.get(), index)) return false;
  }
}

// iterate, then for_each_left.
template <typename Each>
bool for_each_item(PyObject* iterable, const char* not_iterable, Each&& each) {
  PyRef iterator = iterate(iterable, not_iterable);
  return iterator && for_each_left(iterator.get(), each);
}

}  // namespace korrimel::python
