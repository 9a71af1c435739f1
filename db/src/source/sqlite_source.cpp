#include "source/sqlite_source.h"

#include <algorithm>
#include <climits>
#include <expected>
#include <limits>
#include <optional>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// Result column aliases of the profiling queries: each member reads its values back by the same
// constant it wrote into the SQL, so the alias text and the lookup cannot drift apart.
constexpr std::string_view ROW_COUNT_ALIAS = "_korrimel_row_count";
constexpr std::string_view NULL_COUNT_ALIAS = "_korrimel_null_count";
constexpr std::string_view EMPTY_COUNT_ALIAS = "_korrimel_empty_count";
constexpr std::string_view NON_EMPTY_COUNT_ALIAS = "_korrimel_non_empty_count";
constexpr std::string_view VALUE_ALIAS = "_korrimel_value";
constexpr std::string_view COUNT_ALIAS = "_korrimel_count";
constexpr std::string_view ALIAS_ALIAS = "_korrimel_alias";
constexpr std::string_view DISTINCT_COUNT_ALIAS = "_korrimel_distinct_count";

// Result column indexes of PRAGMA table_info and PRAGMA foreign_key_list.
constexpr std::size_t INFO_NAME = 1, INFO_TYPE = 2, INFO_NOT_NULL = 3, INFO_DEFAULT = 4,
                      INFO_PRIMARY_KEY = 5;
constexpr std::size_t KEY_SEQ = 1, KEY_TABLE = 2, KEY_FROM = 3, KEY_TO = 4;

// Statement failures carry the failing step's text; callers choose the error kind.
template <typename T>
using StatementResult = std::expected<T, std::string>;

// Gathers the call operators of several lambdas into one overload set, so std::visit below picks
// one lambda per SqlValue alternative.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};

// Indexes NAMES by the variant's active alternative, so the array must follow SqlValue's order of
// alternatives: index 3 is std::string and prints as "TEXT".
const char* storage_class_name(const SqlValue& value) {
  constexpr const char* NAMES[] = {"NULL", "INTEGER", "REAL", "TEXT", "BLOB"};
  return NAMES[value.index()];
}

// Every value the profiling queries read, compare, trim, group or count is the cell's text form.
std::string text_expression(std::string_view column) {
  // A column named a`b gives CAST(`a``b` AS TEXT).
  return "CAST(" + quote_identifier(column) + " AS TEXT)";
}

// The cell's kind test shared by the profiling queries: present and not a blob.
std::string present_not_blob(const std::string& quoted_column) {
  return quoted_column + " IS NOT NULL AND typeof(" + quoted_column + ") != 'blob'";
}

// Binds `parameters` to ?1, ?2, and so on, in span order. A statement with one placeholder and two
// values fails on the count, before any bind is attempted.
StatementResult<void> bind_parameters(sqlite3* db, sqlite3_stmt* statement,
                                      std::span<const SqlValue> parameters) {
  const int wanted = sqlite3_bind_parameter_count(statement);
  if (static_cast<std::size_t>(wanted) != parameters.size()) {
    return std::unexpected("wrong number of parameters: the statement takes " +
                           std::to_string(wanted) + ", " + std::to_string(parameters.size()) +
                           " given");
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // SQLite numbers parameters from 1, so parameters[0] goes to ?1.
    const int index = static_cast<int>(i) + 1;
    const int rc = std::visit(
        Overloaded{
            [&](SqlNull) { return sqlite3_bind_null(statement, index); },
            [&](std::int64_t v) { return sqlite3_bind_int64(statement, index, v); },
            [&](double v) { return sqlite3_bind_double(statement, index, v); },
            [&](const std::string& v) {
              // SQLITE_TRANSIENT makes SQLite copy the bytes at bind time, so the statement does
              // not depend on the caller's strings afterwards.
              return sqlite3_bind_text64(statement, index, v.data(), v.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            },
            [&](const SqlBlob& v) {
              // A null pointer would bind NULL, so an empty blob is bound as a zero-length one.
              if (v.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
              return sqlite3_bind_blob64(statement, index, v.data(), v.size(), SQLITE_TRANSIENT);
            },
        },
        parameters[i]);
    // The first failing bind stops the loop, and SQLite's message for it is read from the
    // connection.
    if (rc != SQLITE_OK) return std::unexpected(std::string(sqlite3_errmsg(db)));
  }
  return {};
}

// Copies the cell of the current step into an owned value, chosen by the storage class SQLite
// reports for that cell in this row.
StatementResult<SqlValue> read_cell(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
      return SqlValue(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
      return SqlValue(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
      const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, index));
      // A null text pointer is read as empty text rather than dereferenced.
      std::string text(bytes ? bytes : "", bytes ? size : 0);
      // Text that is not valid UTF-8 fails the whole statement instead of being kept, so every
      // string in a returned SqlValue is valid UTF-8.
      if (!core::is_valid_utf8(text)) return std::unexpected(std::string("invalid UTF-8"));
      return SqlValue(std::move(text));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, index));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, index));
      // A zero-length blob can come back as a null pointer, and it becomes an empty SqlBlob.
      return bytes ? SqlValue(SqlBlob(bytes, bytes + size)) : SqlValue(SqlBlob{});
    }
    // SQLITE_NULL and any other type code become SqlNull.
    default:
      return SqlValue(SqlNull{});
  }
}

