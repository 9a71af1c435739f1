/*
 * Tests OnceCell, a lazily filled holder whose get returns null until a builder passed to
 * get_or_init yields a value, after which every call returns that same value without building
 * again. The cases cover a builder that throws, which leaves the cell empty for a later attempt,
 * eight threads racing to fill one cell, a fork taken while another thread is mid-build, and set
 * and move.
 */
#include "korrimel/core/once_cell.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
  EXPECT_EQ(cell.get(), nullptr);
  int builds = 0;
  // Counting calls shows the second get_or_init returned the stored value without running the
  // builder.
  auto build = [&] {
    ++builds;
    return std::make_unique<std::string>("built");
  };
  EXPECT_EQ(cell.get_or_init(build), "built");
  EXPECT_EQ(cell.get_or_init(build), "built");
  EXPECT_EQ(builds, 1);
  EXPECT_NE(cell.get(), nullptr);
}

TEST(OnceCell, AFailedBuildLeavesTheCellEmpty) {
  OnceCell<std::string> cell;
  EXPECT_THROW(cell.get_or_init([]() -> std::unique_ptr<std::string> {
    throw std::runtime_error("interrupted");
  }),
               std::runtime_error);
  EXPECT_EQ(cell.get(), nullptr);
  EXPECT_EQ(cell.get_or_init([] { return std::make_unique<std::string>("second"); }), "second");
}

TEST(OnceCell, ConcurrentFirstCallersShareOneBuild) {
  OnceCell<int> cell;
  std::atomic<int> builds{0};
  std::vector<std::thread> threads;
  // Each thread records the address it got, so the test can check all eight share one object.
  std::vector<const int*> seen(8, nullptr);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      seen[t] = &cell.get_or_init([&] {
        builds.fetch_add(1);
        // The pause keeps the build running while the other threads arrive and must wait for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::make_unique<int>(42);
      });
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(builds.load(), 1);
  for (const int* value : seen) EXPECT_EQ(value, cell.get());
}

// A build in progress on another thread when the process forks: the child builds the value
// itself instead of waiting for a builder it does not have; the parent keeps the first build.
TEST(OnceCell, AForkedChildRedoesABuildInProgress) {
  OnceCell<std::string> cell;
  std::atomic<bool> building{false}, release{false};
  std::thread builder([&] {
    cell.get_or_init([&] {
      building = true;
      while (!release) std::this_thread::yield();
      return std::make_unique<std::string>("parent");
    });
  });
  while (!building) std::this_thread::yield();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    alarm(20);  // a child stuck on the builder's lock dies instead of hanging the suite
    const std::string& got =
        cell.get_or_init([] { return std::make_unique<std::string>("child"); });
    // A second call whose builder returns null must still give "child", proving the child's value
    // was stored.
    _exit(got == "child" && cell.get_or_init([] { return nullptr; }) == "child" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  // Released only after the child was reaped, so the child could only ever see a build in
  // progress.
  release = true;
  builder.join();
  EXPECT_EQ(*cell.get(), "parent");
}

TEST(OnceCell, SetFillsOnlyAnEmptyCellAndMovesCarryTheValue) {
  OnceCell<std::string> cell;
  EXPECT_TRUE(cell.set(std::make_unique<std::string>("copy")));
  EXPECT_FALSE(cell.set(std::make_unique<std::string>("other")));
  OnceCell<std::string> moved(std::move(cell));
  ASSERT_NE(moved.get(), nullptr);
  EXPECT_EQ(*moved.get(), "copy");
  // A moved-from cell is left empty.
  EXPECT_EQ(cell.get(), nullptr);
}

}  // namespace
}  // namespace korrimel::core
