#include "source/sqlite_read_transaction.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "sqlite_fixture.h"

namespace korrimel::catalog {
namespace {

using testing::build_database;
using testing::catalog_bytes;
using testing::ScratchDir;

// Two versions of one table that differ in row count and in every value.
constexpr std::string_view PLACES_TABLE = "CREATE TABLE places (city TEXT, country TEXT);";
constexpr const char* VERSION_A =
    "DELETE FROM places; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n"
    " WHERE i < 3999) INSERT INTO places SELECT 'Alder ' || (i % 40), 'North ' || (i % 8) FROM n;";
constexpr const char* VERSION_B =
    "DELETE FROM places; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n"
    " WHERE i < 1499) INSERT INTO places SELECT 'Birch ' || (i % 15), 'South ' || (i % 5) FROM n;";

// How the file is kept and how a build reaches it.
struct Access {
  const char* name;
  const char* journal_mode;  // of the file and of the writer's connection
  bool read_only_uri;        // the build opens "file:{path}?mode=ro" (read-only connections)
};
constexpr Access ACCESSES[] = {
    {"WAL file", "WAL", false},
    {"WAL file through a read-only URI", "WAL", true},
    {"rollback-journal file through a read-only URI", "DELETE", true},
};

std::string build_target(const std::filesystem::path& path, const Access& access) {
  return access.read_only_uri ? "file:" + path.native() + "?mode=ro" : path.native();
}

// A database holding VERSION_A in the access's journal mode.
void build_places(const std::filesystem::path& path, const Access& access) {
  build_database(path, std::string("PRAGMA journal_mode=") + access.journal_mode + ";" +
                           std::string(PLACES_TABLE) + VERSION_A);
}

// Another connection that writes one version in a transaction of its own.
class Writer {
 public:
  Writer(const std::filesystem::path& path, int busy_timeout_ms) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    sqlite3_busy_timeout(db_, busy_timeout_ms);
  }
  ~Writer() { sqlite3_close(db_); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // SQLite's result of committing `version`; a failed commit is rolled back.
  int write(const char* version) {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, version, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
  }

 private:
  sqlite3* db_ = nullptr;
};

std::uint64_t city_rows(const SqliteCatalogSource& source) {
  auto counts = source.field_counts("places", "city");
  if (!counts || !*counts) return 0;
  return (*counts)->row_count;
}

TEST(SqliteReadTransactionTest, ASourceReadsTheVersionItStartedOn) {
  for (const Access& access : ACCESSES) {
    SCOPED_TRACE(access.name);
    ScratchDir dir;
    const auto path = dir / "places.db";
    build_places(path, access);
    Writer writer(path, 0);
    {
      auto source = testing::open_sqlite_source(build_target(path, access));
      ASSERT_TRUE(source);
      ASSERT_EQ(city_rows(*source), 4000u);
      // In WAL mode the writer commits beside the snapshot; in rollback-journal mode the
      // source's shared lock keeps it from committing until the source goes.
      const bool wal = std::string_view(access.journal_mode) == "WAL";
      EXPECT_EQ(writer.write(VERSION_B), wal ? SQLITE_OK : SQLITE_BUSY);
      EXPECT_EQ(city_rows(*source), 4000u);
      auto values = source->value_counts("places", "city", 100);
      ASSERT_TRUE(values);
      EXPECT_EQ(values->size(), 40u);
    }
    ASSERT_EQ(writer.write(VERSION_B), SQLITE_OK);
    auto source = testing::open_sqlite_source(build_target(path, access));
    ASSERT_TRUE(source);
    EXPECT_EQ(city_rows(*source), 1500u);
  }
}

TEST(SqliteReadTransactionTest, StartingWaitsForAWriterHoldingTheFile) {
  // In rollback-journal mode a writer's exclusive lock keeps readers out until it goes.
  const Access& access = ACCESSES[2];
  ScratchDir dir;
  const auto path = dir / "places.db";
  build_places(path, access);
  auto pool = open_connection_pool(build_target(path, access));
  ASSERT_TRUE(pool) << pool.error().message();
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; DELETE FROM places;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
  });
  auto source = SqliteCatalogSource::open(*pool);
  release.join();
  sqlite3_close(writer);
  ASSERT_TRUE(source) << source.error().message();
  EXPECT_EQ(city_rows(*source), 4000u);
}

TEST(SqliteReadTransactionTest, BuildsBesideASwappingWriterEachGiveTheCatalogOfOneVersion) {
  for (const Access& access : ACCESSES) {
    SCOPED_TRACE(access.name);
    ScratchDir dir;
    build_database(dir / "a.db", std::string(PLACES_TABLE) + VERSION_A);
    build_database(dir / "b.db", std::string(PLACES_TABLE) + VERSION_B);
    const auto version_a = catalog_bytes((dir / "a.db").native());
    const auto version_b = catalog_bytes((dir / "b.db").native());
    ASSERT_TRUE(version_a && version_b);
    ASSERT_NE(*version_a, *version_b);

    const auto path = dir / "places.db";
    build_places(path, access);
    std::atomic<bool> stop = false;
    std::atomic<int> commits = 0;
    std::thread swapping([&] {
      Writer writer(path, 10000);
      for (int turn = 1; !stop; ++turn) {
        ASSERT_EQ(writer.write(turn % 2 == 1 ? VERSION_B : VERSION_A), SQLITE_OK);
        ++commits;
        // A pause lets readers in between, as a writer that does other work.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
    int builds = 0;
    // Builds until the writer has committed a few times while they ran.
    for (; builds < 6 || (commits < 4 && builds < 40); ++builds) {
      const auto bytes = catalog_bytes(build_target(path, access));
      ASSERT_TRUE(bytes) << bytes.error();
      EXPECT_TRUE(*bytes == *version_a || *bytes == *version_b) << "build " << builds;
    }
    stop = true;
    swapping.join();
    EXPECT_GE(commits, 4) << "the writer hardly ran beside the builds";
  }
}

}  // namespace
}  // namespace korrimel::catalog
