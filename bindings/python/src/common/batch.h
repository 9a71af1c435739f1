// A batch call's list of results, answered a slice at a time: each slice without the interpreter
// lock (on the worker pool, as the caller arranges), then turned into Python objects on the
// calling thread while its answers are still in cache.
#pragma once

#include "common/py_ref.h"

#include <algorithm>
#include <cstddef>

#include "common/gil.h"

namespace korrimel::python {

// `answer_slice(first, end)` returns the answers of items [first, end) and may touch no Python
// object; `to_python(i, answer)` converts item i's answer, or returns null with an exception set,
// which ends the batch. A list of `count` objects, or null with the exception set.
template <typename AnswerSlice, typename ToPython>
PyRef list_in_slices(std::size_t count, AnswerSlice&& answer_slice, ToPython&& to_python) {
  constexpr std::size_t SLICE = 256;
  PyRef results = PyRef::steal(PyList_New(Py_ssize_t(count)));
  if (!results) return {};
  for (std::size_t first = 0; first < count; first += SLICE) {
    const std::size_t end = std::min(count, first + SLICE);
    const auto slice = without_interpreter_lock([&] { return answer_slice(first, end); });
    for (std::size_t i = first; i < end; ++i) {
      PyRef item = to_python(i, slice[i - first]);
      if (!item) return {};
      PyList_SET_ITEM(results.get(), Py_ssize_t(i), item.release());
    }
  }
  return results;
}

}  // namespace korrimel::python
