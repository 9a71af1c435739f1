// Helpers of the SQLite tests: a scratch directory and database files built with the plain
// SQLite API, independent of the code under test, and a source opened as a build opens one.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/builders/catalog_builders.h"
#include "korrimel/catalog/error.h"
#include "korrimel/catalog/snapshot/catalog_snapshot.h"
#include "source/sqlite_source.h"

namespace korrimel::catalog::testing {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korrimel-sqlite-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Runs `script` on the database at `path` (created when missing) in rollback-journal mode.
inline void build_database(const std::filesystem::path& path, std::string_view script) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const std::string text(script);
  const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// The first column of the first row of `sql` as text, read with a fresh connection.
inline std::string query_single_text(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      if (const auto* text = sqlite3_column_text(statement, 0)) {
        out = reinterpret_cast<const char*>(text);
      }
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return out;
}

// The value of a result, or a test failure carrying the error's text and a default value.
template <typename T>
T ok(CatalogResult<T> result) {
  if (!result) {
    ADD_FAILURE() << result.error().message();
    return T{};
  }
  return std::move(*result);
}

// The catalog snapshot a build over `path` gives, or the build's error.
inline std::expected<std::vector<std::uint8_t>, std::string> catalog_bytes(
    const std::string& path) {
  auto built = build_catalog_from_sqlite(path, path, CatalogBuildConfig{});
  if (!built) return std::unexpected(built.error().message());
  auto bytes = encode_catalog_snapshot(built->stored());
  if (!bytes) return std::unexpected(bytes.error().message());
  return std::move(*bytes);
}

// A source over `path` on a pool with the catalog settings, or a test failure and nullopt.
inline std::optional<SqliteCatalogSource> open_sqlite_source(const std::filesystem::path& path) {
  auto pool = open_connection_pool(path);
  if (!pool) {
    ADD_FAILURE() << pool.error().message();
    return std::nullopt;
  }
  auto source = SqliteCatalogSource::open(std::move(*pool));
  if (!source) {
    ADD_FAILURE() << source.error().message();
    return std::nullopt;
  }
  return std::move(*source);
}

}  // namespace korrimel::catalog::testing
