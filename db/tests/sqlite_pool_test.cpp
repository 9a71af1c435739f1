#include "source/sqlite_pool.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>

#include "../../core/tests/address_space_margin.h"
#include "korrimel/catalog/builders/catalog_builders.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "korrimel/core/phonetic/soundex.h"
#include "source/sqlite_source.h"
#include "sqlite_fixture.h"

namespace korrimel::catalog {
namespace {

using namespace std::chrono_literals;
using testing::build_database;
using testing::catalog_bytes;
using testing::query_single_text;
using testing::ScratchDir;

// Small, quick settings for the tests that wait for a failure.
SqlitePoolSettings quick_settings(std::size_t size = 2) {
  SqlitePoolSettings settings;
  settings.max_size = size;
  settings.connection_timeout = 600ms;
  return settings;
}

std::set<std::string> file_names(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().native());
  }
  return names;
}

std::size_t entry_count(const char* dir) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++count;
  return count;
}

TEST(SqlitePoolTest, SizeFollowsTheOnlineProcessors) {
  EXPECT_EQ(pool_size_for_processors(8), 8u);
  EXPECT_EQ(pool_size_for_processors(1), 1u);
  EXPECT_EQ(pool_size_for_processors(0), 4u);
  EXPECT_EQ(pool_size_for_processors(-1), 4u);

  const SqlitePoolSettings settings = catalog_pool_settings();
  EXPECT_EQ(settings.busy_timeout, 5000ms);
  EXPECT_EQ(settings.max_lifetime, 1800s);
  EXPECT_EQ(settings.idle_timeout, 600s);
  EXPECT_EQ(settings.connection_timeout, 30s);
  EXPECT_EQ(settings.maintenance_interval, 30s);
  EXPECT_EQ(settings.maintenance_threads, 3u);
  EXPECT_EQ(SQLITE_POOL_OPEN_FLAGS, 0x8046);
}

TEST(SqlitePoolTest, MissingFileOpensFullPoolOnANewEmptyDatabase) {
  ScratchDir dir;
  const auto path = dir / "new.db";
  auto pool = open_connection_pool(path);
  ASSERT_TRUE(pool) << pool.error().message();
  EXPECT_EQ((*pool)->open_connection_count(), (*pool)->settings().max_size);
  EXPECT_TRUE(std::filesystem::exists(path));
  auto source = SqliteCatalogSource::open(*pool);
  ASSERT_TRUE(source) << source.error().message();
  EXPECT_EQ(source->list_tables(), std::vector<std::string>{});
}