// SQLite's failure of the last call on `db`: its extended result code and message.
SqliteFailure failure_of(sqlite3* db) {
  return SqliteFailure{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
}

// A result code that says the database file itself cannot be read, whatever column a query
// reads: a damaged file, a file that is not a database, a failed read.
bool leaves_file_unreadable(int code) {
  // Extended codes carry the primary code in their low 8 bits. SQLITE_IOERR_READ, for instance,
  // masks to SQLITE_IOERR, so every I/O error variant counts.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_IOERR;
}

// Prepares `sql` once, binds `parameters` and steps to the end. Only the first statement of
// `sql` is compiled, so nothing after it can run. A failure of this code's own checks carries
// SQLITE_ERROR.
std::expected<std::vector<SqlRow>, SqliteFailure> run_statement(
    sqlite3* db, std::string_view sql, std::span<const SqlValue> parameters) {
  // sqlite3_prepare_v2 takes the length as an int, so longer text is refused with SQLITE_TOOBIG
  // before the cast could wrap.
  if (sql.size() > static_cast<std::size_t>(INT_MAX)) {
    return std::unexpected(SqliteFailure{SQLITE_TOOBIG, "SQL text too long"});
  }
  sqlite3_stmt* raw = nullptr;
  // The tail argument is nullptr, and on failure the connection's error is read at once, before
  // any other call on `db` can replace it.
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) !=
      SQLITE_OK) {
    return std::unexpected(failure_of(db));
  }
  SqliteStatementHandle statement(raw);
  std::vector<SqlRow> rows;
  if (!statement) {  // the text held no statement
    // Text holding only whitespace or comments compiles to no statement. It yields no rows, unless
    // parameters were given, since those would have nowhere to go.
    if (!parameters.empty())
      return std::unexpected(SqliteFailure{SQLITE_ERROR, "no statement to bind"});
    return rows;
  }
  if (auto bound = bind_parameters(db, raw, parameters); !bound) {
    return std::unexpected(SqliteFailure{SQLITE_ERROR, std::move(bound.error())});
  }
  // Column names are read once, before stepping, and copied into every row. That lets each SqlRow
  // be searched by alias on its own.
  const int column_count = sqlite3_column_count(raw);
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(column_count));
  for (int i = 0; i < column_count; ++i) {
    const char* name = sqlite3_column_name(raw, i);
    // A null column name is reported as SQLITE_NOMEM with SQLite's text for that code.
    if (name == nullptr)
      return std::unexpected(SqliteFailure{SQLITE_NOMEM, sqlite3_errstr(SQLITE_NOMEM)});
    names.emplace_back(name);
  }
  // Steps until SQLITE_DONE. Any code other than SQLITE_ROW, such as SQLITE_BUSY or
  // SQLITE_CORRUPT, ends the run, and the rows read so far are dropped.
  while (true) {
    const int rc = sqlite3_step(raw);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) return std::unexpected(failure_of(db));
    SqlRow row;
    row.columns = names;
    row.values.reserve(names.size());
    for (int i = 0; i < column_count; ++i) {
      auto cell = read_cell(raw, i);
      // An invalid text cell fails with SQLITE_ERROR, so query_on never marks that failure as an
      // unreadable source.
      if (!cell) return std::unexpected(SqliteFailure{SQLITE_ERROR, std::move(cell.error())});
      row.values.push_back(std::move(*cell));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// run_statement with its failure as a Query error, marked as one of the whole source when the
// file cannot be read.
CatalogResult<std::vector<SqlRow>> query_on(sqlite3* db, std::string_view sql,
                                            std::span<const SqlValue> parameters) {
  auto rows = run_statement(db, sql, parameters);
  if (rows) return std::move(*rows);
  CatalogError error = CatalogError::query(std::move(rows.error().text));
  // Only CORRUPT, NOTADB and IOERR mark the error as one of the whole source. A syntax error or a
  // missing table stays a plain Query error.
  if (!leaves_file_unreadable(rows.error().code)) return std::unexpected(std::move(error));
  return std::unexpected(std::move(error).as_unreadable_source());
}

// --- typed reads of PRAGMA rows ---

StatementResult<const SqlValue*> cell_at(const SqlRow& row, std::size_t index) {
  // Returns a pointer into `row`, valid as long as the row is. An index past the values is an
  // error rather than an out-of-range read.
  if (index >= row.values.size()) {
    return std::unexpected("missing result column at index " + std::to_string(index));
  }
  return &row.values[index];
}

// Callers have already checked `index` against values. run_statement gives each row as many names
// as values, so columns[index] exists too.
std::string wrong_kind(const SqlRow& row, std::size_t index, const char* wanted) {
  return std::string("invalid column type ") + storage_class_name(row.values[index]) +
         " at index " + std::to_string(index) + " (" + row.columns[index] + "), expected " + wanted;
}

// Accepts only a TEXT cell. An INTEGER is not converted; it fails with text such as "invalid
// column type INTEGER at index 1 (name), expected TEXT".
StatementResult<std::string> text_at(const SqlRow& row, std::size_t index) {
  auto cell = cell_at(row, index);
  if (!cell) return std::unexpected(std::move(cell.error()));
  if (const auto* text = std::get_if<std::string>(*cell)) return *text;
  return std::unexpected(wrong_kind(row, index, "TEXT"));
}

StatementResult<std::int64_t> integer_at(const SqlRow& row, std::size_t index) {
  auto cell = cell_at(row, index);
  if (!cell) return std::unexpected(std::move(cell.error()));
  if (const auto* number = std::get_if<std::int64_t>(*cell)) return *number;
  return std::unexpected(wrong_kind(row, index, "INTEGER"));
}

StatementResult<std::optional<std::string>> optional_text_at(const SqlRow& row, std::size_t index) {
  auto cell = cell_at(row, index);
  if (!cell) return std::unexpected(std::move(cell.error()));
  // NULL becomes an empty optional, which keeps "no default" apart from a default written as empty
  // text.
  if (std::holds_alternative<SqlNull>(**cell)) return std::optional<std::string>();
  if (const auto* text = std::get_if<std::string>(*cell)) return std::optional<std::string>(*text);
  return std::unexpected(wrong_kind(row, index, "TEXT or NULL"));
}

// In a table_info row, notnull 0 means the column is nullable. pk holds the column's 1-based place
// in the primary key, or 0, so any pk above 0 marks a key column.
StatementResult<ColumnInfo> column_info_from_row(const SqlRow& row) {
  auto name = text_at(row, INFO_NAME);
  if (!name) return std::unexpected(std::move(name.error()));
  auto type = text_at(row, INFO_TYPE);
  if (!type) return std::unexpected(std::move(type.error()));
  auto not_null = integer_at(row, INFO_NOT_NULL);
  if (!not_null) return std::unexpected(std::move(not_null.error()));
  auto primary_key = integer_at(row, INFO_PRIMARY_KEY);
  if (!primary_key) return std::unexpected(std::move(primary_key.error()));
  auto default_value = optional_text_at(row, INFO_DEFAULT);
  if (!default_value) return std::unexpected(std::move(default_value.error()));
  return ColumnInfo{std::move(*name), std::move(*type), std::move(*default_value), *not_null == 0,
                    *primary_key > 0};
}

// SQL text ends at a NUL byte, so no table can be named with one; the PRAGMA text would be cut.
bool holds_nul(std::string_view name) { return name.find('\0') != std::string_view::npos; }

StatementResult<std::vector<ColumnInfo>> read_table_info(sqlite3* db, std::string_view table) {
  // A name containing a NUL byte gives no columns, the same answer as a table that does not exist.
  if (holds_nul(table)) return std::vector<ColumnInfo>();
  // Uses run_statement directly, so any failure here becomes a Schema error in table_columns and
  // is never marked unreadable.
  auto rows = run_statement(db, "PRAGMA table_info(" + quote_identifier(table) + ")", {});
  if (!rows) return std::unexpected(std::move(rows.error().text));
  std::vector<ColumnInfo> columns;
  columns.reserve(rows->size());
  for (const SqlRow& row : *rows) {
    auto column = column_info_from_row(row);
    if (!column) return std::unexpected(std::move(column.error()));
    columns.push_back(std::move(*column));
  }
  return columns;
}

// A key declared without parent columns refers to the parent's primary key: its `seq`-th
// column in key order. Without such a column (no declared key) there is nothing to report.
StatementResult<std::optional<std::string>> parent_key_column(sqlite3* db, std::string_view parent,
                                                              std::int64_t seq) {
  // pk is 1-based while seq is 0-based. A pk of 2 therefore matches seq 1: the parent's second key
  // column answers the key's second column.
  auto rows = run_statement(db, "PRAGMA table_info(" + quote_identifier(parent) + ")", {});
  if (!rows) return std::unexpected(std::move(rows.error().text));
  for (const SqlRow& row : *rows) {
    auto position = integer_at(row, INFO_PRIMARY_KEY);
    if (!position) return std::unexpected(std::move(position.error()));
    if (*position > 0 && *position - 1 == seq) {
      auto name = text_at(row, INFO_NAME);
      if (!name) return std::unexpected(std::move(name.error()));
      return std::optional<std::string>(std::move(*name));
    }
  }
  return std::optional<std::string>();
}

// Each foreign_key_list row is one column pair of a key, so a two-column key yields two
// ForeignKeyInfo entries naming the same parent table.
StatementResult<std::vector<ForeignKeyInfo>> read_foreign_keys(sqlite3* db,
                                                               std::string_view table) {
  if (holds_nul(table)) return std::vector<ForeignKeyInfo>();
  auto rows = run_statement(db, "PRAGMA foreign_key_list(" + quote_identifier(table) + ")", {});
  if (!rows) return std::unexpected(std::move(rows.error().text));
  std::vector<ForeignKeyInfo> keys;
  keys.reserve(rows->size());
  for (const SqlRow& row : *rows) {
    auto seq = integer_at(row, KEY_SEQ);
    if (!seq) return std::unexpected(std::move(seq.error()));
    auto referenced_table = text_at(row, KEY_TABLE);
    if (!referenced_table) return std::unexpected(std::move(referenced_table.error()));
    auto column = text_at(row, KEY_FROM);
    if (!column) return std::unexpected(std::move(column.error()));
    auto referenced_column = optional_text_at(row, KEY_TO);
    if (!referenced_column) return std::unexpected(std::move(referenced_column.error()));
    // A NULL parent column means the key names none. It is looked up in the parent's primary key,
    // and when the parent has no key column at that place the row is skipped.
    if (!referenced_column->has_value()) {
      referenced_column = parent_key_column(db, *referenced_table, *seq);
      if (!referenced_column) return std::unexpected(std::move(referenced_column.error()));
      if (!referenced_column->has_value()) continue;
    }
    keys.push_back({std::string(table), std::move(*column), std::move(*referenced_table),
                    std::move(**referenced_column)});
  }
  return keys;
}

// --- reads of the profiling rows ---

// The value under `alias` when it is an Integer of at least `minimum`.
std::optional<std::uint64_t> count_value(const SqlRow& row, std::string_view alias,
                                         std::int64_t minimum) {
  // Gives none when the alias is missing, when the value is not an Integer (a NULL sum, or a
  // REAL), or when it is below `minimum`. The cast therefore never sees a negative number.
  const SqlValue* value = sql_row_value(row, alias);
  if (value == nullptr) return std::nullopt;
  const auto* number = std::get_if<std::int64_t>(value);
  if (number == nullptr || *number < minimum) return std::nullopt;
  return static_cast<std::uint64_t>(*number);
}

// nullptr when the alias is absent or its value is not text, so callers skip such rows rather than
// fail.
const std::string* text_value(const SqlRow& row, std::string_view alias) {
  const SqlValue* value = sql_row_value(row, alias);
  return value ? std::get_if<std::string>(value) : nullptr;
}

}  // namespace

