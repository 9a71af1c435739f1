// A batch call's list of results, answered a slice at a time: each slice without the interpreter
// lock (on the worker pool, as the caller arranges), then turned into Python objects on the
// calling thread while its answers are still in cache. Between slices the signal handlers run, so
// Ctrl-C stops a long batch; slices are sized to take about SLICE_TIME, whatever an item costs,
// but never hold fewer items than the pool has threads, so that slow items still use them all.
// Where one item alone may run for seconds, its slice runs on a thread of its own while the
// calling thread runs the handlers (interruptible.h), and a handler that raises stops the items.
#pragma once

#include "common/py_ref.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>

#include "common/gil.h"
#include "common/interruptible.h"
#include "korrimel/core/parallel/worker_pool.h"

namespace korrimel::python {

// `answer_slice(first, end, stop)` returns the answers of items [first, end) and may touch no
// Python object; `to_python(i, answer)` converts item i's answer, or returns null with an
// exception set, which ends the batch. A slice for which `runs_long(first, end)` is true is
// answered on a thread of its own, and `stop` is asked to stop when a signal handler raises;
// other slices get a token that never stops. A list of `count` objects, or null with the
// exception set (also the one a signal handler raised).
template <typename AnswerSlice, typename ToPython, typename RunsLong>
PyRef list_in_slices(std::size_t count, AnswerSlice&& answer_slice, ToPython&& to_python,
                     RunsLong&& runs_long) {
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
    const auto slice = interruptible_if(runs_long(first, end), [&](std::stop_token stop) {
      return answer_slice(first, end, std::move(stop));
    });
    if (!slice) return {};
    // The next slice in proportion to this one's time, at most doubling.
    const auto took = std::max<Clock::duration::rep>((Clock::now() - start).count(), 1);
    slice_size = std::clamp<std::size_t>(
        static_cast<std::size_t>(static_cast<double>(end - first) * SLICE_TIME.count() / took),
        min_slice, std::min(MAX_SLICE, 2 * slice_size));
    for (std::size_t i = first; i < end; ++i) {
      PyRef item = to_python(i, (*slice)[i - first]);
      if (!item) return {};
      PyList_SET_ITEM(results.get(), Py_ssize_t(i), item.release());
    }
    first = end;
    if (first < count && call_python(PyErr_CheckSignals) < 0) return {};
  }
  return results;
}

// As above for items that each take little time: every slice on the calling thread.
template <typename AnswerSlice, typename ToPython>
PyRef list_in_slices(std::size_t count, AnswerSlice&& answer_slice, ToPython&& to_python) {
  return list_in_slices(
      count,
      [&](std::size_t first, std::size_t end, std::stop_token) { return answer_slice(first, end); },
      to_python, [](std::size_t, std::size_t) { return false; });
}

}  // namespace korrimel::python
