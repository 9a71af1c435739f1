// Independent items answered on the process's worker pool and handed back in index order, so a
// caller merges them exactly as a loop over the items would have. Each item's result is written to
// its own slot, so no item sees another's.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "korrimel/core/parallel/worker_pool.h"

namespace korrimel::core {

// f(i) for every i in [0, count), in index order; f runs on any thread of the pool, `grain`
// indexes at a time. The result type must be default-constructible.
template <typename F>
auto map_in_order(std::size_t count, std::size_t grain, F&& f) {
  using T = std::invoke_result_t<F&, std::size_t>;
  std::vector<T> results(count);
  WorkerPool::process().for_each_range(count, grain, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) results[i] = std::invoke(f, i);
  });
  return results;
}

// As map_in_order for items answering a std::expected: once an item is known to fail, the items
// after it that have not started are skipped and left default-constructed. Every result up to
// the first failure in index order is computed, so a caller that reads them in order and stops at
// the first error sees what the loop would have.
template <typename F>
auto map_until_error(std::size_t count, std::size_t grain, F&& f) {
  using T = std::invoke_result_t<F&, std::size_t>;
  std::vector<T> results(count);
  std::atomic<std::size_t> first_error{count};
  WorkerPool::process().for_each_range(count, grain, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end && i < first_error.load(std::memory_order_relaxed); ++i) {
      results[i] = std::invoke(f, i);
      if (results[i].has_value()) continue;
      std::size_t seen = first_error.load(std::memory_order_relaxed);
      while (i < seen && !first_error.compare_exchange_weak(seen, i, std::memory_order_relaxed)) {}
      return;
    }
  });
  return results;
}

}  // namespace korrimel::core
