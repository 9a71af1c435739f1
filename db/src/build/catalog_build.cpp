/*
 * Builds an indexed catalog from a source in two stages. profile_tables lists the tables and, for
 * each table, asks for its columns, then its foreign keys, and profiles it. build_catalog then
 * derives field resolvers from the finished profile and stamps the snapshot format version. Any
 * source or profiling failure is returned at once as the error, so no partial catalog comes back.
 * The two-argument build_catalog discards the diagnostics.
 */
#include "build/catalog_build.h"

#include <utility>

#include "build/field_resolvers.h"
#include "build/table_profiling.h"

namespace korrimel::catalog {

CatalogResult<DatasetCatalog> profile_tables(const CatalogSource& source,
                                             CatalogBuildConfig config) {
  auto names = source.list_tables();
  if (!names) return std::unexpected(std::move(names.error()));
  DatasetCatalog catalog;
  catalog.tables.reserve(names->size());
  for (const std::string& name : *names) {
    auto columns = source.table_columns(name);
    if (!columns) return std::unexpected(std::move(columns.error()));
    auto& [reported_name, column_list] = *columns;
    // Foreign keys are asked for under the name the source reported, which may differ from the
    // listed name.
    auto foreign_keys = source.foreign_keys(reported_name);
    if (!foreign_keys) return std::unexpected(std::move(foreign_keys.error()));
    auto table = profile_table(source, reported_name, std::move(column_list),
                               std::move(*foreign_keys), config);
    if (!table) return std::unexpected(std::move(table.error()));
    catalog.tables.push_back(std::move(*table));
  }
  // The config moves into the catalog only after every table is profiled, since each profile_table
  // call reads it.
  catalog.config = std::move(config);
  return catalog;
}

CatalogResult<IndexedCatalog> build_catalog(const CatalogSource& source, CatalogBuildConfig config,
                                            CatalogBuildDiagnostics& diagnostics) {
  auto catalog = profile_tables(source, std::move(config));
  if (!catalog) return std::unexpected(std::move(catalog.error()));
  auto resolvers = build_field_resolvers(*catalog, source, diagnostics);
  if (!resolvers) return std::unexpected(std::move(resolvers.error()));
  IndexedCatalog indexed;
  indexed.catalog = std::move(*catalog);
  indexed.field_resolvers = std::move(*resolvers);
  indexed.format_version = CATALOG_SNAPSHOT_FORMAT_VERSION;
  return indexed;
}

CatalogResult<IndexedCatalog> build_catalog(const CatalogSource& source,
                                            CatalogBuildConfig config) {
  CatalogBuildDiagnostics ignored;
  return build_catalog(source, std::move(config), ignored);
}

}  // namespace korrimel::catalog
