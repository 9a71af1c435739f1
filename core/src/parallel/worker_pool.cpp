#include "korrimel/core/parallel/worker_pool.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

#include "korrimel/core/parallel/prepared_thread.h"

namespace korrimel::core {
namespace {

// Set while a thread runs items: always on a worker, and on a caller during its share of a job.
thread_local bool t_in_item = false;

class InItem {
 public:
  InItem() : was_(std::exchange(t_in_item, true)) {}
  ~InItem() { t_in_item = was_; }
  InItem(const InItem&) = delete;
  InItem& operator=(const InItem&) = delete;

 private:
  bool was_;
};

std::atomic<WorkerPool*> g_process_pool{nullptr};
// A fork child's copy of the parent's pool: its workers did not come along, so it is never used
// or destroyed; kept here only so that it stays reachable.
WorkerPool* g_forked_pool = nullptr;

void forget_pool_in_child() {
  g_forked_pool = g_process_pool.exchange(nullptr, std::memory_order_relaxed);
}

}  // namespace

struct WorkerPool::RunningJob {
  explicit RunningJob(Job j) : job(j) {}
  const Job job;
  std::atomic<std::size_t> next{0};  // the first index not yet claimed
  // Workers inside take_ranges; guarded by the pool's mutex (which the compiler cannot name here).
  std::size_t users = 0;
  Mutex error_mutex;
  std::exception_ptr error
      KORRIMEL_GUARDED_BY(error_mutex);  // the first exception an item let escape
};

WorkerPool::WorkerPool(std::size_t threads) {
  // Reserved first: a thread started and then not stored would end the process.
  workers_.reserve(threads > 1 ? threads - 1 : 0);
  for (std::size_t i = 1; i < threads; ++i) {
    auto worker = start_prepared_thread<std::thread>([this] { work(); });
    if (!worker) break;  // no more threads can be had: work with those there are
    workers_.push_back(std::move(*worker));
  }
}

WorkerPool::~WorkerPool() {
  {
    MutexLock lock(mutex_);
    stopping_ = true;
  }
  job_posted_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

namespace {

// pool_thread_count of the CPUs in this process's affinity mask and KORRIMEL_NUM_THREADS.
std::size_t process_thread_count() {
  std::size_t cpus = std::thread::hardware_concurrency();
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
    cpus = static_cast<std::size_t>(CPU_COUNT(&allowed));
  return pool_thread_count(cpus, std::getenv("KORRIMEL_NUM_THREADS"));
}

}  // namespace

WorkerPool& WorkerPool::process() {
  if (WorkerPool* pool = g_process_pool.load(std::memory_order_acquire)) return *pool;
  [[maybe_unused]] static const int registered =
      pthread_atfork(nullptr, nullptr, &forget_pool_in_child);
  auto fresh = std::make_unique<WorkerPool>(process_thread_count());
  WorkerPool* current = nullptr;
  if (g_process_pool.compare_exchange_strong(current, fresh.get(), std::memory_order_acq_rel))
    return *fresh.release();  // lives as long as the process
  return *current;            // another thread was first; `fresh` joins its workers
}

void WorkerPool::run(Job job) {
  if (job.count == 0) return;
  if (workers_.empty() || job.count <= job.grain || t_in_item) {
    job.call(job.fn, 0, job.count);
    return;
  }
  RunningJob running(job);
  const std::size_t ranges = (job.count + job.grain - 1) / job.grain;
  {
    MutexLock lock(mutex_);
    jobs_.push_back(&running);
  }
  for (std::size_t i = 1; i < std::min(ranges, size()); ++i) job_posted_.notify_one();
  {
    InItem in_item;
    take_ranges(running);
  }
  // Every range is claimed now; wait for the workers still running theirs.
  {
    MutexLock lock(mutex_);
    std::erase(jobs_, &running);
    lock.wait(job_released_, [&] { return running.users == 0; });
  }
  MutexLock lock(running.error_mutex);  // uncontended: every worker has let go of the job
  if (running.error) std::rethrow_exception(running.error);
}

void WorkerPool::take_ranges(RunningJob& running) {
  const Job& job = running.job;
  for (;;) {
    const std::size_t begin = running.next.fetch_add(job.grain, std::memory_order_relaxed);
    if (begin >= job.count) return;
    try {
      job.call(job.fn, begin, std::min(job.count, begin + job.grain));
    } catch (...) {
      MutexLock lock(running.error_mutex);
      if (!running.error) running.error = std::current_exception();
    }
  }
}

void WorkerPool::work() {
  t_in_item = true;
  MutexLock lock(mutex_);
  for (;;) {
    lock.wait(job_posted_, [&]() KORRIMEL_REQUIRES(mutex_) { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    RunningJob* running = jobs_.front();
    ++running->users;
    lock.unlock();
    take_ranges(*running);
    lock.lock();
    // Nothing is left to claim: later workers go on to the next job.
    std::erase(jobs_, running);
    if (--running->users == 0) job_released_.notify_all();
  }
}

std::size_t items_per_task(std::uint64_t values) {
  // Measured: an answer costs some ten microseconds even over a handful of values, and more with
  // every value; handing a range to a worker costs about that much. Thirty-two values' worth keeps
  // a range clearly above it.
  constexpr std::uint64_t VALUES_PER_TASK = 32;
  values = std::max<std::uint64_t>(values, 1);
  return static_cast<std::size_t>((VALUES_PER_TASK + values - 1) / values);
}

std::optional<std::size_t> parse_thread_cap(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(WHITE_SPACE);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first);
  // from_chars reads digits only into an unsigned type: no sign, no prefix.
  std::size_t cap = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, cap);
  if (stop != end) return std::nullopt;
  if (error == std::errc::result_out_of_range) return SIZE_MAX;  // a cap past any CPU count
  if (error != std::errc() || cap == 0) return std::nullopt;
  return cap;
}

std::size_t pool_thread_count(std::size_t cpus, const char* cap) {
  cpus = std::max<std::size_t>(cpus, 1);
  if (cap == nullptr) return cpus;
  const std::optional<std::size_t> limit = parse_thread_cap(cap);
  return limit ? std::min(cpus, *limit) : cpus;
}

}  // namespace korrimel::core
