#include "korrimel/catalog/builders/catalog_builders.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "build/catalog_build.h"
#include "csv/delimiter.h"
#include "korrimel/catalog/source/records_source.h"
#include "korrimel/core/unicode.h"
#include "source/csv_ingestion.h"
#include "source/csv_source.h"
#include "source/sqlite_pool.h"
#include "source/sqlite_source.h"

namespace korrimel::catalog {
namespace {

// The CSV source reads its file again for every pass (headers, types, then each column walk), so
// a pipe or socket would be drained by the first pass and block on the next open. Refused up front
// with stat, which does not wait for a writer as opening a pipe would.
std::optional<CatalogError> refuse_single_pass_csv(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;  // refused when opened
  struct stat st{};
  if (::stat(std::string(path).c_str(), &st) != 0) return std::nullopt;  // reported when opened
  if (!S_ISFIFO(st.st_mode) && !S_ISSOCK(st.st_mode)) return std::nullopt;
  return CatalogError::invalid_argument(
      "CSV '" + core::to_utf8_lossy(path) +
      "' is a pipe or socket; indexing reads the file more than once and needs a regular file");
}

}  // namespace

CatalogResult<IndexedCatalog> build_catalog_from_sqlite(std::string_view path,
                                                        CatalogBuildConfig config,
                                                        std::stop_token stop) {
  auto pool = open_connection_pool(std::filesystem::path(std::string(path)));
  if (!pool) return std::unexpected(std::move(pool.error()));
  SqliteCatalogSource source(std::move(*pool));
  return build_catalog(source, std::move(config), std::move(stop));
}

CatalogResult<IndexedCatalog> build_catalog_from_csv(std::string_view path,
                                                     const CsvBuildOptions& options,
                                                     CatalogBuildConfig config,
                                                     std::stop_token stop) {
  if (auto refused = refuse_single_pass_csv(path)) return std::unexpected(std::move(*refused));
  auto delimiter = choose_csv_delimiter(path, options.delimiter);
  if (!delimiter) return std::unexpected(std::move(delimiter.error()));
  std::string table_name = csv_table_name(
      options.table_name ? std::optional<std::string_view>(*options.table_name) : std::nullopt,
      path, options.normalize_table_name);
  auto headers = read_csv_headers(path, *delimiter, options.has_headers, options.normalize_headers);
  if (!headers) return std::unexpected(std::move(headers.error()));
  auto columns = infer_csv_column_types(path, *delimiter, options.has_headers, *headers,
                                        CSV_TYPE_INFERENCE_ROWS);
  if (!columns) return std::unexpected(std::move(columns.error()));
  CsvCatalogSource source(std::string(path), std::move(table_name), std::move(*headers),
                          std::move(*columns), options.has_headers, *delimiter,
                          exact_distinct_bound(options.exact_distinct_limit));
  source.stop_walks_on(stop);
  return build_catalog(source, std::move(config), std::move(stop));
}

CatalogResult<IndexedCatalog> build_catalog_from_records(RecordsTable records,
                                                         std::string table_name,
                                                         std::uint64_t exact_distinct_limit,
                                                         CatalogBuildConfig config,
                                                         std::stop_token stop) {
  std::vector<RecordColumn> columns = infer_record_columns(records.columns, records.records);
  RecordsCatalogSource source(exact_distinct_bound(exact_distinct_limit), std::move(table_name),
                              std::move(columns), std::move(records.records));
  source.stop_walks_on(stop);
  return build_catalog(source, std::move(config), std::move(stop));
}

}  // namespace korrimel::catalog
