#include "common/call_python.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace korrimel::python {

void hang_thread() {
  // Signals go to the threads still running.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  for (;;) pause();
}

}  // namespace korrimel::python
