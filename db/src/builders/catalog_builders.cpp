/*
 * Public entry points that build a Catalog from a SQLite file, a CSV file or in-memory records.
 * Each first checks that the caller's texts are UTF-8, then opens its source and runs
 * build_catalog with the stop token. It then assembles the indexed result with a display path,
 * which is none for records. The CSV path does the most setup: one file handle, a given or sniffed
 * delimiter, a table name, headers and inferred column types, all before the build. Any failure is
 * returned at once as the error.
 */
#include "korrimel/catalog/builders/catalog_builders.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "builders/caller_texts.h"
#include "catalog_build/catalog_build.h"
#include "csv/delimiter.h"
#include "source/csv_ingestion.h"
#include "source/csv_source.h"
#include "source/records_source.h"
#include "source/sqlite_pool.h"
#include "source/sqlite_source.h"

namespace korrimel::catalog {
namespace {

// The catalog of a finished build: assembled and indexed on the build's own thread.
CatalogResult<Catalog> assembled(CatalogResult<IndexedCatalog> built,
                                 std::optional<std::string> database_path) {
  // A failed build skips assembly and passes its error through.
  if (!built) return std::unexpected(std::move(built.error()));
  return Catalog::assemble(std::move(*built), std::move(database_path));
}

CatalogResult<void> check_csv_build_texts(const CsvBuildOptions& options,
                                          const CatalogBuildConfig& config) {
  if (options.table_name) {
    if (auto texts = check_table_name_text(*options.table_name); !texts) return texts;
  }
  return check_alias_entry_texts(config.alias_entries);
}

CatalogResult<void> check_records_build_texts(const RecordsTable& records,
                                              std::string_view table_name,
                                              const CatalogBuildConfig& config) {
  if (auto texts = check_table_name_text(table_name); !texts) return texts;
  // Records texts are checked after the table name and before the alias entries, so the reported
  // error follows that order.
  if (auto texts = check_records_texts(records); !texts) return texts;
  return check_alias_entry_texts(config.alias_entries);
}

}  // namespace

CatalogResult<Catalog> build_catalog_from_sqlite(std::string_view path,
                                                 std::string_view display_path,
                                                 CatalogBuildConfig config, std::stop_token stop) {
  // Texts are checked before the database is opened, so a bad alias entry fails without touching
  // the file.
  if (auto texts = check_alias_entry_texts(config.alias_entries); !texts)
    return std::unexpected(std::move(texts.error()));
  auto pool = open_connection_pool(std::filesystem::path(std::string(path)), stop);
  if (!pool) return std::unexpected(std::move(pool.error()));
  auto source = SqliteCatalogSource::open(std::move(*pool));
  if (!source) return std::unexpected(std::move(source.error()));
  // display_path, not path, is what the catalog records as its database path.
  return assembled(build_catalog(*source, std::move(config), std::move(stop)),
                   std::string(display_path));
}

CatalogResult<Catalog> build_catalog_from_csv(std::string_view path, std::string_view display_path,
                                              const CsvBuildOptions& options,
                                              CatalogBuildConfig config, std::stop_token stop) {
  if (auto texts = check_csv_build_texts(options, config); !texts)
    return std::unexpected(std::move(texts.error()));
  // given is an optional delimiter inside a result. A failure ends the build before the file is
  // opened, and an empty optional means the delimiter is sniffed below.
  auto given = csv_delimiter_argument(options.delimiter);
  if (!given) return std::unexpected(std::move(given.error()));
  // Every pass reads this one descriptor. Failing to open it is the error of the first pass that
  // would have: the sniff's Io error, or the reader's Csv error.
  auto file = CsvFile::open(path, given->has_value() ? &CatalogError::csv : &CatalogError::io);
  if (!file) return std::unexpected(std::move(file.error()));
  auto delimiter =
      given->has_value() ? CatalogResult<char>(**given) : sniff_csv_file_delimiter(*file);
  if (!delimiter) return std::unexpected(std::move(delimiter.error()));
  const CsvLayout layout{.delimiter = *delimiter, .has_headers = options.has_headers};
  std::string table_name = csv_table_name(
      options.table_name ? std::optional<std::string_view>(*options.table_name) : std::nullopt,
      path, name_form(options.normalize_table_name));
  auto headers = read_csv_headers(*file, layout, name_form(options.normalize_headers));
  if (!headers) return std::unexpected(std::move(headers.error()));
  // Headers and type inference each read through the same file handle, and inference is bounded by
  // CSV_TYPE_INFERENCE_ROWS.
  auto columns = infer_csv_column_types(*file, layout, *headers, CSV_TYPE_INFERENCE_ROWS);
  if (!columns) return std::unexpected(std::move(columns.error()));
  CsvCatalogSource source(std::move(*file), layout,
                          {.name = std::move(table_name),
                           .header_names = std::move(*headers),
                           .columns = std::move(*columns)},
                          exact_distinct_bound(options.exact_distinct_limit));
  // Stop requests also reach the source's own value walks, besides build_catalog's checks.
  source.stop_walks_on(stop);
  return assembled(build_catalog(source, std::move(config), std::move(stop)),
                   std::string(display_path));
}

CatalogResult<Catalog> build_catalog_from_records(RecordsTable records, std::string table_name,
                                                  std::uint64_t exact_distinct_limit,
                                                  CatalogBuildConfig config, std::stop_token stop) {
  if (auto texts = check_records_build_texts(records, table_name, config); !texts)
    return std::unexpected(std::move(texts.error()));
  // Column types are inferred from all records before the records move into the source.
  std::vector<RecordColumn> columns = infer_record_columns(records.columns, records.records);
  RecordsCatalogSource source(exact_distinct_bound(exact_distinct_limit), std::move(table_name),
                              std::move(columns), std::move(records.records));
  source.stop_walks_on(stop);
  return assembled(build_catalog(source, std::move(config), std::move(stop)), std::nullopt);
}

}  // namespace korrimel::catalog
