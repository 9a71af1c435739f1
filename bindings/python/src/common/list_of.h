// Python lists made from C++ items in order. Each item goes through a conversion that returns a new
// reference, or null with an exception set, which ends the list.
#pragma once

#include "common/py_ref.h"

#include <cstddef>
#include <iterator>

namespace korrimel::python {

// A list of `count` objects, item i being `item_at(i)`; null with the exception set.
template <typename ItemAt>
PyRef indexed_list(std::size_t count, ItemAt&& item_at) {
  PyRef list = PyRef::steal(PyList_New(Py_ssize_t(count)));
  if (!list) return {};
  for (std::size_t i = 0; i < count; ++i) {
    PyRef item = item_at(i);
    if (!item) return {};
    PyList_SET_ITEM(list.get(), Py_ssize_t(i), item.release());
  }
  return list;
}

// Every item of `items` (a vector or span), each through `to_python`.
template <typename Items, typename ToPython>
PyRef list_of(const Items& items, ToPython&& to_python) {
  return indexed_list(std::size(items), [&](std::size_t i) { return to_python(items[i]); });
}

}  // namespace korrimel::python
