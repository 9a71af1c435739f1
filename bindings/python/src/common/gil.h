// Running native work without the interpreter lock, so that other Python threads go on while this
// one waits on the operating system (a pipe whose writer has not come yet, a slow disk) or on the
// worker pool.
//
// The lock is never taken back in a destructor. Taking it back is a call into the interpreter that
// ends the thread while the interpreter finalizes (common/call_python.h): the thread is parked
// there instead.
#pragma once

#include "common/py_ref.h"

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "common/call_python.h"

namespace korrimel::python {

// PyEval_RestoreThread(state), or, when the interpreter is finalizing and ends the thread, never
// returns.
inline void retake_interpreter_lock(PyThreadState* state) {
  call_python(PyEval_RestoreThread, state);
}

// Calls `work` without the interpreter lock and returns its result; `work` may touch no Python
// object. An exception `work` throws reaches the caller after the lock is taken back.
template <typename Work>
auto without_interpreter_lock(Work&& work) {
  using Result = std::invoke_result_t<Work&>;
  std::exception_ptr failure;
  PyThreadState* state = PyEval_SaveThread();
  if constexpr (std::is_void_v<Result>) {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    retake_interpreter_lock(state);
    if (failure) std::rethrow_exception(failure);
  } else {
    std::optional<Result> result;
    try {
      result.emplace(work());
    } catch (...) {
      failure = std::current_exception();
    }
    retake_interpreter_lock(state);
    if (failure) std::rethrow_exception(failure);
    return std::move(*result);
  }
}

}  // namespace korrimel::python
