#include "korrimel/core/once_cell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace korrimel::core {
namespace {

TEST(OnceCell, BuildsOnceAndKeepsTheValue) {
  OnceCell<std::string> cell;
  EXPECT_FALSE(cell.is_initialized());
  int builds = 0;
  auto build = [&] {
    ++builds;
    return std::make_unique<std::string>("built");
  };
  EXPECT_EQ(cell.get_or_init(build), "built");
  EXPECT_EQ(cell.get_or_init(build), "built");
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(cell.is_initialized());
}

TEST(OnceCell, AFailedBuildLeavesTheCellEmpty) {
  OnceCell<std::string> cell;
  EXPECT_THROW(cell.get_or_init([]() -> std::unique_ptr<std::string> {
    throw std::runtime_error("interrupted");
  }),
               std::runtime_error);
  EXPECT_FALSE(cell.is_initialized());
  EXPECT_EQ(cell.get_or_init([] { return std::make_unique<std::string>("second"); }), "second");
}

TEST(OnceCell, ConcurrentFirstCallersShareOneBuild) {
  OnceCell<int> cell;
  std::atomic<int> builds{0};
  std::vector<std::thread> threads;
  std::vector<const int*> seen(8, nullptr);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      seen[t] = &cell.get_or_init([&] {
        builds.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::make_unique<int>(42);
      });
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(builds.load(), 1);
  for (const int* value : seen) EXPECT_EQ(value, cell.get());
}

TEST(OnceCell, SetFillsOnlyAnEmptyCellAndMovesCarryTheValue) {
  OnceCell<std::string> cell;
  EXPECT_TRUE(cell.set(std::make_unique<std::string>("copy")));
  EXPECT_FALSE(cell.set(std::make_unique<std::string>("other")));
  OnceCell<std::string> moved(std::move(cell));
  ASSERT_TRUE(moved.is_initialized());
  EXPECT_EQ(*moved.get(), "copy");
  EXPECT_FALSE(cell.is_initialized());
}

}  // namespace
}  // namespace korrimel::core
