// A batch call's list of results, answered a slice at a time: each slice without the interpreter
// lock (on the worker pool, as the caller arranges), then turned into Python objects on the
// calling thread while its answers are still in cache. Between slices the signal handlers run, so
// Ctrl-C stops a long batch; slices are sized to take about SLICE_TIME, whatever an item costs,
// but never hold fewer items than the pool has threads, so that slow items still use them all.
#pragma once

#include "common/py_ref.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "common/gil.h"
#include "korrimel/core/parallel/worker_pool.h"

namespace korrimel::python {

// `answer_slice(first, end)` returns the answers of items [first, end) and may touch no Python
// object; `to_python(i, answer)` converts item i's answer, or returns null with an exception set,
// which ends the batch. A list of `count` objects, or null with the exception set (also the one a
// signal handler raised).
template <typename AnswerSlice, typename ToPython>
PyRef list_in_slices(std::size_t count, AnswerSlice&& answer_slice, ToPython&& to_python) {
  using Clock = std::chrono::steady_clock;
  constexpr std::size_t MAX_SLICE = 256;
  constexpr Clock::duration SLICE_TIME = std::chrono::milliseconds(50);
  PyRef results = PyRef::steal(PyList_New(Py_ssize_t(count)));
  if (!results) return {};
  const std::size_t min_slice = std::min(MAX_SLICE, core::WorkerPool::process().size());
  std::size_t slice_size = min_slice;
  for (std::size_t first = 0; first < count;) {
    const std::size_t end = std::min(count, first + slice_size);
    const Clock::time_point start = Clock::now();
    const auto slice = without_interpreter_lock([&] { return answer_slice(first, end); });
    // The next slice in proportion to this one's time, at most doubling.
    const auto took = std::max<Clock::duration::rep>((Clock::now() - start).count(), 1);
    slice_size = std::clamp<std::size_t>(
        static_cast<std::size_t>(static_cast<double>(end - first) * SLICE_TIME.count() / took),
        min_slice, std::min(MAX_SLICE, 2 * slice_size));
    for (std::size_t i = first; i < end; ++i) {
      PyRef item = to_python(i, slice[i - first]);
      if (!item) return {};
      PyList_SET_ITEM(results.get(), Py_ssize_t(i), item.release());
    }
    first = end;
    if (first < count && call_python(PyErr_CheckSignals) < 0) return {};
  }
  return results;
}

}  // namespace korrimel::python
