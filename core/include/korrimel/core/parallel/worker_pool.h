// WorkerPool: worker threads for work that splits into independent items counted by an index (the
// fields of one catalog resolution, the texts of a batch). The thread that asks takes items too,
// so a pool of one thread has no worker and runs everything inline on the caller.
//
// Items are claimed `grain` at a time from a shared counter, so uneven items spread by themselves.
// Work asked for from inside an item (by a worker, or by the caller while it runs its share) runs
// inline on that thread: a thread running an item never waits on the pool, so nesting cannot
// deadlock. Several threads may run jobs on one pool at once; the workers serve them in order.
//
// The process has one pool (process()), started on first use and sized by the CPUs the process may
// run on, capped by KORRIMEL_NUM_THREADS. A child made by fork() starts a fresh pool on its first
// use: the parent's workers do not exist there.
//
// Items should not throw: the first exception that escapes a range is kept and rethrown to the
// caller once every range has run.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "korrimel/core/parallel/mutex.h"
#include "korrimel/core/parallel/thread_annotations.h"

namespace korrimel::core {

class WorkerPool {
 public:
  // A pool of `threads` threads counting the caller: threads - 1 workers (none for 0 or 1), or
  // as many as can be had (start_prepared_thread).
  explicit WorkerPool(std::size_t threads);
  // Stops and joins the workers; no job may be running.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The pool of this process, started on first use with pool_thread_count threads for the CPUs
  // in this process's affinity mask and KORRIMEL_NUM_THREADS.
  static WorkerPool& process();

  // Threads that take items, the caller included.
  std::size_t size() const { return workers_.size() + 1; }

  // Runs body(begin, end) over disjoint ranges covering [0, count), each index exactly once,
  // ranges of `grain` indexes (the last maybe shorter); returns once all have run. Inline, as one
  // range, when the pool has no worker, when count <= grain, or when called from inside an item.
  template <typename Body>
  void for_each_range(std::size_t count, std::size_t grain, Body&& body) {
    using Fn = std::remove_reference_t<Body>;
    run({&body,
         [](void* fn, std::size_t begin, std::size_t end) { (*static_cast<Fn*>(fn))(begin, end); },
         count, grain == 0 ? 1 : grain});
  }

 private:
  struct Job {
    void* fn;
    void (*call)(void* fn, std::size_t begin, std::size_t end);
    std::size_t count;
    std::size_t grain;
  };
  struct RunningJob;

  void run(Job job) KORRIMEL_EXCLUDES(mutex_);
  // Claims and runs ranges of `job` until none is left.
  static void take_ranges(RunningJob& job);
  void work() KORRIMEL_EXCLUDES(mutex_);

  Mutex mutex_;
  std::condition_variable job_posted_;    // a job was queued, or the pool is stopping
  std::condition_variable job_released_;  // a worker let go of a job
  // Jobs with ranges left to claim, oldest first.
  std::deque<RunningJob*> jobs_ KORRIMEL_GUARDED_BY(mutex_);
  bool stopping_ KORRIMEL_GUARDED_BY(mutex_) = false;
  std::vector<std::thread> workers_;
};

// Items per range for items that each search about `values` resolver values (the cost of an
// answer grows with them): enough for a range to outweigh handing it to another thread.
std::size_t items_per_task(std::uint64_t values);

// The cap a KORRIMEL_NUM_THREADS text sets: a positive whole number in decimal digits, white space
// around it allowed; nullopt for any other text, which the pool ignores and a caller may warn of.
std::optional<std::size_t> parse_thread_cap(std::string_view text);

// Threads for a pool: `cpus` (at least 1) capped by `cap`, the text of KORRIMEL_NUM_THREADS, when
// parse_thread_cap reads a cap from it; null or any other text caps nothing.
std::size_t pool_thread_count(std::size_t cpus, const char* cap);

}  // namespace korrimel::core
