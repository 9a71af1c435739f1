/*
 * Tests WorkerPool's for_each_range, the map_in_order and map_until_error helpers built on it, and
 * how the thread count is chosen. Trace counts how often each index ran and on which thread, so a
 * test can show every index ran once and where. Cases cover empty and uneven ranges, a one-thread
 * pool that runs on the caller, nested calls made from inside an item, several callers sharing one
 * pool, an exception thrown by one item, a forked child, and parsing of the thread cap text.
 */
#include "korrimel/core/parallel/worker_pool.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "korrimel/core/parallel/map_in_order.h"

namespace korrimel::core {
namespace {

// Which thread ran each index, and how often each ran.
struct Trace {
  // runs is atomic because several workers record at once; each slot of threads is written only by
  // the run of its own index.
  explicit Trace(std::size_t count) : runs(count), threads(count) {}
  std::vector<std::atomic<int>> runs;
  std::vector<std::thread::id> threads;
  void record(std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      runs[i].fetch_add(1);
      threads[i] = std::this_thread::get_id();
    }
  }
};

// Cases include an empty range, a grain larger than the count, a grain dividing the count unevenly
// and a one-thread pool.
TEST(WorkerPool, RunsEveryIndexExactlyOnce) {
  struct Case {
    std::size_t threads, count, grain;
  };
  const Case cases[] = {{4, 0, 1},  {4, 1, 1},    {4, 7, 1},   {4, 1000, 1}, {4, 1000, 7},
                        {4, 5, 16}, {2, 333, 10}, {8, 64, 64}, {1, 100, 1}};
  for (const Case& c : cases) {
    WorkerPool pool(c.threads);
    Trace trace(c.count);
    pool.for_each_range(c.count, c.grain,
                        [&](std::size_t b, std::size_t e) { trace.record(b, e); });
    for (std::size_t i = 0; i < c.count; ++i)
      EXPECT_EQ(trace.runs[i].load(), 1) << c.threads << " threads, index " << i;
  }
}

TEST(WorkerPool, SizeOneRunsInlineOnTheCaller) {
  WorkerPool pool(1);
  EXPECT_EQ(pool.size(), 1u);
  Trace trace(50);
  pool.for_each_range(50, 1, [&](std::size_t b, std::size_t e) { trace.record(b, e); });
  for (const std::thread::id& id : trace.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

// The inner call runs on the thread of the outer item, so foreign stays zero, and it finishes even
// while every worker is busy with outer items.
TEST(WorkerPool, WorkAskedForInsideAnItemRunsInlineWithoutDeadlock) {
  WorkerPool pool(4);
  constexpr std::size_t OUTER = 32, INNER = 50;
  std::vector<std::atomic<int>> inner_runs(OUTER * INNER);
  std::atomic<int> foreign{0};
  // With grain 1 each call covers one index, so begin is the outer index and end is unused.
  pool.for_each_range(OUTER, 1, [&](std::size_t outer, std::size_t) {
    const std::thread::id mine = std::this_thread::get_id();
    pool.for_each_range(INNER, 1, [&](std::size_t b, std::size_t e) {
      if (std::this_thread::get_id() != mine) foreign.fetch_add(1);
      for (std::size_t i = b; i < e; ++i) inner_runs[outer * INNER + i].fetch_add(1);
    });
  });
  EXPECT_EQ(foreign.load(), 0);
  for (const auto& runs : inner_runs) EXPECT_EQ(runs.load(), 1);
}

// Six threads use one pool at once, each writing its own output; wrong counts mismatched slots,
// showing no caller receives another caller's ranges.
TEST(WorkerPool, ThreadsSharingThePoolEachGetTheirOwnResults) {
  WorkerPool pool(4);
  std::vector<std::thread> callers;
  std::vector<int> wrong(6, 0);
  for (std::size_t t = 0; t < wrong.size(); ++t)
    callers.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        std::vector<std::size_t> out(300);
        pool.for_each_range(out.size(), 3, [&](std::size_t b, std::size_t e) {
          for (std::size_t i = b; i < e; ++i) out[i] = i * (t + 1);
        });
        for (std::size_t i = 0; i < out.size(); ++i) wrong[t] += out[i] != i * (t + 1);
      }
    });
  for (std::thread& caller : callers) caller.join();
  for (int w : wrong) EXPECT_EQ(w, 0);
}

