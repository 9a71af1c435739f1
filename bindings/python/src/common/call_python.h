// Calls into the interpreter that can run Python code: an iterator's __next__, a __str__, a
// __float__ or __index__, a __getitem__, a signal handler, or a finalizer run when a reference or
// a pending exception is let go of. Python code lets go of the interpreter lock now and then (a
// sleep, a read, a switch to another thread), and while the interpreter finalizes, CPython 3.13
// ends every other thread that asks for the lock back with pthread_exit. That forced unwind, run
// through our frames, would let go of Python objects without the lock (their holders' destructors)
// and reach noexcept frames, where std::terminate follows. Every such call goes through
// call_python, which catches the unwind in the call's own frame, before any frame of ours unwinds,
// and parks the thread for ever, as newer interpreters do: it lets go of nothing, and the process
// exits around it.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <functional>
#include <utility>

namespace korrimel::python {

// Blocks the calling thread until the process exits; for a thread the interpreter has ended.
[[noreturn]] void hang_thread();

// function(args...), a call into the interpreter made with the lock held, or, when the interpreter
// ends the thread inside it, never returns. `function` calls the interpreter and nothing else.
template <typename Function, typename... Args>
decltype(auto) call_python(Function&& function, Args&&... args) {
  try {
    return std::invoke(std::forward<Function>(function), std::forward<Args>(args)...);
  } catch (...) {
    // Only the forced unwind comes out of the interpreter (caught as abi::__forced_unwind, it would
    // bind a reference to its missing exception object). Leaving this handler would go on
    // unwinding it, or abort, as it was not rethrown.
    hang_thread();
  }
}

// PyErr_Clear: the pending exception may hold the last reference to objects with finalizers.
inline void clear_python_error() { call_python(PyErr_Clear); }

}  // namespace korrimel::python
