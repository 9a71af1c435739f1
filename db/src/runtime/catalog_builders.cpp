/*
 * Three entry points build an indexed catalog from a SQLite file, a CSV file or in-memory records.
 * Each one prepares a source of its kind and passes it to build_from, which runs build_catalog and
 * turns any error into its message. Every failing step returns at once with that step's message. A
 * caller therefore gets either the catalog or one text describing the first failure.
 */
#include "korrimel/catalog/runtime/catalog_builders.h"

#include <filesystem>
#include <memory>

#include "korrimel/catalog/build/catalog_build.h"
#include "korrimel/catalog/csv/delimiter.h"
#include "korrimel/catalog/source/csv_ingestion.h"
#include "korrimel/catalog/source/csv_source.h"
#include "korrimel/catalog/source/records_source.h"
#include "korrimel/catalog/source/sqlite_pool.h"
#include "korrimel/catalog/source/sqlite_source.h"

namespace korrimel::catalog {
namespace {

// The source is taken by reference; it lives in the caller's frame for the whole build.
std::expected<IndexedCatalog, std::string> build_from(const CatalogSource& source,
                                                      CatalogBuildConfig config) {
  auto built = build_catalog(source, std::move(config));
  if (!built) return std::unexpected(built.error().message());
  return std::move(*built);
}

}  // namespace

std::expected<IndexedCatalog, std::string> build_catalog_from_sqlite(std::string_view path,
                                                                     CatalogBuildConfig config) {
  // The pool is moved into the source, which holds the connections for the build.
  auto pool = open_connection_pool(std::filesystem::path(std::string(path)));
  if (!pool) return std::unexpected(pool.error().message());
  SqliteCatalogSource source(std::move(*pool));
  return build_from(source, std::move(config));
}

std::expected<IndexedCatalog, std::string> build_catalog_from_csv(std::string_view path,
                                                                  const CsvBuildOptions& options,
                                                                  CatalogBuildConfig config) {
  // The delimiter is chosen first because reading headers and inferring column types both parse
  // with it.
  auto delimiter = choose_csv_delimiter(path, options.delimiter);
  if (!delimiter) return std::unexpected(std::move(delimiter.error()));
  // An explicit table name is passed through when set; otherwise csv_table_name receives nullopt
  // along with the path.
  std::string table_name = csv_table_name(
      options.table_name ? std::optional<std::string_view>(*options.table_name) : std::nullopt,
      path, options.normalize_table_name);
  auto headers = read_csv_headers(path, *delimiter, options.has_headers, options.normalize_headers);
  if (!headers) return std::unexpected(headers.error().message());
  auto columns = infer_csv_column_types(path, *delimiter, options.has_headers, *headers,
                                        CSV_TYPE_INFERENCE_ROWS);
  if (!columns) return std::unexpected(columns.error().message());
  CsvCatalogSource source(std::string(path), std::move(table_name), std::move(*headers),
                          std::move(*columns), options.has_headers, *delimiter,
                          exact_distinct_bound(options.exact_distinct_limit));
  return build_from(source, std::move(config));
}

std::expected<IndexedCatalog, std::string> build_catalog_from_records(
    RecordsTable records, std::string table_name, std::uint64_t exact_distinct_limit,
    CatalogBuildConfig config) {
  // Column types are inferred before records.records is moved into the source, since inference
  // reads those records.
  std::vector<RecordColumn> columns = infer_record_columns(records.columns, records.records);
  RecordsCatalogSource source(exact_distinct_bound(exact_distinct_limit), std::move(table_name),
                              std::move(columns), std::move(records.records));
  return build_from(source, std::move(config));
}

}  // namespace korrimel::catalog
