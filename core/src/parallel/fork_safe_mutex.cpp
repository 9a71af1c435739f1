#include "korrimel/core/parallel/fork_safe_mutex.h"

#include <pthread.h>

namespace korrimel::core {
namespace {

// Never 0, which marks a free mutex.
std::atomic<std::uint32_t> g_generation{1};

// Runs in the child, on its only thread, before fork() returns there.
void raise_generation_in_child() {
  std::uint32_t next = g_generation.load(std::memory_order_relaxed) + 1;
  if (next == 0) next = 1;
  g_generation.store(next, std::memory_order_relaxed);
}

// Registered when the library is loaded, before any thread of it can hold a mutex.
[[maybe_unused]] const int g_registered =
    pthread_atfork(nullptr, nullptr, &raise_generation_in_child);

}  // namespace

std::uint32_t fork_generation() { return g_generation.load(std::memory_order_relaxed); }

bool ForkSafeMutex::lock() {
  const std::uint32_t mine = fork_generation();
  for (;;) {
    std::uint32_t seen = 0;
    if (holder_.compare_exchange_strong(seen, mine, std::memory_order_acquire)) return false;
    if (seen != mine) {
      // Taken under an earlier generation: by a thread that fork() did not copy into this process.
      if (holder_.compare_exchange_strong(seen, mine, std::memory_order_acquire)) return true;
      continue;
    }
    holder_.wait(mine, std::memory_order_relaxed);
  }
}

void ForkSafeMutex::unlock() {
  holder_.store(0, std::memory_order_release);
  holder_.notify_one();
}

}  // namespace korrimel::core
