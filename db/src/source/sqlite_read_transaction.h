// SqliteReadTransaction: one pooled connection held inside one read transaction, so that every
// statement run on it reads the same committed version of the database while writers go on
// committing. In WAL mode the first read takes a snapshot that later commits do not change; in
// rollback-journal mode it takes a shared lock, which keeps writers from committing until the
// transaction ends. The transaction is rolled back (nothing was written) when the object goes,
// and only then does the connection return to the pool. One thread at a time uses it.
#pragma once

#include <memory>

#include "korrimel/catalog/error.h"
#include "source/sqlite_pool.h"

namespace korrimel::catalog {

class SqliteReadTransaction {
 public:
  // Takes one connection of `pool`, begins a deferred transaction and reads the schema table,
  // which starts the read; a writer's lock met there is waited for up to the busy timeout.
  // Pool failures are Connection errors, SQLite's failures Query errors, and a wait ended by the
  // pool's stop a Stopped error.
  static CatalogResult<SqliteReadTransaction> begin(
      const std::shared_ptr<SqliteConnectionPool>& pool);

  SqliteReadTransaction(SqliteReadTransaction&&) noexcept = default;
  SqliteReadTransaction& operator=(SqliteReadTransaction&& other) noexcept;
  SqliteReadTransaction(const SqliteReadTransaction&) = delete;
  SqliteReadTransaction& operator=(const SqliteReadTransaction&) = delete;
  ~SqliteReadTransaction();

  sqlite3* handle() const { return connection_.handle(); }

 private:
  explicit SqliteReadTransaction(PooledConnection connection)
      : connection_(std::move(connection)) {}
  void end() noexcept;

  PooledConnection connection_;
};

}  // namespace korrimel::catalog
