#include "korrimel/core/parallel/thread_state.h"

#include <cxxabi.h>

namespace korrimel::core {
namespace {
// Every thread-local of this library lives in one block: touching one allocates them all.
thread_local volatile char t_prepared = 0;
}  // namespace

void prepare_thread_state() {
  // The runtime's exception state lives in its own library's block. The function is declared
  // const, so its result is used to keep the call.
  [[maybe_unused]] void* volatile globals = abi::__cxa_get_globals();
  t_prepared = 1;
}

}  // namespace korrimel::core
