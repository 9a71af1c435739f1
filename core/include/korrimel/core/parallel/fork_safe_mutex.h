// ForkSafeMutex: a mutex on which a child made by fork() never waits for a thread of its parent.
//
// fork() copies the whole memory of a process but only the thread that called it. A lock another
// thread held at that moment stays held in the child for ever, so a std::mutex guarding state that
// outlives a call (a value built on first use, a memo) would hang the child's first caller. This
// mutex keeps the holder's process generation in its lock word (fork_generation(), which every
// fork raises in the child): a caller finding it held under an earlier generation knows that the
// holder does not exist in this process and takes the mutex over. The guarded state may then be
// half-changed; lock() says so, and the owner rebuilds it or forgets it (abandon()).
//
// Waiters block on the lock word itself, never on another lock. It takes no condition variable:
// it guards short sections and first-use builds.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "korrimel/core/parallel/thread_annotations.h"

namespace korrimel::core {

// This process's generation: the same for every thread, raised in the child by every fork.
std::uint32_t fork_generation();

class KORRIMEL_CAPABILITY("mutex") ForkSafeMutex {
 public:
  ForkSafeMutex() = default;
  ForkSafeMutex(const ForkSafeMutex&) = delete;
  ForkSafeMutex& operator=(const ForkSafeMutex&) = delete;

  // Takes the mutex. True when it was taken over from a thread of a parent process, which may
  // have left the guarded state half-changed.
  bool lock() KORRIMEL_ACQUIRE();
  void unlock() KORRIMEL_RELEASE();

 private:
  std::atomic<std::uint32_t> holder_{0};  // 0 while free, else the generation it was taken in
};

// Holds a ForkSafeMutex from construction to destruction.
class KORRIMEL_SCOPED_CAPABILITY ForkSafeLock {
 public:
  explicit ForkSafeLock(ForkSafeMutex& mutex) KORRIMEL_ACQUIRE(mutex)
      : mutex_(mutex), taken_over_(mutex.lock()) {}
  ~ForkSafeLock() KORRIMEL_RELEASE() { mutex_.unlock(); }
  ForkSafeLock(const ForkSafeLock&) = delete;
  ForkSafeLock& operator=(const ForkSafeLock&) = delete;

  // Whether the mutex was taken over from a thread of a parent process.
  bool taken_over() const { return taken_over_; }

 private:
  ForkSafeMutex& mutex_;
  const bool taken_over_;
};

// Starts `state` afresh without destroying it: after a takeover its insides may be torn, and
// destroying them could free memory twice. Whatever it held is leaked, once per fork at most.
template <typename T>
void abandon(T& state) {
  std::construct_at(&state);
}

}  // namespace korrimel::core