// my`tab becomes `my``tab`: the doubled backtick stays inside the quoted name, so the name cannot
// close the quotes.
std::string quote_identifier(std::string_view name) {
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted += '`';
  for (char c : name) {
    if (c == '`') quoted += '`';
    quoted += c;
  }
  quoted += '`';
  return quoted;
}

// Acquires its own pooled connection for each call instead of using a source's read transaction,
// and passes acquisition failures through unchanged.
CatalogResult<std::vector<SqlRow>> query_rows(const std::shared_ptr<SqliteConnectionPool>& pool,
                                              std::string_view sql,
                                              std::span<const SqlValue> parameters) {
  auto connection = acquire_connection(pool);
  if (!connection) return std::unexpected(std::move(connection.error()));
  return query_on(connection->handle(), sql, parameters);
}

// Scans only as far as both vectors reach, so a row with fewer values than names never reads past
// its values. With duplicate names, the first one wins.
const SqlValue* sql_row_value(const SqlRow& row, std::string_view name) {
  const std::size_t n = std::min(row.columns.size(), row.values.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (row.columns[i] == name) return &row.values[i];
  }
  return nullptr;
}

// With a 64-bit size_t, SIZE_MAX clamps to 9223372036854775807 instead of converting to -1.
std::int64_t sql_limit(std::size_t limit) {
  constexpr auto LARGEST = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return static_cast<std::int64_t>(std::min<std::uint64_t>(limit, LARGEST));
}