TEST(SqlitePoolTest, ConnectionsRunInWalModeWithForeignKeys) {
  ScratchDir dir;
  const auto path = dir / "data.db";
  build_database(path, "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('x');");
  ASSERT_EQ(query_single_text(path, "PRAGMA journal_mode"), "delete");
  {
    auto pool = open_connection_pool(path);
    ASSERT_TRUE(pool) << pool.error().message();
    auto rows = query_rows(*pool, "PRAGMA foreign_keys", {});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->at(0).values.at(0), SqlValue(std::int64_t{1}));
    auto source = SqliteCatalogSource::open(std::move(*pool));
    ASSERT_TRUE(source) << source.error().message();
    EXPECT_EQ(source->list_tables(), std::vector<std::string>{"t"});
  }
  EXPECT_EQ(query_single_text(path, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(query_single_text(path, "SELECT v FROM t"), "x");
}

// A copy of a rollback-journal database taken in the middle of a write that had already changed
// the file: its journal is hot, and only a connection that may write can roll it back.
void copy_with_hot_journal(const std::filesystem::path& from, const std::filesystem::path& to) {
  build_database(from,
                 "CREATE TABLE t (v TEXT); WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1"
                 " FROM n WHERE i < 4999) INSERT INTO t SELECT printf('%0100d', i) FROM n;");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(from.c_str(), &db), SQLITE_OK);
  // A one-page cache spills the changed pages into the file before the commit.
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE t SET v = 'x' || v;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  std::filesystem::copy_file(from, to);
  std::filesystem::copy_file(from.native() + "-journal", to.native() + "-journal");
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

TEST(SqlitePoolTest, FailuresThatWaitingCannotCureAreReportedAtOnce) {
  ScratchDir dir;
  std::ofstream(dir / "notes.db") << std::string(4096, 'z');
  const std::string missing_dir = (dir / "missing-dir" / "x.db").native();
  const std::string bad_mode = "file:" + (dir / "x.db").native() + "?mode=bogus";
  ASSERT_EQ(mkfifo((dir / "pipe.db").c_str(), 0600), 0);
  copy_with_hot_journal(dir / "source.db", dir / "hot.db");
  const std::string hot_read_only = "file:" + (dir / "hot.db").native() + "?mode=ro";
  const struct {
    std::string path;
    std::string detail;  // after "cannot open SQLite database '{path}': "
  } cases[] = {
      {(dir / "notes.db").native(), "file is not a database"},
      {dir.path().native(), "unable to open database file: Is a directory (os error 21)"},
      {missing_dir, "unable to open database file: No such file or directory (os error 2)"},
      {bad_mode, "no such access mode: bogus"},
      {"/dev/null", "is a device, not a regular file"},
      {(dir / "pipe.db").native(), "disk I/O error: Illegal seek (os error 29)"},
      {hot_read_only,
       "attempt to write a readonly database (a hot journal left by an interrupted write must be "
       "rolled back, which needs write access)"},
  };
  for (const auto& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    auto pool = open_connection_pool(c.path);  // waits up to 30 s for what a wait may cure
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(pool) << c.path;
    EXPECT_EQ(pool.error().message(),
              "connection error: cannot open SQLite database '" + c.path + "': " + c.detail);
    EXPECT_LT(waited, 5s) << c.path;
  }
  // Refused before SQLite wrote anything beside the device.
  EXPECT_FALSE(std::filesystem::exists("/dev/null-journal"));
  EXPECT_FALSE(std::filesystem::exists("/dev/null-wal"));
  // A connection that may write rolls the hot journal back and reads the file.
  EXPECT_TRUE(catalog_bytes((dir / "hot.db").native()));
}

// A database file with two related tables, built the same way at each path given.
constexpr std::string_view SHOP_SCRIPT = R"(
  CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT, country TEXT);
  CREATE TABLE orders (id INTEGER PRIMARY KEY, customer_id INTEGER REFERENCES customers(id),
                       status TEXT);
  INSERT INTO customers VALUES (1, 'Acme Corporation', 'France'), (2, 'Globex Inc', 'Germany'),
                               (3, 'Initech', 'France');
  INSERT INTO orders VALUES (1, 1, 'shipped'), (2, 2, 'pending'), (3, 1, 'shipped'),
                            (4, 3, 'cancelled');
)";

// The shop database at `dir`/data.db.
std::filesystem::path shop_database(const ScratchDir& dir) {
  const auto path = dir / "data.db";
  build_database(path, SHOP_SCRIPT);
  return path;
}

