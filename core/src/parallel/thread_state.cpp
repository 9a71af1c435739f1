#include "korrimel/core/parallel/thread_state.h"

#include <cxxabi.h>

#include <cstdlib>

namespace korrimel::core {
namespace {
// Every thread-local of this library lives in one block: touching one allocates them all.
thread_local volatile char t_prepared = 0;

// Well above what the state takes: this library's block of thread-locals (about a kilobyte), the
// runtime's (a few dozen bytes) and the tables that point to them. A new thread that can have this
// much just now can have those blocks the moment after.
constexpr std::size_t STATE_ROOM = 64 * 1024;
}  // namespace

void prepare_thread_state() {
  // The runtime's exception state lives in its own library's block. The function is declared
  // const, so its result is used to keep the call.
  [[maybe_unused]] void* volatile globals = abi::__cxa_get_globals();
  t_prepared = 1;
}

bool try_prepare_thread_state() noexcept {
  // Held through a volatile pointer, so that the compiler keeps the request it would otherwise drop
  // as unused (and then take for granted).
  void* volatile room = std::malloc(STATE_ROOM);
  if (room == nullptr) return false;
  std::free(room);
  prepare_thread_state();
  return true;
}

}  // namespace korrimel::core
