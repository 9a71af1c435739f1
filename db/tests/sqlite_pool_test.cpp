#include "korrimel/catalog/source/sqlite_pool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "korrimel/catalog/source/sqlite_source.h"
#include "korrimel/core/phonetic/soundex.h"
#include "sqlite_fixture.h"

namespace korrimel::catalog {
namespace {

using namespace std::chrono_literals;
using testing::build_database;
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
  EXPECT_EQ(kSqlitePoolOpenFlags, 0x8046);
}

TEST(SqlitePoolTest, MissingFileOpensFullPoolOnANewEmptyDatabase) {
  ScratchDir dir;
  const auto path = dir / "new.db";
  auto pool = open_connection_pool(path);
  ASSERT_TRUE(pool) << pool.error().message();
  EXPECT_EQ((*pool)->open_connection_count(), (*pool)->settings().max_size);
  EXPECT_TRUE(std::filesystem::exists(path));
  SqliteCatalogSource source(*pool);
  EXPECT_EQ(source.list_tables(), std::vector<std::string>{});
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
    SqliteCatalogSource source(std::move(*pool));
    EXPECT_EQ(source.list_tables(), std::vector<std::string>{"t"});
  }
  EXPECT_EQ(query_single_text(path, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(query_single_text(path, "SELECT v FROM t"), "x");
}

TEST(SqlitePoolTest, FileThatIsNotADatabaseTimesOutWithSqlitesMessage) {
  ScratchDir dir;
  const auto path = dir / "notes.db";
  std::ofstream(path) << std::string(4096, 'z');
  const auto start = std::chrono::steady_clock::now();
  auto pool = open_connection_pool(path);
  const auto waited = std::chrono::steady_clock::now() - start;
  ASSERT_FALSE(pool);
  EXPECT_EQ(pool.error().message(),
            "connection error: timed out waiting for connection: file is not a database");
  EXPECT_GE(waited, 29s);
  EXPECT_LT(waited, 40s);
}

TEST(SqlitePoolTest, UnopenableFileNamesThePathInTheTimeoutText) {
  ScratchDir dir;
  const auto path = dir / "missing-dir" / "x.db";
  auto pool = SqliteConnectionPool::open(path, quick_settings());
  ASSERT_FALSE(pool);
  EXPECT_EQ(pool.error().kind(), CatalogError::Kind::Connection);
  EXPECT_EQ(pool.error().detail(),
            "timed out waiting for connection: unable to open database file: " + path.native());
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
    SqliteCatalogSource source(std::move(*pool));
    EXPECT_EQ(source.list_tables(), std::vector<std::string>{"t"});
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
    SqliteCatalogSource source(std::move(*pool));
    ASSERT_TRUE(source.list_tables());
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
