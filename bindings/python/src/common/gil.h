// Running native work without the interpreter lock, so that other Python threads go on while this
// one waits on the operating system (a pipe whose writer has not come yet, a slow disk).
#pragma once

#include "common/py_ref.h"

#include <utility>

namespace korrimel::python {

// Releases the calling thread's interpreter lock for its lifetime and takes it back when destroyed,
// also when an exception leaves the scope. Nothing may touch a Python object while it lives: work
// done under it reads and writes C++ values only.
class InterpreterLockReleased {
 public:
  InterpreterLockReleased() : state_(PyEval_SaveThread()) {}
  ~InterpreterLockReleased() { PyEval_RestoreThread(state_); }
  InterpreterLockReleased(const InterpreterLockReleased&) = delete;
  InterpreterLockReleased& operator=(const InterpreterLockReleased&) = delete;

 private:
  PyThreadState* state_;
};

// Calls `work` without the interpreter lock and returns its result.
template <typename Work>
auto without_interpreter_lock(Work&& work) {
  InterpreterLockReleased released;
  return std::forward<Work>(work)();
}

}  // namespace korrimel::python
