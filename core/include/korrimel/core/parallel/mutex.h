// Mutex and MutexLock: std::mutex and std::unique_lock with the thread-safety attributes of
// thread_annotations.h, which libstdc++'s own types lack. Members guarded by a Mutex are declared
// KORRIMEL_GUARDED_BY it, and clang then checks every access.
//
// A child made by fork() would wait for ever on a Mutex another thread of its parent held, so a
// Mutex guards only state a child never reaches: the worker pool's (a child starts its own pool)
// and that of objects living within one call. State that outlives calls takes a ForkSafeMutex.
//
// Waiting on a std::condition_variable goes through the MutexLock; a predicate that reads guarded
// members is a lambda marked KORRIMEL_REQUIRES(the mutex), since it runs with the lock held.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "korrimel/core/parallel/thread_annotations.h"

namespace korrimel::core {

class KORRIMEL_CAPABILITY("mutex") Mutex {
 public:
  Mutex() = default;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void lock() KORRIMEL_ACQUIRE() { mutex_.lock(); }
  void unlock() KORRIMEL_RELEASE() { mutex_.unlock(); }

 private:
  friend class MutexLock;
  std::mutex mutex_;
};

// Holds a Mutex from construction to destruction, except between unlock() and lock().
class KORRIMEL_SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(Mutex& mutex) KORRIMEL_ACQUIRE(mutex) : lock_(mutex.mutex_) {}
  ~MutexLock() KORRIMEL_RELEASE() {}
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

  void unlock() KORRIMEL_RELEASE() { lock_.unlock(); }
  void lock() KORRIMEL_ACQUIRE() { lock_.lock(); }

  // As std::condition_variable's members of the same names, with this lock.
  void wait(std::condition_variable& ready) { ready.wait(lock_); }
  template <typename Predicate>
  void wait(std::condition_variable& ready, Predicate&& done) {
    ready.wait(lock_, std::forward<Predicate>(done));
  }
  template <typename Clock, typename Duration>
  std::cv_status wait_until(std::condition_variable& ready,
                            const std::chrono::time_point<Clock, Duration>& deadline) {
    return ready.wait_until(lock_, deadline);
  }
  template <typename Clock, typename Duration, typename Predicate>
  bool wait_until(std::condition_variable& ready,
                  const std::chrono::time_point<Clock, Duration>& deadline, Predicate&& done) {
    return ready.wait_until(lock_, deadline, std::forward<Predicate>(done));
  }

 private:
  std::unique_lock<std::mutex> lock_;
};

}  // namespace korrimel::core
