#include "source/sqlite_read_transaction.h"

#include <string>

namespace korrimel::catalog {
namespace {

// Runs `sql`, reading nothing back; SQLite's message on failure.
std::expected<void, std::string> execute(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return {};
  std::string text = error ? error : sqlite3_errmsg(db);
  sqlite3_free(error);
  return std::unexpected(std::move(text));
}

}  // namespace

CatalogResult<SqliteReadTransaction> SqliteReadTransaction::begin(
    const std::shared_ptr<SqliteConnectionPool>& pool) {
  auto connection = acquire_connection(pool);
  if (!connection) return std::unexpected(std::move(connection.error()));
  SqliteReadTransaction transaction(std::move(*connection));
  // BEGIN DEFERRED takes no lock; the read after it does, and holds it until the end.
  for (const char* sql : {"BEGIN DEFERRED", "SELECT count(*) FROM sqlite_master"}) {
    if (auto done = execute(transaction.handle(), sql); !done) {
      if (pool->stop_requested()) return std::unexpected(CatalogError::stopped());
      return std::unexpected(CatalogError::query(std::move(done.error())));
    }
  }
  return transaction;
}

SqliteReadTransaction& SqliteReadTransaction::operator=(SqliteReadTransaction&& other) noexcept {
  if (this != &other) {
    end();
    connection_ = std::move(other.connection_);
  }
  return *this;
}

SqliteReadTransaction::~SqliteReadTransaction() { end(); }

void SqliteReadTransaction::end() noexcept {
  sqlite3* db = connection_.handle();
  // A moved-from object holds no connection; a failed BEGIN left none open.
  if (db != nullptr && sqlite3_get_autocommit(db) == 0) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

}  // namespace korrimel::catalog