// The transaction begins before the source is built, so no source exists without one. The pool
// pointer is moved only after begin has used it.
CatalogResult<SqliteCatalogSource> SqliteCatalogSource::open(
    std::shared_ptr<SqliteConnectionPool> pool) {
  auto transaction = SqliteReadTransaction::begin(pool);
  if (!transaction) return std::unexpected(std::move(transaction.error()));
  return SqliteCatalogSource(std::move(pool), std::move(*transaction));
}

CatalogResult<std::vector<std::string>> SqliteCatalogSource::list_tables() const {
  // LIKE ignores ASCII case; the escaped underscores match only an underscore.
  static constexpr std::string_view SQL = R"(SELECT name FROM sqlite_master WHERE type = 'table')"
                                          R"( AND name NOT LIKE 'sqlite\_%' ESCAPE '\')"
                                          R"( AND name NOT LIKE '\_korrimel\_%' ESCAPE '\')"
                                          R"( ORDER BY name ASC)";
  auto rows = query_on(transaction_.handle(), SQL, {});
  if (!rows) return std::unexpected(std::move(rows.error()));
  std::vector<std::string> tables;
  for (const SqlRow& row : *rows) {
    // A row whose name is not text is skipped instead of failing the listing.
    if (const std::string* name = text_value(row, "name")) tables.push_back(*name);
  }
  // SQLite orders by the file's encoding; in a UTF-16 file that is not UTF-8 byte order.
  std::ranges::sort(tables);
  return tables;
}

