#include "common/gil.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace korrimel::python {

void retake_interpreter_lock(PyThreadState* state) {
  try {
    PyEval_RestoreThread(state);
  } catch (...) {
    // Only the forced unwind comes out of the interpreter. Leaving this handler would go on
    // unwinding it (or abort, as it was not rethrown).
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
