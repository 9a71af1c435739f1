// Long builds that Ctrl-C and the other Python signal handlers can interrupt. Python runs signal
// handlers on its main thread only, when that thread holds the interpreter lock and asks for them,
// so the build runs on a thread of its own while the calling thread waits without the lock,
// taking it back ten times a second to run the handlers; when one raises, the build is asked to
// stop and its result dropped. On any other thread the handlers never run, and the wait is only
// the cost of a thread.
#pragma once

#include "common/py_ref.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

#include "common/gil.h"
#include "korrimel/core/parallel/prepared_thread.h"

namespace korrimel::python {

// How long the calling thread waits between two looks at pending signals.
inline constexpr std::chrono::milliseconds SIGNAL_CHECK_INTERVAL{100};

// `build(stop)` without the interpreter lock, `stop` being a std::stop_token; its result, or
// nullopt with the exception a signal handler raised (the build then ends as soon as it sees the
// stop, and its result is dropped). `build` may touch no Python object. When no thread can be had
// (core/parallel/prepared_thread.h) the build runs on the calling thread and cannot be interrupted.
template <typename Build>
auto interruptible_build(Build&& build)
    -> std::optional<std::invoke_result_t<Build&, std::stop_token>> {
  using Result = std::invoke_result_t<Build&, std::stop_token>;
  // Shared with the build's thread; outlives it, as the thread is joined before returning (or
  // never, when the interpreter parks the calling thread at exit).
  struct Shared {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::optional<Result> result;
    std::exception_ptr failure;
  } shared;
  std::stop_source stop;
  std::optional<std::jthread> runner = core::start_prepared_thread<std::jthread>([&] {
    try {
      shared.result.emplace(build(stop.get_token()));
    } catch (...) {
      shared.failure = std::current_exception();
    }
    std::lock_guard lock(shared.mutex);
    shared.done = true;
    shared.finished.notify_one();
  });
  if (!runner) return without_interpreter_lock([&] { return build(std::stop_token()); });
  bool interrupted = false;
  for (;;) {
    const bool done = without_interpreter_lock([&] {
      std::unique_lock lock(shared.mutex);
      return shared.finished.wait_for(lock, SIGNAL_CHECK_INTERVAL, [&] { return shared.done; });
    });
    if (done) break;
    if (!interrupted && call_python(PyErr_CheckSignals) < 0) {
      interrupted = true;
      stop.request_stop();
    }
  }
  without_interpreter_lock([&] { runner->join(); });
  if (interrupted) return std::nullopt;
  if (shared.failure) std::rethrow_exception(shared.failure);
  return std::move(shared.result);
}

// interruptible_build(work) for a call that may run long; any other runs on the calling thread
// without the interpreter lock and a token that never stops, as a thread would cost a short call
// a noticeable share of its time.
template <typename Work>
auto interruptible_if(bool may_run_long, Work&& work)
    -> std::optional<std::invoke_result_t<Work&, std::stop_token>> {
  if (may_run_long) return interruptible_build(work);
  return without_interpreter_lock([&] { return work(std::stop_token()); });
}

}  // namespace korrimel::python