// Builds the result from the argument as given. table_info returns no rows for a table that does
// not exist, so no existence check happens here.
CatalogResult<TableColumns> SqliteCatalogSource::table_columns(std::string_view table) const {
  auto columns = read_table_info(transaction_.handle(), table);
  if (!columns) return std::unexpected(CatalogError::schema(std::move(columns.error())));
  return TableColumns(std::string(table), std::move(*columns));
}

// Compares names byte for byte with what table_info reports, so a name that differs only in ASCII
// case is not found.
CatalogResult<bool> SqliteCatalogSource::has_column(std::string_view table,
                                                    std::string_view column) const {
  auto columns = table_columns(table);
  if (!columns) return std::unexpected(std::move(columns.error()));
  return std::ranges::any_of(columns->second,
                             [&](const ColumnInfo& info) { return info.name == column; });
}

// Names come in table_info's column order, not in key order, and the list is empty for a table
// with no declared primary key.
CatalogResult<std::vector<std::string>> SqliteCatalogSource::primary_key_columns(
    std::string_view table) const {
  auto columns = table_columns(table);
  if (!columns) return std::unexpected(std::move(columns.error()));
  std::vector<std::string> names;
  for (ColumnInfo& info : columns->second) {
    // The local copy of the columns is not used afterwards, so its names are moved out rather than
    // copied.
    if (info.is_primary_key) names.push_back(std::move(info.name));
  }
  return names;
}

