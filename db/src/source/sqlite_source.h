// SqliteCatalogSource: the CatalogSource over an SQLite database file, read through a connection
// pool that it shares ownership of. Every operation runs on the one pooled connection of the
// source's read transaction, so a whole build reads one committed version of the database
// however writers change it meanwhile; one thread at a time uses a source.
// Table and column names come from a file that may be hostile: every identifier enters SQL only
// through quote_identifier and every value is a bound parameter; no SQL here writes anything.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "korrimel/catalog/error.h"
#include "source/catalog_source.h"
#include "source/sqlite_pool.h"
#include "source/sqlite_read_transaction.h"

namespace korrimel::catalog {

struct SqlNull {
  friend bool operator==(SqlNull, SqlNull) = default;
};
using SqlBlob = std::vector<std::uint8_t>;
// One owned SQLite value; the alternatives follow SQLite's storage classes: NULL, INTEGER,
// FLOAT, TEXT (valid UTF-8), BLOB.
using SqlValue = std::variant<SqlNull, std::int64_t, double, std::string, SqlBlob>;

// One result row; every row carries its own copy of the result column names.
struct SqlRow {
  std::vector<std::string> columns;
  std::vector<SqlValue> values;

  friend bool operator==(const SqlRow&, const SqlRow&) = default;
};

// `name` with every backtick doubled, enclosed in backticks.
std::string quote_identifier(std::string_view name);

// Runs one statement on one pooled connection with `parameters` bound in order, and returns its
// rows in step order. Pool failures stay Connection errors; everything after is a Query error
// with SQLite's message (or "invalid UTF-8" for a text cell that is not).
CatalogResult<std::vector<SqlRow>> query_rows(const std::shared_ptr<SqliteConnectionPool>& pool,
                                              std::string_view sql,
                                              std::span<const SqlValue> parameters);

// The value of the first column named exactly `name`, or nullptr.
const SqlValue* sql_row_value(const SqlRow& row, std::string_view name);

// A count limit as SQLite takes it: clamped to the largest signed 64-bit value, so a huge limit
// means no limit rather than wrapping to a negative or zero LIMIT.
std::int64_t sql_limit(std::size_t limit);

class SqliteCatalogSource final : public CatalogSource {
 public:
  // Begins the read transaction (SqliteReadTransaction::begin) that the source holds, and its
  // connection with it, until it is destroyed.
  static CatalogResult<SqliteCatalogSource> open(std::shared_ptr<SqliteConnectionPool> pool);

  const std::shared_ptr<SqliteConnectionPool>& pool() const { return pool_; }

  // User tables in byte order of name; names beginning with sqlite_ or _korrimel_ (ASCII case
  // ignored) are left out, as are views, indexes and triggers.
  CatalogResult<std::vector<std::string>> list_tables() const override;
  // A table that does not exist gives the argument and no columns.
  CatalogResult<TableColumns> table_columns(std::string_view table) const override;
  CatalogResult<bool> has_column(std::string_view table, std::string_view column) const override;
  CatalogResult<std::vector<std::string>> primary_key_columns(
      std::string_view table) const override;
  CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view table) const override;
  CatalogResult<std::vector<std::string>> sample_values(std::string_view table,
                                                        std::string_view column,
                                                        std::size_t limit) const override;
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view table,
                                                      std::string_view column,
                                                      std::size_t limit) const override;
  CatalogResult<std::optional<std::uint64_t>> distinct_count(
      std::string_view table, std::string_view column) const override;
  // None when the table has no rows (SQLite's sums over no rows are NULL).
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view table,
                                                         std::string_view column) const override;
  CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view table,
                                                         std::string_view value_column,
                                                         std::string_view alias_column,
                                                         std::size_t limit) const override;

 private:
  SqliteCatalogSource(std::shared_ptr<SqliteConnectionPool> pool, SqliteReadTransaction transaction)
      : pool_(std::move(pool)), transaction_(std::move(transaction)) {}

  std::shared_ptr<SqliteConnectionPool> pool_;
  SqliteReadTransaction transaction_;
};

}  // namespace korrimel::catalog
