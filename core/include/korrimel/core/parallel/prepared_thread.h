// Threads that this library starts, each with its per-thread state made (thread_state.h) before it
// runs anything. The thread-local storage of a library loaded by dlopen is allocated on a thread's
// first use of it, and the C library ends the process when that allocation fails: under an
// address-space limit a new thread may get its stack and then no memory for that storage. So the
// new thread first asks for the memory in a way that may fail, and ends without running anything
// when it cannot have it; the thread that started it waits for that answer, taking no memory
// meanwhile, and is told that no thread could be had, as when the system refuses one.
#pragma once

#include <condition_variable>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "korrimel/core/parallel/mutex.h"
#include "korrimel/core/parallel/thread_annotations.h"

namespace korrimel::core {

// The new thread's answer to the thread that started it, given once.
class ThreadStart {
 public:
  ThreadStart() = default;
  ThreadStart(const ThreadStart&) = delete;
  ThreadStart& operator=(const ThreadStart&) = delete;

  // On the new thread, before anything else: makes its state and answers true, or answers false
  // having touched no thread-local. The thread must not touch this object afterwards.
  bool prepare_new_thread() noexcept KORRIMEL_EXCLUDES(mutex_);
  // On the starting thread: the new thread's answer, once given.
  bool wait_for_answer() noexcept KORRIMEL_EXCLUDES(mutex_);

 private:
  Mutex mutex_;
  std::condition_variable answered_;
  std::optional<bool> prepared_ KORRIMEL_GUARDED_BY(mutex_);
};

// A thread of type `Thread` (std::thread or std::jthread) running `body()` once its state is made;
// nullopt when no thread can be had: the system refused one (for want of memory or of threads), the
// memory for its bookkeeping ran out, or its state found no memory (that thread has then ended).
template <typename Thread, typename Body>
std::optional<Thread> start_prepared_thread(Body&& body) {
  ThreadStart start;
  Thread thread;
  try {
    thread = Thread([&start, run = std::forward<Body>(body)]() mutable {
      if (start.prepare_new_thread()) run();
    });
  } catch (const std::system_error&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  if (start.wait_for_answer()) return thread;
  thread.join();
  return std::nullopt;
}

}  // namespace korrimel::core