CatalogResult<std::vector<ForeignKeyInfo>> SqliteCatalogSource::foreign_keys(
    std::string_view table) const {
  auto keys = read_foreign_keys(transaction_.handle(), table);
  if (!keys) return std::unexpected(CatalogError::schema(std::move(keys.error())));
  return std::move(*keys);
}

// Keeps value_counts' order: most frequent first, ties broken by ascending text.
CatalogResult<std::vector<std::string>> SqliteCatalogSource::sample_values(
    std::string_view table, std::string_view column, std::size_t limit) const {
  return value_texts(value_counts(table, column, limit));
}

// Groups by the text form of each cell, so integer 1 and text '1' count as one value. NULL, blobs
// and texts of only spaces are left out. For the cells 'a', 'b', 'a', ' ' with limit 1, the result
// is [("a", 2)].
CatalogResult<std::vector<ValueCount>> SqliteCatalogSource::value_counts(std::string_view table,
                                                                         std::string_view column,
                                                                         std::size_t limit) const {
  const std::string text = text_expression(column);
  const std::string value_alias = quote_identifier(VALUE_ALIAS);
  const std::string count_alias = quote_identifier(COUNT_ALIAS);
  const std::string sql = "SELECT " + text + " AS " + value_alias + ", COUNT(*) AS " + count_alias +
                          " FROM " + quote_identifier(table) + " WHERE " +
                          present_not_blob(quote_identifier(column)) + " AND trim(" + text +
                          ") <> '' GROUP BY " + text + " ORDER BY " + count_alias + " DESC, " +
                          value_alias + " ASC LIMIT ?";
  // The limit is bound as a parameter rather than written into the SQL text.
  const SqlValue parameters[] = {sql_limit(limit)};
  auto rows = query_on(transaction_.handle(), sql, parameters);
  if (!rows) return std::unexpected(std::move(rows.error()));
  std::vector<ValueCount> counts;
  counts.reserve(rows->size());
  for (const SqlRow& row : *rows) {
    const std::string* value = text_value(row, VALUE_ALIAS);
    const auto count = count_value(row, COUNT_ALIAS, 1);
    // Rows with a non-text value or a count below 1 are skipped.
    if (value != nullptr && count) counts.push_back({*value, *count});
  }
  return counts;
}

CatalogResult<std::optional<std::uint64_t>> SqliteCatalogSource::distinct_count(
    std::string_view table, std::string_view column) const {
  // Uses the same filter as value_counts, so it counts the groups that value_counts would return
  // with no limit.
  const std::string text = text_expression(column);
  const std::string sql =
      "SELECT COUNT(DISTINCT " + text + ") AS " + quote_identifier(DISTINCT_COUNT_ALIAS) +
      " FROM " + quote_identifier(table) + " WHERE " + present_not_blob(quote_identifier(column)) +
      " AND trim(" + text + ") <> ''";
  auto rows = query_on(transaction_.handle(), sql, {});
  if (!rows) return std::unexpected(std::move(rows.error()));
  // An aggregate with no GROUP BY returns one row, and an empty result is still answered with
  // none.
  if (rows->empty()) return std::optional<std::uint64_t>();
  // A minimum of 0 lets a table with no qualifying values give a count of 0 rather than none.
  return count_value(rows->front(), DISTINCT_COUNT_ALIAS, 0);
}

