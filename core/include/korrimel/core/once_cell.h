// OnceCell<T>: a value built at most once, on first need, and read without locking afterwards.
// Among concurrent first callers exactly one runs the builder while the others wait; a builder
// that throws leaves the cell empty for the next caller, and so does a build that a child made by
// fork() inherited unfinished from another thread of its parent: the child builds again. T may be
// incomplete where the cell is declared: the deleter is captured where the value is stored.
#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "korrimel/core/parallel/fork_safe_mutex.h"
#include "korrimel/core/parallel/thread_annotations.h"

namespace korrimel::core {

template <typename T>
class OnceCell {
 public:
  OnceCell() = default;
  ~OnceCell() { reset(); }

  // Moving is for a cell nobody else is using (a pipeline being returned or assembled).
  OnceCell(OnceCell&& other) noexcept
      : value_(other.value_.exchange(nullptr, std::memory_order_acq_rel)),
        deleter_(std::exchange(other.deleter_, nullptr)) {}
  OnceCell& operator=(OnceCell&& other) noexcept {
    if (this != &other) {
      reset();
      value_.store(other.value_.exchange(nullptr, std::memory_order_acq_rel),
                   std::memory_order_release);
      deleter_ = std::exchange(other.deleter_, nullptr);
    }
    return *this;
  }
  OnceCell(const OnceCell&) = delete;
  OnceCell& operator=(const OnceCell&) = delete;

  // The stored value, or null while the cell is empty. Never waits.
  const T* get() const noexcept { return value_.load(std::memory_order_acquire); }

  // The stored value; when the cell is empty, build() (returning std::unique_ptr<T>) runs first
  // under the cell's lock.
  template <typename Build>
  const T& get_or_init(Build&& build) const {
    if (const T* ready = get()) return *ready;
    ForkSafeLock lock(mutex_);
    if (const T* ready = get()) return *ready;
    std::unique_ptr<T> built = std::forward<Build>(build)();
    store(std::move(built));
    return *get();
  }

  // Fills an empty cell with a ready value (a deep copy of another cell's value). Returns false,
  // leaving the cell as it was, when it already holds one.
  bool set(std::unique_ptr<T> value) {
    ForkSafeLock lock(mutex_);
    if (get() != nullptr) return false;
    store(std::move(value));
    return true;
  }

 private:
  static void destroy(const T* value) { delete value; }

  void store(std::unique_ptr<T> value) const KORRIMEL_REQUIRES(mutex_) {
    deleter_ = &destroy;
    value_.store(value.release(), std::memory_order_release);
  }

  void reset() noexcept {
    if (const T* value = value_.exchange(nullptr, std::memory_order_acq_rel)) deleter_(value);
  }

  // Taken by the builders only: readers go through the atomic value_. A value is published whole,
  // so a build taken over after a fork has left nothing to repair.
  mutable ForkSafeMutex mutex_;
  mutable std::atomic<const T*> value_{nullptr};
  // Written under mutex_ before value_ publishes it, read after value_ is seen set (or by the only
  // owner, when moving or destroying), so it needs no lock of its own.
  mutable void (*deleter_)(const T*) = nullptr;
};

}  // namespace korrimel::core
