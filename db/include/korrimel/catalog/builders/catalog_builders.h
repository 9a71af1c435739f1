// The three catalog builders behind the Python entry points: each makes one table source over a
// dataset, runs the catalog build with the given settings and returns the Catalog, assembled and
// indexed. Paths are the caller's file-system bytes, opened as given; `display_path` is the
// same path as text, kept as the catalog's database path. Errors are the source's or the build's
// catalog errors, or InvalidArgument errors of the builders' own: among them, before anything is
// read, a text of the caller's (a records cell or column name, a table name, an alias entry's
// texts) that is not UTF-8, which no saved catalog could hold. Nothing is kept between calls.
//
// Each takes a stop token: once a stop is requested the build ends within a few thousand rows or
// one source operation with a Stopped error, and nothing of it is kept. An SQLite build also
// ends its waits for a locked file and its running statement (see SqliteConnectionPool).
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "korrimel/catalog/builders/builder_arguments.h"
#include "korrimel/catalog/error.h"
#include "korrimel/catalog/resolve/catalog.h"

namespace korrimel::catalog {

// A missing database file is created (empty, so the catalog has no tables) and the database is
// switched to WAL journaling where it can be; one that cannot be written now is read as it is
// (see SqliteConnectionPool). The whole build reads one committed version of the database, in
// one read transaction (see SqliteReadTransaction). The connection pool is closed before
// returning.
CatalogResult<Catalog> build_catalog_from_sqlite(std::string_view path,
                                                 std::string_view display_path,
                                                 CatalogBuildConfig config,
                                                 std::stop_token stop = {});

// The bound of exact distinct counting a CSV or records build has unless told otherwise.
inline constexpr std::uint64_t DEFAULT_EXACT_DISTINCT_LIMIT = 1000000;
// The options' defaults by name, for callers that show them: an options record holds texts, so
// not every compiler can make one at compile time.
inline constexpr const char* DEFAULT_CSV_DELIMITER = ",";
inline constexpr bool DEFAULT_CSV_HAS_HEADERS = true;
inline constexpr bool DEFAULT_NORMALIZE_NAMES = false;
inline constexpr const char* DEFAULT_RECORDS_TABLE_NAME = "records";

struct CsvBuildOptions {
  // Default absent; absent or blank: the file's stem.
  std::optional<std::string> table_name;
  // Default ",": one byte, or "auto" to sniff it from the file.
  std::string delimiter = DEFAULT_CSV_DELIMITER;
  // Default true: the first record names the columns; false: "column_1" to "column_N".
  bool has_headers = DEFAULT_CSV_HAS_HEADERS;
  // Default false: true makes each header an identifier key (NameForm::Normalized).
  bool normalize_headers = DEFAULT_NORMALIZE_NAMES;
  // Default false: the same for the table name.
  bool normalize_table_name = DEFAULT_NORMALIZE_NAMES;
  // Default 1,000,000: distinct values of a field are counted exactly up to this many, then left
  // unknown; 0 counts them all.
  std::uint64_t exact_distinct_limit = DEFAULT_EXACT_DISTINCT_LIMIT;
};

// The delimiter choice, the header names, the column types (from at most 1000 rows), then the
// build; the first failure ends it.
CatalogResult<Catalog> build_catalog_from_csv(std::string_view path, std::string_view display_path,
                                              const CsvBuildOptions& options,
                                              CatalogBuildConfig config, std::stop_token stop = {});

// The settings of a records build besides the records and the build settings.
struct RecordsBuildOptions {
  // Default "records": the table's name as given (see records_table_name).
  std::string table_name = DEFAULT_RECORDS_TABLE_NAME;
  // Default AsWritten: how the column names and the table name are kept.
  NameForm names = name_form(DEFAULT_NORMALIZE_NAMES);
  // Default 1,000,000: as CsvBuildOptions::exact_distinct_limit.
  std::uint64_t exact_distinct_limit = DEFAULT_EXACT_DISTINCT_LIMIT;
};

// One table named `table_name` over the records, column types inferred from all of them; no
// database path.
CatalogResult<Catalog> build_catalog_from_records(RecordsTable records, std::string table_name,
                                                  std::uint64_t exact_distinct_limit,
                                                  CatalogBuildConfig config,
                                                  std::stop_token stop = {});

}  // namespace korrimel::catalog
