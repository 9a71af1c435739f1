#include "common/gil.h"

#include <cxxabi.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace korrimel::python {

void retake_interpreter_lock(PyThreadState* state) {
  try {
    PyEval_RestoreThread(state);
  } catch (abi::__forced_unwind&) {
    // Leaving this handler would go on unwinding (or abort if it did not rethrow).
    hang_thread();
  }
}

void hang_thread() {
  // Signals go to the threads still running.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  for (;;) pause();
}

}  // namespace korrimel::python
