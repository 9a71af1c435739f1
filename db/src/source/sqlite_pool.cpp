#include "source/sqlite_pool.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <functional>
#include <optional>
#include <string_view>

#include "korrimel/core/parallel/prepared_thread.h"
#include "korrimel/core/phonetic/soundex.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds FIRST_RETRY_DELAY{200};
// The sleeps of a lock wait, as SQLite's own busy handler takes them, the last one repeated: the
// longest bounds how late a wait sees the pool close.
constexpr std::array<std::chrono::milliseconds, 12> LOCK_WAIT_SLEEPS{
    1ms, 2ms, 5ms, 10ms, 15ms, 20ms, 25ms, 25ms, 25ms, 50ms, 50ms, 100ms};
// SQLite virtual machine steps between two looks at whether the pool closes.
constexpr int STEPS_PER_CLOSE_CHECK = 1000;
constexpr std::string_view TIMEOUT_TEXT = "timed out waiting for connection";

// Orders the job heap so that the earliest due job is at the front.
constexpr auto later_due = [](const auto& a, const auto& b) { return a.due > b.due; };

void fail_soundex_call(sqlite3_context* context, const char* message) {
  // The message first: setting it resets the code, while setting the code keeps the message.
  sqlite3_result_error(context, message, -1);
  sqlite3_result_error_code(context, SQLITE_CONSTRAINT_FUNCTION);
}

