#include "korrimel/core/parallel/fork_safe_mutex.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace korrimel::core {
namespace {

// Forks now and runs `child` there; true when the child returned true within 20 seconds (a child
// stuck on a lock dies by its alarm instead of hanging the suite).
template <typename Child>
bool child_succeeds(Child&& child) {
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(20);
    _exit(child() ? 0 : 1);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ForkSafeMutex, HoldersExcludeEachOther) {
  ForkSafeMutex mutex;
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        ForkSafeLock lock(mutex);
        EXPECT_FALSE(lock.taken_over());
        ++counter;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(counter, 80000);
}

// Another thread holds the mutex across the fork: the child takes it over at once, says so, and
// then uses it as any mutex, in its own children too. The parent still waits for the holder.
TEST(ForkSafeMutex, AForkedChildTakesOverALockAnotherThreadHeld) {
  ForkSafeMutex mutex;
  std::atomic<bool> held{false}, release{false};
  std::thread holder([&] {
    ForkSafeLock lock(mutex);
    held = true;
    while (!release) std::this_thread::yield();
  });
  while (!held) std::this_thread::yield();
  const std::uint32_t parent_generation = fork_generation();
  EXPECT_TRUE(child_succeeds([&] {
    bool ok = fork_generation() != parent_generation && mutex.lock();
    mutex.unlock();
    ok = ok && !mutex.lock();
    // Held by this thread across a second fork: the grandchild takes it over as well.
    ok = ok && child_succeeds([&] {
           const bool taken_over = mutex.lock();
           mutex.unlock();
           return taken_over;
         });
    mutex.unlock();
    return ok;
  }));
  release = true;
  holder.join();
  EXPECT_FALSE(mutex.lock());
  mutex.unlock();
}

}  // namespace
}  // namespace korrimel::core
