// The SQLite connection pool behind an SQLite catalog build.
//
// A pool opens up to `max_size` connections to one database file on background maintenance
// threads, lends them one caller at a time (PooledConnection) and closes them when they grow
// idle or old, or when one comes back still inside a transaction. Every connection turns foreign
// keys on and carries the SQL function cm_soundex. Connections are opened without SQLite's own
// mutex: the pool guarantees that one thread at a time uses each.
//
// The first connection, opened on the caller's thread, decides how all of them reach the file
// (SqliteAccess): it switches the file to WAL journal mode where it can. A file that cannot be
// switched (a read-only file, directory or mount, a read-only or immutable URI, another
// connection's write lock) could still be read, so it is read through read-only connections that
// leave its journal mode alone. A failure that waiting cannot cure (not a database, a path that
// cannot be opened, a device or pipe) is reported at once as "cannot open SQLite database
// '{path}': {what happened}"; only a locked file is waited for, and reported as a timeout. A
// connection or maintenance thread that cannot be had for want of memory or of threads is an
// OutOfMemory error at once: open() fails, and so does a check-out during which an opening ran out
// of memory (each check-out that finds no idle connection has one more opening tried).
//
// A build's stop reaches every wait of the pool: once it is requested, a connection waiting for a
// lock (SQLite's busy handler, polled every 100 ms at most) gives up, a running statement is
// interrupted, and open() and acquire() stop waiting with a Stopped error.
//
// The pool is held through a std::shared_ptr; a PooledConnection keeps it alive while lent.
// Dropping the last handle stops and joins the maintenance threads, ending their lock waits, and
// closes every connection.
// A pool lives within one build, so a child made by fork() never reaches one (nor its Mutex).
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/core/parallel/mutex.h"
#include "korrimel/core/parallel/thread_annotations.h"

namespace korrimel::catalog {

struct SqliteConnectionCloser {
  void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
// An owned SQLite connection; its statements must be finalized before it goes.
using SqliteConnectionHandle = std::unique_ptr<sqlite3, SqliteConnectionCloser>;

struct SqliteStatementFinalizer {
  void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using SqliteStatementHandle = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

// read-write, create, URI file names, no mutex (0x8046)
inline constexpr int SQLITE_POOL_OPEN_FLAGS =
    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
// read-only, URI file names, no mutex: for a file that cannot be switched to WAL.
inline constexpr int SQLITE_READ_ONLY_OPEN_FLAGS =
    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;

// How a pool's connections reach the file.
enum class SqliteAccess {
  Wal,       // opened with SQLITE_POOL_OPEN_FLAGS; init_connection switches the file to WAL
  ReadOnly,  // opened with SQLITE_READ_ONLY_OPEN_FLAGS; the journal mode is left as it is
};

// A failed opening or setup of a connection: SQLite's extended result code and message, without
// the path.
struct SqliteFailure {
  int code = SQLITE_ERROR;
  std::string text;
};

struct SqlitePoolSettings {
  std::size_t max_size = 4;
  std::chrono::milliseconds busy_timeout{5000};
  std::chrono::milliseconds max_lifetime{1800 * 1000};
  std::chrono::milliseconds idle_timeout{600 * 1000};
  // How long filling the pool at creation, and each check-out, may wait.
  std::chrono::milliseconds connection_timeout{30 * 1000};
  std::chrono::milliseconds maintenance_interval{30 * 1000};
  std::size_t maintenance_threads = 3;
};

// One connection per online processor; 4 when the count is zero or could not be read (negative).
// A catalog build reads its source from one thread, one query at a time, so it holds one
// connection while the others stay idle; the pool still opens them all in open() and starts its
// maintenance threads with it, because its size, its filling and its threads are fixed settings
// of the pool, not a tuning of ours.
std::size_t pool_size_for_processors(long online_processors);

// The settings every catalog build uses: the defaults above, sized by the online processors.
SqlitePoolSettings catalog_pool_settings();

class SqliteConnectionPool;

// A connection lent by the pool to one caller; it goes back to the pool when this is destroyed.
class PooledConnection {
 public:
  PooledConnection(PooledConnection&&) noexcept = default;
  PooledConnection& operator=(PooledConnection&&) noexcept;
  PooledConnection(const PooledConnection&) = delete;
  PooledConnection& operator=(const PooledConnection&) = delete;
  ~PooledConnection();

  sqlite3* handle() const { return db_.get(); }

 private:
  friend class SqliteConnectionPool;
  using Clock = std::chrono::steady_clock;
  PooledConnection(std::shared_ptr<SqliteConnectionPool> pool, SqliteConnectionHandle db,
                   Clock::time_point born)
      : pool_(std::move(pool)), db_(std::move(db)), born_(born) {}
  void give_back() noexcept;

  std::shared_ptr<SqliteConnectionPool> pool_;
  SqliteConnectionHandle db_;
  Clock::time_point born_;
};

class SqliteConnectionPool {
 public:
  // Opens the first connection, then starts the maintenance threads and waits until all
  // `settings.max_size` connections are open. `database` is passed to SQLite byte for byte; a
  // path holding a NUL byte is refused at once, and so is a first connection that failed for any
  // reason but a lock (saying why and naming the path). `stop` is the build's (see above).
  static CatalogResult<std::shared_ptr<SqliteConnectionPool>> open(
      const std::filesystem::path& database, const SqlitePoolSettings& settings,
      std::stop_token stop = {});