// The WAL switch failed because the file cannot be written now, though it may well be read.
bool blocks_only_writing(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLite could not have the memory for a connection: not a busy file to wait for.
bool out_of_memory(int code) { return (code & 0xff) == SQLITE_NOMEM || code == SQLITE_IOERR_NOMEM; }

// A lock goes away; a file that is not a database or a path that cannot be opened does not.
bool waiting_may_cure(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLite's message for a failure of `db`, with what the system said when the file could not be
// opened or read, and what a read-only connection cannot do about an interrupted write or a WAL
// file in a folder it cannot write.
SqliteFailure describe_failure(sqlite3* db, int code, std::string text) {
  const int primary = code & 0xff;
  const int system_error = db ? sqlite3_system_errno(db) : 0;
  if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && system_error != 0) {
    text += ": " + os_error_text(system_error);
    // The system had no memory for the file's mapping or buffers: the file is not at fault.
    if (system_error == ENOMEM) code = SQLITE_IOERR_NOMEM;
  }
  if (code == SQLITE_READONLY_ROLLBACK) {
    text +=
        " (a hot journal left by an interrupted write must be rolled back, which needs write "
        "access)";
  }
  // Met by the read-only connection only for a file in WAL mode: SQLite reads one through its
  // -wal and -shm files and cannot create them.
  if (code == SQLITE_READONLY_DIRECTORY) {
    text +=
        " (the database is in WAL mode, which SQLite reads through -wal and -shm files beside it; "
        "they cannot be created in its folder, and reading it needs write access to that folder)";
  }
  return SqliteFailure{code, std::move(text)};
}

std::expected<void, SqliteFailure> run_setup(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return {};
  std::string text = error ? error : sqlite3_errmsg(db);
  sqlite3_free(error);
  return std::unexpected(describe_failure(db, sqlite3_extended_errcode(db), std::move(text)));
}

// SQLite would take a device for a database file: /dev/zero never ends, and the journal of the
// WAL switch would be written beside /dev/null. Checked once SQLite has opened the file, since
// only SQLite knows the file a URI names.
std::optional<std::string> refuse_special_file(sqlite3* db) {
  const char* file = sqlite3_db_filename(db, "main");
  struct stat st{};
  // An in-memory or temporary database has no file name.
  if (file == nullptr || *file == '\0' || ::stat(file, &st) != 0 || S_ISREG(st.st_mode)) {
    return std::nullopt;
  }
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "is a device, not a regular file";
  return "is not a regular file";
}

const char* sql_type_name(int type) {
  switch (type) {
    case SQLITE_NULL:
      return "NULL";
    case SQLITE_INTEGER:
      return "INTEGER";
    case SQLITE_FLOAT:
      return "REAL";
    case SQLITE_TEXT:
      return "TEXT";
    default:
      return "BLOB";
  }
}

// Body of cm_soundex(x): the Soundex code of a UTF-8 text; any other argument fails the
// statement with SQLITE_CONSTRAINT_FUNCTION.
void soundex_sql_function(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (argc != 1) {
    fail_soundex_call(context, "cm_soundex takes exactly one argument");
    return;
  }
  const int type = sqlite3_value_type(argv[0]);
  if (type != SQLITE_TEXT) {
    const std::string message =
        std::string("cm_soundex: argument 0 has type ") + sql_type_name(type) + ", expected TEXT";
    fail_soundex_call(context, message.c_str());
    return;
  }
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const std::string_view text(bytes ? bytes : "",
                              static_cast<std::size_t>(sqlite3_value_bytes(argv[0])));
  if (!core::is_valid_utf8(text)) {
    fail_soundex_call(context, "cm_soundex: argument 0 could not be converted: invalid UTF-8");
    return;
  }
  const std::string code = core::soundex_code(text);
  sqlite3_result_text(context, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
}

// The name has a prefix of its own so that it neither shadows nor is shadowed by SQLite's
// optional built-in soundex() (compiled in with SQLITE_SOUNDEX), whose codes differ from the
// engine's ("?000" for a text without letters, where the engine gives the empty text). SQL run
// on the pool's connections calls it by this fixed name.
std::expected<void, SqliteFailure> register_soundex(sqlite3* db) {
  const int rc =
      sqlite3_create_function_v2(db, "cm_soundex", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                 soundex_sql_function, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return std::unexpected(SqliteFailure{rc, sqlite3_errmsg(db)});
  return {};
}

// Setup of every new read-write connection: WAL journal mode, foreign keys on, cm_soundex
// registered. Returns SQLite's failure.
std::expected<void, SqliteFailure> init_connection(sqlite3* db) {
  if (auto setup = run_setup(db, "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;"); !setup) {
    return setup;
  }
  return register_soundex(db);
}

// Setup of every new read-only connection: foreign keys on, the file's header read (so a file
// that is not a database, or is locked, fails here as the WAL switch would), cm_soundex
// registered. Returns SQLite's failure.
std::expected<void, SqliteFailure> init_read_only_connection(sqlite3* db) {
  if (auto setup = run_setup(db, "PRAGMA foreign_keys=ON; PRAGMA schema_version;"); !setup) {
    return setup;
  }
  return register_soundex(db);
}

}  // namespace

std::size_t pool_size_for_processors(long online_processors) {
  return online_processors > 0 ? static_cast<std::size_t>(online_processors) : 4;
}

SqlitePoolSettings catalog_pool_settings() {
  SqlitePoolSettings settings;
  settings.max_size = pool_size_for_processors(sysconf(_SC_NPROCESSORS_ONLN));
  return settings;
}

// --- PooledConnection ---

PooledConnection& PooledConnection::operator=(PooledConnection&& other) noexcept {
  if (this != &other) {
    give_back();
    pool_ = std::move(other.pool_);
    db_ = std::move(other.db_);
    born_ = other.born_;
  }
  return *this;
}

PooledConnection::~PooledConnection() { give_back(); }

void PooledConnection::give_back() noexcept {
  if (pool_ && db_) pool_->give_back(std::move(db_), born_);
  // Dropping the last handle here stops the pool on the caller's thread, never a maintenance one.
  pool_.reset();
}

// --- SqliteConnectionPool ---

SqliteConnectionPool::SqliteConnectionPool(std::filesystem::path database,
                                           const SqlitePoolSettings& settings, std::stop_token stop)
    : database_(std::move(database)),
      display_path_(core::to_utf8_lossy(database_.native())),
      settings_(settings),
      stop_(std::move(stop)) {}

void SqliteConnectionPool::CloseOnStop::operator()() const {
  pool->closing_.request_stop();
  // Taken and released so that no waiter is between its look at the stop and its wait.
  { core::MutexLock lock(pool->mutex_); }
  pool->connection_ready_.notify_all();
}

int SqliteConnectionPool::wait_for_lock(void* pool, int attempts) {
  const auto& self = *static_cast<const SqliteConnectionPool*>(pool);
  if (self.closing_.stop_requested()) return 0;
  std::chrono::milliseconds waited{0};
  for (int i = 0; i < attempts; ++i)
    waited += LOCK_WAIT_SLEEPS[std::min<std::size_t>(std::size_t(i), LOCK_WAIT_SLEEPS.size() - 1)];
  if (waited >= self.settings_.busy_timeout) return 0;
  const std::chrono::milliseconds sleep =
      LOCK_WAIT_SLEEPS[std::min<std::size_t>(std::size_t(attempts), LOCK_WAIT_SLEEPS.size() - 1)];
  std::this_thread::sleep_for(std::min(sleep, self.settings_.busy_timeout - waited));
  return 1;
}

int SqliteConnectionPool::interrupt_on_close(void* pool) {
  return static_cast<const SqliteConnectionPool*>(pool)->closing_.stop_requested() ? 1 : 0;
}

CatalogResult<std::shared_ptr<SqliteConnectionPool>> SqliteConnectionPool::open(
    const std::filesystem::path& database, const SqlitePoolSettings& settings,
    std::stop_token stop) {
  // SQLite takes a C string: a NUL byte would silently cut the path and open another file.
  if (database.native().find('\0') != std::string::npos) {
    return std::unexpected(CatalogError::connection(nul_in_path_text()));
  }
  if (settings.max_size == 0) {
    return std::unexpected(CatalogError::connection("connection pool size must be greater than 0"));
  }
  const Clock::time_point deadline = Clock::now() + settings.connection_timeout;
  std::shared_ptr<SqliteConnectionPool> pool(
      new SqliteConnectionPool(database, settings, std::move(stop)));
  pool->close_on_stop_.emplace(pool->stop_, CloseOnStop{pool.get()});
  auto first = pool->connect_first();
  if (pool->stop_requested()) return std::unexpected(CatalogError::stopped());
  core::MutexLock lock(pool->mutex_);
  if (first) {
    const Clock::time_point now = Clock::now();
    pool->idle_.push_back({std::move(*first), now, now});
  } else {
    if (out_of_memory(first.error().code)) {
      return std::unexpected(pool->out_of_memory_error(first.error().text));
    }
    if (!waiting_may_cure(first.error().code)) {
      return std::unexpected(CatalogError::connection(
          "cannot open SQLite database '" + pool->display_path_ + "': " + first.error().text));
    }
    pool->last_error_ = std::move(first.error().text);
  }
  pool->request_connections();
  pool->schedule({Clock::now() + settings.maintenance_interval, JobKind::Maintain, {}});
  const std::size_t thread_count = std::max<std::size_t>(settings.maintenance_threads, 1);
  pool->threads_.reserve(thread_count);
  for (std::size_t i = 0; i < thread_count; ++i) {
    auto thread =
        core::start_prepared_thread<std::thread>([p = pool.get()] { p->run_maintenance_thread(); });
    if (!thread) {
      return std::unexpected(pool->out_of_memory_error(
          "no thread can be started to open its connections (out of memory or threads)"));
    }
    pool->threads_.push_back(std::move(*thread));
  }
  const bool filled =
      lock.wait_until(pool->connection_ready_, deadline, [&]() KORRIMEL_REQUIRES(pool->mutex_) {
        return pool->idle_.size() + pool->lent_ >= settings.max_size ||
               pool->memory_failures_ > 0 || pool->stop_requested();
      });
  if (pool->stop_requested()) return std::unexpected(CatalogError::stopped());
  if (pool->memory_failures_ > 0) {
    return std::unexpected(pool->out_of_memory_error(sqlite3_errstr(SQLITE_NOMEM)));
  }
  if (!filled) {
    std::string text = pool->timeout_error_text();
    lock.unlock();
    return std::unexpected(CatalogError::connection(std::move(text)));
  }
  return pool;
}

SqliteConnectionPool::~SqliteConnectionPool() {
  close_on_stop_.reset();
  closing_.request_stop();
  {
    core::MutexLock lock(mutex_);
    stopping_ = true;
  }
  work_ready_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  idle_.clear();
}

std::size_t SqliteConnectionPool::open_connection_count() const {
  core::MutexLock lock(mutex_);
  return idle_.size() + lent_;
}

CatalogError SqliteConnectionPool::out_of_memory_error(const std::string& failure) const {
  return CatalogError::out_of_memory("cannot open SQLite database '" + display_path_ +
                                     "': " + failure);
}

std::string SqliteConnectionPool::timeout_error_text() const {
  std::string text(TIMEOUT_TEXT);
  if (!last_error_.empty()) text += ": " + last_error_;
  return text;
}

std::expected<SqliteConnectionHandle, SqliteFailure> SqliteConnectionPool::connect(
    SqliteAccess access) const {
  const bool read_only = access == SqliteAccess::ReadOnly;
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(database_.c_str(), &raw,
                      read_only ? SQLITE_READ_ONLY_OPEN_FLAGS : SQLITE_POOL_OPEN_FLAGS, nullptr);
  SqliteConnectionHandle db(raw);
  if (rc != SQLITE_OK) {
    std::string text = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
    return std::unexpected(describe_failure(db.get(), rc, std::move(text)));
  }
  if (auto refused = refuse_special_file(db.get())) {
    return std::unexpected(SqliteFailure{SQLITE_CANTOPEN, std::move(*refused)});
  }
  // The pool outlives its connections: the last ones close in its destructor.
  auto* self = const_cast<SqliteConnectionPool*>(this);
  sqlite3_busy_handler(db.get(), &wait_for_lock, self);
  sqlite3_progress_handler(db.get(), STEPS_PER_CLOSE_CHECK, &interrupt_on_close, self);
  auto setup = read_only ? init_read_only_connection(db.get()) : init_connection(db.get());
  if (!setup) return std::unexpected(std::move(setup.error()));
  return db;
}

std::expected<SqliteConnectionHandle, SqliteFailure> SqliteConnectionPool::connect_first() {
  auto wal = connect(SqliteAccess::Wal);
  if (wal || !blocks_only_writing(wal.error().code)) return wal;
  access_ = SqliteAccess::ReadOnly;
  return connect(SqliteAccess::ReadOnly);
}

void SqliteConnectionPool::schedule(Job job) {
  jobs_.push_back(job);
  std::push_heap(jobs_.begin(), jobs_.end(), later_due);
  work_ready_.notify_one();
}

void SqliteConnectionPool::request_connections() {
  while (idle_.size() + lent_ + pending_ < settings_.max_size) {
    ++pending_;
    schedule({Clock::now(), JobKind::Open, FIRST_RETRY_DELAY});
  }
}

void SqliteConnectionPool::run_maintenance_thread() {
  core::MutexLock lock(mutex_);
  while (!stopping_) {
    if (jobs_.empty()) {
      lock.wait(work_ready_);
      continue;
    }
    const Clock::time_point due = jobs_.front().due;
    if (due > Clock::now()) {
      lock.wait_until(work_ready_, due);
      continue;
    }
    std::pop_heap(jobs_.begin(), jobs_.end(), later_due);
    const Job job = jobs_.back();
    jobs_.pop_back();
    lock.unlock();
    run_job(job);
    lock.lock();
  }
}

void SqliteConnectionPool::run_job(const Job& job) {
  switch (job.kind) {
    case JobKind::Open:
      open_one(job.retry_delay);
      break;
    case JobKind::Maintain:
      maintain();
      break;
  }
}

void SqliteConnectionPool::open_one(std::chrono::milliseconds retry_delay) {
  auto connection = connect(access_);
  core::MutexLock lock(mutex_);
  if (stopping_) {
    --pending_;
    return;  // the connection, if any, closes here
  }
  if (connection) {
    --pending_;
    const Clock::time_point now = Clock::now();
    idle_.push_back({std::move(*connection), now, now});
    last_error_.clear();
    connection_ready_.notify_all();
    return;
  }
  last_error_ = std::move(connection.error().text);
  if (out_of_memory(connection.error().code)) {
    // Not retried: the waiters fail at once, and the next check-out tries again.
    --pending_;
    ++memory_failures_;
    connection_ready_.notify_all();
    return;
  }
  const auto next_delay = std::min(retry_delay * 2, settings_.connection_timeout);
  schedule({Clock::now() + retry_delay, JobKind::Open, std::max(next_delay, FIRST_RETRY_DELAY)});
}

void SqliteConnectionPool::maintain() {
  std::vector<IdleConnection> expired;
  core::MutexLock lock(mutex_);
  if (stopping_) return;
  const Clock::time_point now = Clock::now();
  auto keep_end = std::stable_partition(idle_.begin(), idle_.end(), [&](const IdleConnection& c) {
    return now - c.idle_since < settings_.idle_timeout && now - c.born < settings_.max_lifetime;
  });
  std::move(keep_end, idle_.end(), std::back_inserter(expired));
  idle_.erase(keep_end, idle_.end());
  request_connections();
  schedule({now + settings_.maintenance_interval, JobKind::Maintain, {}});
  // `expired` closes after the lock is released (declared before the guard).
}

CatalogResult<PooledConnection> SqliteConnectionPool::acquire(
    const std::shared_ptr<SqliteConnectionPool>& pool) {
  SqliteConnectionPool& self = *pool;
  const Clock::time_point deadline = Clock::now() + self.settings_.connection_timeout;
  core::MutexLock lock(self.mutex_);
  const std::size_t memory_failures = self.memory_failures_;
  while (true) {
    if (self.stop_requested()) return std::unexpected(CatalogError::stopped());
    if (!self.idle_.empty()) {
      IdleConnection connection = std::move(self.idle_.back());
      self.idle_.pop_back();
      ++self.lent_;
      lock.unlock();
      char* error = nullptr;
      if (sqlite3_exec(connection.db.get(), "", nullptr, nullptr, &error) == SQLITE_OK) {
        return PooledConnection(pool, std::move(connection.db), connection.born);
      }
      std::string text = error ? error : sqlite3_errmsg(connection.db.get());
      sqlite3_free(error);
      connection.db.reset();
      lock.lock();
      --self.lent_;
      self.last_error_ = std::move(text);
      self.request_connections();
      continue;
    }
    self.request_connections();
    if (self.memory_failures_ != memory_failures) {
      return std::unexpected(self.out_of_memory_error(sqlite3_errstr(SQLITE_NOMEM)));
    }
    if (lock.wait_until(self.connection_ready_, deadline) == std::cv_status::timeout &&
        self.idle_.empty()) {
      return std::unexpected(CatalogError::connection(self.timeout_error_text()));
    }
  }
}

void SqliteConnectionPool::give_back(SqliteConnectionHandle db, Clock::time_point born) {
  // A connection left inside a transaction would lend the next caller an old snapshot or a held
  // lock: it is closed (after the lock is released) and replaced instead.
  const bool reusable = sqlite3_get_autocommit(db.get()) != 0;
  {
    core::MutexLock lock(mutex_);
    --lent_;
    if (!reusable) {
      request_connections();
      return;
    }
    idle_.push_back({std::move(db), born, Clock::now()});
  }
  connection_ready_.notify_one();
}

CatalogResult<std::shared_ptr<SqliteConnectionPool>> open_connection_pool(
    const std::filesystem::path& database, std::stop_token stop) {
  return SqliteConnectionPool::open(database, catalog_pool_settings(), std::move(stop));
}

}  // namespace korrimel::catalog