// Another connection to a file, holding what `sql` began until it goes.
class HeldWriter {
 public:
  HeldWriter(const std::filesystem::path& path, const char* sql) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  ~HeldWriter() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  HeldWriter(const HeldWriter&) = delete;
  HeldWriter& operator=(const HeldWriter&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

TEST(SqlitePoolTest, FilesThatCannotBeSwitchedToWalAreReadAsTheyAre) {
  ScratchDir dir;
  build_database(dir / "copy.db", SHOP_SCRIPT);
  const auto expected = catalog_bytes((dir / "copy.db").native());
  ASSERT_TRUE(expected) << expected.error();
  const char* const pending_order = "INSERT INTO orders VALUES (5, 2, 'returned');";
  const struct {
    const char* name;
    const char* uri_query;     // the database opened as a URI with this query; none: the plain path
    std::string writer;        // what another connection holds while the catalog is built
    const char* journal_mode;  // the file's mode afterwards
  } cases[] = {
      {"read-only URI", "mode=ro", "", "delete"},
      {"immutable URI", "immutable=1", "", "delete"},
      {"writer holding BEGIN IMMEDIATE", nullptr, std::string("BEGIN IMMEDIATE;") + pending_order,
       "delete"},
      {"writer holding an exclusive lock on a WAL file", nullptr,
       std::string("PRAGMA journal_mode=WAL; BEGIN EXCLUSIVE;") + pending_order, "wal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir / (std::string(c.name) + ".db");
    build_database(path, SHOP_SCRIPT);
    {
      std::optional<HeldWriter> writer;
      if (!c.writer.empty()) writer.emplace(path, c.writer.c_str());
      const std::string target =
          c.uri_query ? "file:" + path.native() + "?" + c.uri_query : path.native();
      const auto start = std::chrono::steady_clock::now();
      const auto bytes = catalog_bytes(target);
      ASSERT_TRUE(bytes) << bytes.error();
      EXPECT_TRUE(*bytes == *expected);
      // Neither the busy timeout nor the pool's wait was spent.
      EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    }
    EXPECT_EQ(query_single_text(path, "PRAGMA journal_mode"), c.journal_mode);
    EXPECT_EQ(query_single_text(path, "SELECT count(*) FROM orders"), "4");
  }
}

// Runs `check` in a child process that file permissions bind: as root it first becomes nobody.
enum class ChildOutcome { Held, Failed, CannotDropRoot };
constexpr uid_t NOBODY = 65534;

ChildOutcome run_unprivileged(const std::function<bool()>& check) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
      _exit(2);
    }
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return ChildOutcome::Failed;
  if (WEXITSTATUS(status) == 2) return ChildOutcome::CannotDropRoot;
  return WEXITSTATUS(status) == 0 ? ChildOutcome::Held : ChildOutcome::Failed;
}

// A file or folder the user cannot write is read through read-only connections, except a file in
// WAL mode in such a folder: SQLite cannot create the -wal and -shm files it reads one through,
// and the build says so.
TEST(SqlitePoolTest, ReadOnlyFilesAndFoldersAreReadOrSayWhyNot) {
#if defined(__SANITIZE_THREAD__)
  // The child builds on a pool of its own after the parent's pool threads ran; ThreadSanitizer
  // mistakes the child's new threads for the parent's ("dup thread with used id").
  GTEST_SKIP() << "ThreadSanitizer cannot follow threads started in a forked child";
#endif
  ScratchDir dir;
  build_database(dir / "copy.db", SHOP_SCRIPT);
  const auto expected = catalog_bytes((dir / "copy.db").native());
  ASSERT_TRUE(expected) << expected.error();
  const uid_t user = geteuid() == 0 ? NOBODY : geteuid();
  namespace fs = std::filesystem;
  const fs::perms open_dir = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(dir.path(), open_dir);
  const struct {
    const char* name;
    fs::perms dir_mode;
    fs::perms file_mode;
    const char* journal_mode = "delete";
  } cases[] = {
      {"read-only-file", open_dir, fs::perms::owner_read | fs::perms::group_read},
      {"read-only-dir", open_dir & ~fs::perms::owner_write,
       fs::perms::owner_read | fs::perms::owner_write},
      {"wal-file-in-read-only-dir", open_dir & ~fs::perms::owner_write,
       fs::perms::owner_read | fs::perms::owner_write, "wal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto folder = dir / c.name;
    const auto path = folder / "shop.db";
    const bool wal = std::string_view(c.journal_mode) == "wal";
    fs::create_directory(folder);
    build_database(path, std::string(SHOP_SCRIPT) + "PRAGMA journal_mode=" + c.journal_mode + ";");
    ASSERT_EQ(chown(folder.c_str(), user, user) | chown(path.c_str(), user, user), 0);
    fs::permissions(path, c.file_mode);
    fs::permissions(folder, c.dir_mode);
    const ChildOutcome outcome = run_unprivileged([&] {
      const auto start = std::chrono::steady_clock::now();
      const auto bytes = catalog_bytes(path.native());
      const bool answered =
          wal ? !bytes && bytes.error() ==
                              "connection error: cannot open SQLite database '" + path.native() +
                                  "': attempt to write a readonly database (the database is in "
                                  "WAL mode, which SQLite reads through -wal and -shm files "
                                  "beside it; they cannot be created in its folder, and reading "
                                  "it needs write access to that folder)"
              : bytes && *bytes == *expected;
      return answered && std::chrono::steady_clock::now() - start < 5s;
    });
    fs::permissions(folder, open_dir);
    if (outcome == ChildOutcome::CannotDropRoot) GTEST_SKIP() << "cannot become an ordinary user";
    EXPECT_TRUE(outcome == ChildOutcome::Held) << "the build as an ordinary user did not answer";
    EXPECT_EQ(file_names(folder), std::set<std::string>{"shop.db"});
    EXPECT_EQ(query_single_text(path, "PRAGMA journal_mode"), c.journal_mode);
  }
}

TEST(SqlitePoolTest, ALockedFileIsWaitedFor) {
  ScratchDir dir;
  const auto path = shop_database(dir);
  SqlitePoolSettings settings = quick_settings();
  settings.busy_timeout = 50ms;
  {
    // In rollback-journal mode an exclusive lock keeps readers out too.
    HeldWriter writer(path, "BEGIN EXCLUSIVE; DELETE FROM orders;");
    auto pool = SqliteConnectionPool::open(path, settings);
    ASSERT_FALSE(pool);
    EXPECT_EQ(pool.error().message(),
              "connection error: timed out waiting for connection: database is locked");
  }
  settings.connection_timeout = 10s;
  std::optional<HeldWriter> writer(std::in_place, path, "BEGIN EXCLUSIVE; DELETE FROM orders;");
  std::thread release([&] {
    std::this_thread::sleep_for(300ms);
    writer.reset();
  });
  auto pool = SqliteConnectionPool::open(path, settings);
  release.join();
  ASSERT_TRUE(pool) << pool.error().message();
  auto rows = query_rows(*pool, "SELECT count(*) FROM orders", {});
  ASSERT_TRUE(rows) << rows.error().message();
  EXPECT_EQ(rows->at(0).values.at(0), SqlValue(std::int64_t{4}));
}

// SQLite's heap capped for the length of a scope: past the cap every allocation of SQLite fails.
class SqliteHeapCap {
 public:
  explicit SqliteHeapCap(sqlite3_int64 bytes) : saved_(sqlite3_hard_heap_limit64(bytes)) {}
  ~SqliteHeapCap() { sqlite3_hard_heap_limit64(saved_); }
  SqliteHeapCap(const SqliteHeapCap&) = delete;
  SqliteHeapCap& operator=(const SqliteHeapCap&) = delete;

 private:
  sqlite3_int64 saved_;
};

TEST(SqlitePoolTest, AConnectionWithoutMemoryFailsAtOnce) {
  ScratchDir dir;
  const auto path = dir / "data.db";
  build_database(path, SHOP_SCRIPT);
  const std::string out_of_memory =
      "cannot open SQLite database '" + path.native() + "': out of memory";
  SqlitePoolSettings settings;  // waits up to 30 s for what a wait may cure
  settings.max_size = 1;
  const auto start = std::chrono::steady_clock::now();
  {
    // The first connection, opened by the caller.
    SqliteHeapCap cap(1);
    auto pool = SqliteConnectionPool::open(path, settings);
    ASSERT_FALSE(pool);
    EXPECT_EQ(pool.error().kind(), CatalogError::Kind::OutOfMemory);
    EXPECT_EQ(pool.error().message(), out_of_memory);
  }
  auto pool = SqliteConnectionPool::open(path, settings);
  ASSERT_TRUE(pool) << pool.error().message();
  {
    // A connection opened by a maintenance thread, in place of one given back inside a
    // transaction, while a check-out waits for it.
    auto held = acquire_connection(*pool);
    ASSERT_TRUE(held);
    ASSERT_EQ(sqlite3_exec(held->handle(), "BEGIN; SELECT count(*) FROM orders;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    SqliteHeapCap cap(1);
    held = std::unexpected(CatalogError::query("given back"));
    auto waiting = acquire_connection(*pool);
    ASSERT_FALSE(waiting);
    EXPECT_EQ(waiting.error().kind(), CatalogError::Kind::OutOfMemory);
    EXPECT_EQ(waiting.error().message(), out_of_memory);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  // Each check-out tries a new opening: with memory back, the pool lends again (after at most one
  // more failure, from an opening still running under the cap).
  auto after = acquire_connection(*pool);
  if (!after) after = acquire_connection(*pool);
  EXPECT_TRUE(after) << after.error().message();
}

TEST(SqlitePoolTest, MaintenanceThreadsThatCannotStartFailAtOnce) {
  if (!core::testing::ADDRESS_SPACE_CAN_BE_LIMITED) GTEST_SKIP() << "sanitizer build";
  ScratchDir dir;
  const auto path = dir / "data.db";
  build_database(path, SHOP_SCRIPT);
  SqlitePoolSettings settings;
  settings.max_size = 1;
  settings.maintenance_threads = 1000;  // far more than the margin leaves room for
  EXPECT_TRUE(core::testing::holds_within_address_space_margin(64 << 20, [&] {
    auto pool = SqliteConnectionPool::open(path, settings);
    return !pool && pool.error().kind() == CatalogError::Kind::OutOfMemory &&
           pool.error().message() ==
               "cannot open SQLite database '" + path.native() +
                   "': no thread can be started to open its connections (out of memory or threads)";
  }));
}

// Requests the stop from another thread a moment later, while the test waits in a call.
std::jthread request_stop_soon(const std::stop_source& stop) {
  return std::jthread([stop]() mutable {
    std::this_thread::sleep_for(200ms);
    stop.request_stop();
  });
}

// Each wait would outlast the test's time many times over unless the stop ended it: a timeout
// would give a Connection or Query error, not Stopped.
TEST(SqlitePoolTest, AStopEndsTheWaitForALockedFile) {
  const struct {
    const char* name;
    const char* writer;
  } cases[] = {
      {"rollback journal", "BEGIN EXCLUSIVE; DELETE FROM orders;"},
      {"WAL in exclusive locking mode",
       "PRAGMA journal_mode=WAL; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
       "DELETE FROM orders;"},
  };
  SqlitePoolSettings settings = quick_settings();
  settings.busy_timeout = 60s;
  settings.connection_timeout = 60s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const auto path = shop_database(dir);
    {
      // Locked before the pool opens: its first connection waits, then the pool for the others.
      HeldWriter writer(path, c.writer);
      std::stop_source stop;
      const std::jthread requester = request_stop_soon(stop);
      auto pool = SqliteConnectionPool::open(path, settings, stop.get_token());
      ASSERT_FALSE(pool);
      EXPECT_EQ(pool.error(), CatalogError::stopped());
    }
    {
      HeldWriter writer(path, c.writer);
      std::stop_source stop;
      const std::jthread requester = request_stop_soon(stop);
      EXPECT_EQ(build_catalog_from_sqlite(path.native(), "", {}, stop.get_token()).error(),
                CatalogError::stopped());
    }
  }
}

TEST(SqlitePoolTest, AStopEndsTheReadTransactionsWaitForALock) {
  ScratchDir dir;
  const auto path = shop_database(dir);
  SqlitePoolSettings settings = quick_settings();
  settings.busy_timeout = 60s;
  // Read-only, the pool leaves the file in rollback-journal mode, where a writer's exclusive lock
  // keeps readers out; it is taken once the pool is open, so the read transaction's first read
  // waits.
  std::stop_source stop;
  auto pool =
      SqliteConnectionPool::open("file:" + path.native() + "?mode=ro", settings, stop.get_token());
  ASSERT_TRUE(pool) << pool.error().message();
  HeldWriter writer(path, "BEGIN EXCLUSIVE; DELETE FROM orders;");
  const std::jthread requester = request_stop_soon(stop);
  auto source = SqliteCatalogSource::open(*pool);
  ASSERT_FALSE(source);
  EXPECT_EQ(source.error(), CatalogError::stopped());
  EXPECT_EQ(acquire_connection(*pool).error(), CatalogError::stopped());
}

TEST(SqlitePoolTest, AStopInterruptsARunningStatement) {
  ScratchDir dir;
  std::stop_source stop;
  auto pool = SqliteConnectionPool::open(dir / "data.db", quick_settings(1), stop.get_token());
  ASSERT_TRUE(pool) << pool.error().message();
  const std::jthread requester = request_stop_soon(stop);
  // Minutes of counting, were it not interrupted.
  auto rows = query_rows(*pool,
                         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < 5000000000) SELECT count(*) FROM n",
                         {});
  ASSERT_FALSE(rows);
  EXPECT_EQ(rows.error(), CatalogError::query("interrupted"));
}

TEST(SqlitePoolTest, PathWithNulByteIsRefusedBeforeSqliteSeesIt) {
  ScratchDir dir;
  const std::string raw = (dir / "a.db").native() + std::string("\0b", 2);
  const auto start = std::chrono::steady_clock::now();
  auto pool = open_connection_pool(std::filesystem::path(raw));
  ASSERT_FALSE(pool);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(pool.error().message(), "connection error: file name contained an unexpected NUL byte");
  EXPECT_TRUE(file_names(dir.path()).empty());
}

TEST(SqlitePoolTest, PathThatIsNotUtf8OpensThatVeryFile) {
  ScratchDir dir;
  const auto path = dir / "caf\xE9.db";  // Latin-1 bytes, not UTF-8
  build_database(path, "CREATE TABLE t (v TEXT);");
  {
    auto pool = open_connection_pool(path);
    ASSERT_TRUE(pool) << pool.error().message();
    EXPECT_EQ((*pool)->display_path(), (dir / "caf\xEF\xBF\xBD.db").native());
    auto source = SqliteCatalogSource::open(std::move(*pool));
    ASSERT_TRUE(source) << source.error().message();
    EXPECT_EQ(source->list_tables(), std::vector<std::string>{"t"});
  }
  // No file under the lossy name was created beside it.
  EXPECT_EQ(file_names(dir.path()), std::set<std::string>{"caf\xE9.db"});
}

TEST(SqlitePoolTest, DroppingPoolsLeavesNoThreadOrFileHandle) {
  ScratchDir dir;
  const auto path = dir / "data.db";
  build_database(path, "CREATE TABLE t (v TEXT);");
  { ASSERT_TRUE(open_connection_pool(path)); }
  const std::size_t threads = entry_count("/proc/self/task");
  const std::size_t files = entry_count("/proc/self/fd");
  for (int i = 0; i < 20; ++i) {
    auto pool = open_connection_pool(path);
    ASSERT_TRUE(pool) << pool.error().message();
    EXPECT_EQ(entry_count("/proc/self/task"), threads + 3);
    auto source = SqliteCatalogSource::open(std::move(*pool));
    ASSERT_TRUE(source && source->list_tables());
  }
  EXPECT_EQ(entry_count("/proc/self/task"), threads);
  EXPECT_EQ(entry_count("/proc/self/fd"), files);
}

TEST(SqlitePoolTest, LendsTheMostRecentlyReturnedConnection) {
  ScratchDir dir;
  auto pool = SqliteConnectionPool::open(dir / "data.db", quick_settings(3));
  ASSERT_TRUE(pool) << pool.error().message();
  auto give_back = [](PooledConnection connection) { (void)connection; };
  auto a = acquire_connection(*pool);
  auto b = acquire_connection(*pool);
  ASSERT_TRUE(a && b);
  sqlite3* const first = a->handle();
  sqlite3* const second = b->handle();
  EXPECT_NE(first, second);
  give_back(std::move(*a));
  auto c = acquire_connection(*pool);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->handle(), first);
  give_back(std::move(*c));
  give_back(std::move(*b));
  auto d = acquire_connection(*pool);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->handle(), second);
}

TEST(SqlitePoolTest, AConnectionGivenBackInsideATransactionIsReplaced) {
  ScratchDir dir;
  auto pool = SqliteConnectionPool::open(dir / "data.db", quick_settings(1));
  ASSERT_TRUE(pool) << pool.error().message();
  {
    auto connection = acquire_connection(*pool);
    ASSERT_TRUE(connection);
    ASSERT_EQ(sqlite3_exec(connection->handle(), "BEGIN; SELECT count(*) FROM sqlite_master;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  // The next caller gets a new connection outside any transaction, not the old snapshot.
  auto next = acquire_connection(*pool);
  ASSERT_TRUE(next) << next.error().message();
  EXPECT_NE(sqlite3_get_autocommit(next->handle()), 0);
}

TEST(SqlitePoolTest, CheckoutTimesOutWhileEveryConnectionIsLent) {
  ScratchDir dir;
  auto pool = SqliteConnectionPool::open(dir / "data.db", quick_settings(1));
  ASSERT_TRUE(pool) << pool.error().message();
  {
    auto held = acquire_connection(*pool);
    ASSERT_TRUE(held);
    auto waiting = acquire_connection(*pool);
    ASSERT_FALSE(waiting);
    EXPECT_EQ(waiting.error().message(), "connection error: timed out waiting for connection");
  }
  EXPECT_TRUE(acquire_connection(*pool));
}

TEST(SqlitePoolTest, MaintenanceReplacesExpiredConnections) {
  ScratchDir dir;
  SqlitePoolSettings settings = quick_settings(2);
  settings.max_lifetime = 0ms;
  settings.maintenance_interval = 20ms;
  auto pool = SqliteConnectionPool::open(dir / "data.db", settings);
  ASSERT_TRUE(pool) << pool.error().message();
  std::this_thread::sleep_for(200ms);
  for (int i = 0; i < 5; ++i) {
    auto rows = query_rows(*pool, "SELECT 1", {});
    ASSERT_TRUE(rows) << rows.error().message();
  }
}

// --- cm_soundex ---

struct SoundexCall {
  int result_code = SQLITE_OK;
  int extended_code = SQLITE_OK;
  std::string text;  // the result, or the error message
  bool is_null = false;
};

// Calls cm_soundex on one pooled connection with an SQL literal as its argument.
class SoundexSqlFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pool = SqliteConnectionPool::open(dir_ / "data.db", quick_settings(1));
    ASSERT_TRUE(pool) << pool.error().message();
    pool_ = std::move(*pool);
  }

  SoundexCall call(const std::string& argument_sql) {
    auto connection = acquire_connection(pool_);
    EXPECT_TRUE(connection);
    if (!connection) return {};
    sqlite3* db = connection->handle();
    const std::string sql = "SELECT cm_soundex(" + argument_sql + ")";
    sqlite3_stmt* raw = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr), SQLITE_OK);
    SqliteStatementHandle statement(raw);
    SoundexCall result;
    result.result_code = sqlite3_step(raw);
    if (result.result_code == SQLITE_ROW) {
      result.is_null = sqlite3_column_type(raw, 0) == SQLITE_NULL;
      if (const auto* text = sqlite3_column_text(raw, 0)) {
        result.text = reinterpret_cast<const char*>(text);
      }
    } else {
      result.extended_code = sqlite3_extended_errcode(db);
      result.text = sqlite3_errmsg(db);
    }
    return result;
  }