  ~SqliteConnectionPool();
  SqliteConnectionPool(const SqliteConnectionPool&) = delete;
  SqliteConnectionPool& operator=(const SqliteConnectionPool&) = delete;

  // Lends the most recently returned idle connection after an empty-batch check, waiting up to
  // the connection timeout for one.
  static CatalogResult<PooledConnection> acquire(const std::shared_ptr<SqliteConnectionPool>& pool);

  // Whether the build's stop was requested: a statement that failed since may have been ended by
  // it rather than by what its error says.
  bool stop_requested() const { return stop_.stop_requested(); }

  const SqlitePoolSettings& settings() const { return settings_; }
  // The path as text with invalid UTF-8 replaced; used in messages only.
  const std::string& display_path() const { return display_path_; }
  // Connections open now, idle or lent.
  std::size_t open_connection_count() const KORRIMEL_EXCLUDES(mutex_);

 private:
  using Clock = std::chrono::steady_clock;
  friend class PooledConnection;

  struct IdleConnection {
    SqliteConnectionHandle db;
    Clock::time_point born;
    Clock::time_point idle_since;
  };
  enum class JobKind { Open, Maintain };
  struct Job {
    Clock::time_point due;
    JobKind kind;
    std::chrono::milliseconds retry_delay;
  };

  // Requests `closing_` when the build's stop is requested, and wakes the waiters.
  struct CloseOnStop {
    SqliteConnectionPool* pool;
    void operator()() const KORRIMEL_EXCLUDES(pool->mutex_);
  };

  SqliteConnectionPool(std::filesystem::path database, const SqlitePoolSettings& settings,
                       std::stop_token stop);

  // SQLite's busy handler and progress handler of every connection; `pool` is the pool.
  static int wait_for_lock(void* pool, int attempts);
  static int interrupt_on_close(void* pool);

  std::expected<SqliteConnectionHandle, SqliteFailure> connect(SqliteAccess access) const;
  std::expected<SqliteConnectionHandle, SqliteFailure> connect_first();
  void run_maintenance_thread() KORRIMEL_EXCLUDES(mutex_);
  void run_job(const Job& job) KORRIMEL_EXCLUDES(mutex_);
  void open_one(std::chrono::milliseconds retry_delay) KORRIMEL_EXCLUDES(mutex_);
  void maintain() KORRIMEL_EXCLUDES(mutex_);
  void schedule(Job job) KORRIMEL_REQUIRES(mutex_);
  void request_connections() KORRIMEL_REQUIRES(mutex_);
  std::string timeout_error_text() const KORRIMEL_REQUIRES(mutex_);
  // "cannot open SQLite database '{path}': {failure}" as an OutOfMemory error.
  CatalogError out_of_memory_error(const std::string& failure) const;
  void give_back(SqliteConnectionHandle db, Clock::time_point born) KORRIMEL_EXCLUDES(mutex_);

  const std::filesystem::path database_;
  const std::string display_path_;
  const SqlitePoolSettings settings_;
  // Chosen by connect_first() before the maintenance threads start; only read after that.
  SqliteAccess access_ = SqliteAccess::Wal;
  const std::stop_token stop_;
  // Requested on the build's stop or when the pool goes: ends the lock waits and statements of
  // its connections.
  std::stop_source closing_;

  mutable core::Mutex mutex_;
  std::condition_variable connection_ready_;  // a connection was opened or returned
  std::condition_variable work_ready_;        // a maintenance job is due, or the pool stops
  std::vector<IdleConnection> idle_ KORRIMEL_GUARDED_BY(mutex_);  // back = most recently returned
  std::size_t lent_ KORRIMEL_GUARDED_BY(mutex_) = 0;
  std::size_t pending_ KORRIMEL_GUARDED_BY(mutex_) =
      0;  // openings scheduled or running, retries included
  std::string last_error_
      KORRIMEL_GUARDED_BY(mutex_);  // the latest failed opening; empty after a good one
  // Openings that failed for want of memory: each ends at once the waits for a connection that
  // began before it.
  std::size_t memory_failures_ KORRIMEL_GUARDED_BY(mutex_) = 0;
  std::vector<Job> jobs_ KORRIMEL_GUARDED_BY(mutex_);  // min-heap on `due`
  bool stopping_ KORRIMEL_GUARDED_BY(mutex_) = false;
  // Started by open() and joined by the destructor, both on the thread that owns the pool.
  std::vector<std::thread> threads_;
  // Set by open(); goes first in the destructor, so no stop reaches a pool being destroyed.
  std::optional<std::stop_callback<CloseOnStop>> close_on_stop_;
};

// The pool of a catalog build over `database`, with catalog_pool_settings().
CatalogResult<std::shared_ptr<SqliteConnectionPool>> open_connection_pool(
    const std::filesystem::path& database, std::stop_token stop = {});

inline CatalogResult<PooledConnection> acquire_connection(
    const std::shared_ptr<SqliteConnectionPool>& pool) {
  return SqliteConnectionPool::acquire(pool);
}

}  // namespace korrimel::catalog
