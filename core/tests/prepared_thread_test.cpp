#include "korrimel/core/parallel/prepared_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "address_space_margin.h"

namespace korrimel::core {
namespace {

TEST(PreparedThread, RunsTheBodyOnANewThread) {
  std::thread::id ran_on;
  auto thread = start_prepared_thread<std::jthread>([&] { ran_on = std::this_thread::get_id(); });
  ASSERT_TRUE(thread);
  const std::thread::id id = thread->get_id();
  thread->join();
  EXPECT_EQ(ran_on, id);
  EXPECT_NE(ran_on, std::this_thread::get_id());
}

// Threads started one after another under an address-space limit until none can be had: each
// start either gives a thread that runs its body or answers that no thread can be had, never an
// exception or the end of the process, whether the stack or the thread's state is what is missing.
TEST(PreparedThread, AnswersNoThreadWhenMemoryRunsOut) {
  if (!testing::ADDRESS_SPACE_CAN_BE_LIMITED) GTEST_SKIP() << "sanitizer build";
  EXPECT_TRUE(testing::holds_within_address_space_margin(64 << 20, [] {
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    threads.reserve(1000);
    bool refused = false;
    for (int i = 0; i < 1000 && !refused; ++i) {
      auto thread = start_prepared_thread<std::thread>([&] {
        ran.fetch_add(1);
        release.wait(false);  // holds its stack until every start has been tried
      });
      if (thread) {
        threads.push_back(std::move(*thread));
      } else {
        refused = true;
      }
    }
    release = true;
    release.notify_all();
    for (std::thread& thread : threads) thread.join();
    return refused && ran.load() == static_cast<int>(threads.size());
  }));
}

}  // namespace
}  // namespace korrimel::core