  ScratchDir dir_;
  std::shared_ptr<SqliteConnectionPool> pool_;
};

TEST_F(SoundexSqlFunctionTest, TextGivesTheSoundexCode) {
  const struct {
    const char* literal;
    std::string_view text;
  } cases[] = {
      {"'Robert'", "Robert"},
      {"'Tymczak'", "Tymczak"},
      {"'  Ashcraft '", "  Ashcraft "},
      {"'Müller'", "Müller"},
      {"'1234'", "1234"},
      {"''", ""},
      {"'O''Brien'", "O'Brien"},
      {"'a'", "a"},
  };
  for (const auto& c : cases) {
    const SoundexCall result = call(c.literal);
    ASSERT_EQ(result.result_code, SQLITE_ROW) << c.literal << ": " << result.text;
    EXPECT_FALSE(result.is_null);
    EXPECT_EQ(result.text, core::soundex_code(c.text)) << c.literal;
  }
  EXPECT_EQ(call("'Robert'").text, "R163");
  EXPECT_EQ(call("'1234'").text, "");
}

TEST_F(SoundexSqlFunctionTest, NonTextArgumentsFailTheStatement) {
  const struct {
    const char* literal;
    const char* type;  // named in the message
  } cases[] = {
      {"NULL", "NULL"},
      {"42", "INTEGER"},
      {"4.5", "REAL"},
      {"x'0102'", "BLOB"},
      {"CAST(x'ff' AS TEXT)", "UTF-8"},
  };
  for (const auto& c : cases) {
    const SoundexCall result = call(c.literal);
    EXPECT_EQ(result.result_code, SQLITE_CONSTRAINT) << c.literal;
    EXPECT_EQ(result.extended_code, SQLITE_CONSTRAINT_FUNCTION) << c.literal;
    EXPECT_NE(result.text.find("cm_soundex"), std::string::npos) << result.text;
    EXPECT_NE(result.text.find(c.type), std::string::npos) << result.text;
  }

  // Through the pool's query routine the failure is the statement's Query error.
  const SqlValue argument[] = {SqlNull{}};
  auto rows = query_rows(pool_, "SELECT cm_soundex(?)", argument);
  ASSERT_FALSE(rows);
  EXPECT_EQ(rows.error().kind(), CatalogError::Kind::Query);
}

}  // namespace
}  // namespace korrimel::catalog