// Sums four counts in one pass: rows, NULLs, non-blob cells that trim to empty, and non-blob cells
// that do not. Blobs fall into none of the last three, so the cells NULL, ' ', 'x' and one blob
// give 4, 1, 1, 1.
CatalogResult<std::optional<FieldCounts>> SqliteCatalogSource::field_counts(
    std::string_view table, std::string_view column) const {
  const std::string quoted = quote_identifier(column);
  const std::string text = text_expression(column);
  const std::string sql =
      "SELECT COUNT(*) AS " + quote_identifier(ROW_COUNT_ALIAS) + ", SUM(CASE WHEN " + quoted +
      " IS NULL THEN 1 ELSE 0 END) AS " + quote_identifier(NULL_COUNT_ALIAS) + ", SUM(CASE WHEN " +
      present_not_blob(quoted) + " AND trim(" + text + ") = '' THEN 1 ELSE 0 END) AS " +
      quote_identifier(EMPTY_COUNT_ALIAS) + ", SUM(CASE WHEN " + present_not_blob(quoted) +
      " AND trim(" + text + ") <> '' THEN 1 ELSE 0 END) AS " +
      quote_identifier(NON_EMPTY_COUNT_ALIAS) + " FROM " + quote_identifier(table);
  auto rows = query_on(transaction_.handle(), sql, {});
  if (!rows) return std::unexpected(std::move(rows.error()));
  if (rows->empty()) return std::optional<FieldCounts>();
  const SqlRow& row = rows->front();
  const auto row_count = count_value(row, ROW_COUNT_ALIAS, 0);
  const auto null_count = count_value(row, NULL_COUNT_ALIAS, 0);
  const auto empty_count = count_value(row, EMPTY_COUNT_ALIAS, 0);
  const auto non_empty_count = count_value(row, NON_EMPTY_COUNT_ALIAS, 0);
  // Over no rows the SUMs are NULL and count_value rejects them, so an empty table gives none even
  // though COUNT(*) is 0.
  if (!row_count || !null_count || !empty_count || !non_empty_count) {
    return std::optional<FieldCounts>();
  }
  return FieldCounts{*row_count, *null_count, *empty_count, *non_empty_count};
}

// Counts pairs of non-empty texts taken from two columns of the same row. Rows where both text
// forms are equal are dropped, so the rows (NY, New York), (NY, New York), (NY, NY) give one pair,
// NY and New York, counted 2.
CatalogResult<std::vector<AliasPairCount>> SqliteCatalogSource::alias_pairs(
    std::string_view table, std::string_view value_column, std::string_view alias_column,
    std::size_t limit) const {
  const std::string value_quoted = quote_identifier(value_column);
  const std::string alias_quoted = quote_identifier(alias_column);
  const std::string value_text = text_expression(value_column);
  const std::string alias_text = text_expression(alias_column);
  const std::string value_alias = quote_identifier(VALUE_ALIAS);
  const std::string alias_alias = quote_identifier(ALIAS_ALIAS);
  const std::string count_alias = quote_identifier(COUNT_ALIAS);
  const std::string sql =
      "SELECT " + value_text + " AS " + value_alias + ", " + alias_text + " AS " + alias_alias +
      ", COUNT(*) AS " + count_alias + " FROM " + quote_identifier(table) + " WHERE " +
      value_quoted + " IS NOT NULL AND " + alias_quoted + " IS NOT NULL AND typeof(" +
      value_quoted + ") != 'blob' AND typeof(" + alias_quoted + ") != 'blob' AND trim(" +
      value_text + ") <> '' AND trim(" + alias_text + ") <> '' AND " + value_text + " <> " +
      alias_text + " GROUP BY " + value_text + ", " + alias_text + " ORDER BY " + count_alias +
      " DESC, " + value_alias + " ASC, " + alias_alias + " ASC LIMIT ?";
  // The same clamped limit as value_counts, bound in place of the single placeholder at the end of
  // the SQL.
  const SqlValue parameters[] = {sql_limit(limit)};
  auto rows = query_on(transaction_.handle(), sql, parameters);
  if (!rows) return std::unexpected(std::move(rows.error()));
  std::vector<AliasPairCount> pairs;
  pairs.reserve(rows->size());
  for (const SqlRow& row : *rows) {
    const std::string* value = text_value(row, VALUE_ALIAS);
    const std::string* alias = text_value(row, ALIAS_ALIAS);
    const auto count = count_value(row, COUNT_ALIAS, 1);
    if (value != nullptr && alias != nullptr && count) pairs.push_back({*value, *alias, *count});
  }
  return pairs;
}

}  // namespace korrimel::catalog
