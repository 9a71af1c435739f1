// Checks run in a child process whose address space may grow only a given margin past what it
// maps when the check starts (RLIMIT_AS): for tests of what happens when memory or threads run
// out. The sanitizer runtimes reserve far more address space than any such margin leaves, so these
// tests skip themselves in sanitizer builds.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace korrimel::core::testing {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool ADDRESS_SPACE_CAN_BE_LIMITED = false;
#else
inline constexpr bool ADDRESS_SPACE_CAN_BE_LIMITED = true;
#endif

// True when `check()` returned true in a child made by fork() whose address space was limited to
// what it mapped plus `margin` bytes; false when it returned false, threw, or the child ended
// another way. The child never goes on to the caller's other tests.
inline bool holds_within_address_space_margin(rlim_t margin, const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(20);  // a child that hangs is ended instead of the suite
    rlim_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;  // the first figure: every page mapped
    const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + margin;
    const rlimit bound{limit, limit};
    if (setrlimit(RLIMIT_AS, &bound) != 0) _exit(2);
    try {
      _exit(check() ? 0 : 1);
    } catch (...) {
      _exit(3);
    }
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace korrimel::core::testing