// Only index 17 throws, yet every index is recorded exactly once before the exception reaches the
// caller.
TEST(WorkerPool, AnEscapingExceptionReachesTheCallerAfterEveryOtherItemRan) {
  WorkerPool pool(4);
  Trace trace(200);
  EXPECT_THROW(pool.for_each_range(200, 1,
                                   [&](std::size_t b, std::size_t e) {
                                     trace.record(b, e);
                                     if (b == 17) throw std::runtime_error("item 17");
                                   }),
               std::runtime_error);
  for (const auto& runs : trace.runs) EXPECT_EQ(runs.load(), 1);
}

// Grain 1000 exceeds the 500 items, so a single range covers them all.
TEST(WorkerPool, MapInOrderKeepsIndexOrder) {
  for (std::size_t grain : {1u, 3u, 1000u}) {
    const std::vector<std::string> out =
        map_in_order(500, grain, [](std::size_t i) { return std::to_string(i * i); });
    ASSERT_EQ(out.size(), 500u);
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], std::to_string(i * i));
  }
}

// Each round repeats the run, because which failing index a worker meets first depends on
// scheduling; only indexes before the first failure, and the failure at 41 itself, are checked.
TEST(WorkerPool, MapUntilErrorComputesEverythingUpToTheFirstError) {
  // Failures at several indexes: the first in index order is what a loop would stop at.
  const std::set<std::size_t> failing = {41, 42, 300, 999};
  for (int round = 0; round < 20; ++round) {
    const auto out = map_until_error(1000, 1, [&](std::size_t i) -> std::expected<int, int> {
      if (failing.contains(i)) return std::unexpected(int(i));
      return int(i) * 2;
    });
    for (std::size_t i = 0; i < 41; ++i) {
      ASSERT_TRUE(out[i].has_value());
      ASSERT_EQ(*out[i], int(i) * 2);
    }
    ASSERT_FALSE(out[41].has_value());
    EXPECT_EQ(out[41].error(), 41);
  }
}

// The parent runs work first, so its process pool has live workers when fork copies the process.
TEST(WorkerPool, AForkedChildStartsAFreshPool) {
  WorkerPool* parent = &WorkerPool::process();
  const std::vector<std::size_t> before = map_in_order(100, 1, [](std::size_t i) { return i; });
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    alarm(20);  // a child stuck on the parent's workers dies instead of hanging the suite
    const std::vector<std::size_t> after = map_in_order(1000, 1, [](std::size_t i) { return i; });
    bool ok = &WorkerPool::process() != parent && after.size() == 1000;
    for (std::size_t i = 0; i < after.size(); ++i) ok = ok && after[i] == i;
    // _exit ends the child without running exit handlers or the test framework's teardown in a
    // copy of the parent.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(before.size(), 100u);
}

// A missing or unparsable cap leaves the CPU count; a cap above the CPU count does not raise it;
// zero CPUs still gives one thread.
TEST(WorkerPool, ThreadCountIsTheCpusCappedByTheSetting) {
  struct Case {
    std::size_t cpus;
    const char* cap;
    std::size_t threads;
  };
  const Case cases[] = {{8, nullptr, 8}, {8, "4", 4},     {8, "1", 1},    {2, "16", 2},
                        {8, "0", 8},     {8, "", 8},      {8, "x", 8},    {8, "4x", 8},
                        {8, "-2", 8},    {0, nullptr, 1}, {8, " 2\n", 2}, {8, "\t3 ", 3}};
  for (const Case& c : cases)
    EXPECT_EQ(pool_thread_count(c.cpus, c.cap), c.threads)
        << c.cpus << " cpus, cap '" << (c.cap ? c.cap : "null") << "'";
}

// A positive whole number, white space around it allowed; anything else is no cap at all.
TEST(WorkerPool, ThreadCapIsAPositiveWholeNumber) {
  struct Case {
    std::string_view text;
    std::optional<std::size_t> cap;
  };
  const Case cases[] = {{"2", 2},
                        {" 2", 2},
                        {"2 ", 2},
                        {"\t 12\n", 12},
                        {"007", 7},
                        {"99999999999999999999999", SIZE_MAX},
                        {"0", std::nullopt},
                        {" 0 ", std::nullopt},
                        {"-1", std::nullopt},
                        {"+2", std::nullopt},
                        {"abc", std::nullopt},
                        {"2x", std::nullopt},
                        {"2 3", std::nullopt},
                        {"1.5", std::nullopt},
                        {"0x10", std::nullopt},
                        {"", std::nullopt},
                        {"   ", std::nullopt},
                        {"\xD9\xA3", std::nullopt}};
  // A number too large for size_t is expected to saturate at SIZE_MAX rather than be rejected.
  for (const Case& c : cases) EXPECT_EQ(parse_thread_cap(c.text), c.cap) << "'" << c.text << "'";
}

}  // namespace
}  // namespace korrimel::core
