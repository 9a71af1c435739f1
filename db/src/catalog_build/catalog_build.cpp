/*
 * Builds an indexed catalog in passes over a source wrapped in StopCheckedSource. First every
 * table's schema is read, then each table is profiled against the whole catalog schema, and
 * finally field resolvers are built from the profile. A stop request is checked after each stage
 * and turns any result, success or error, into a stopped error. Resolver-stage failures that are
 * absorbed land in the caller's diagnostics.
 */
#include "catalog_build/catalog_build.h"

#include <utility>

#include "catalog_build/field_resolvers.h"
#include "catalog_build/stop_checked_source.h"
#include "catalog_build/table_profiling.h"

namespace korrimel::catalog {

CatalogResult<CatalogProfile> profile_tables(const CatalogSource& source,
                                             CatalogBuildConfig config) {
  auto names = source.list_tables();
  if (!names) return std::unexpected(std::move(names.error()));
  // Every table's columns and keys first: a column's type and its aliases depend on the others.
  std::vector<TableSchema> schemas;
  schemas.reserve(names->size());
  for (const std::string& name : *names) {
    auto columns = source.table_columns(name);
    if (!columns) return std::unexpected(std::move(columns.error()));
    auto& [reported_name, column_list] = *columns;
    auto foreign_keys = source.foreign_keys(reported_name);
    if (!foreign_keys) return std::unexpected(std::move(foreign_keys.error()));
    // The schema keeps the name that table_columns reported, the same name the foreign keys were
    // asked under.
    schemas.push_back({std::move(reported_name), std::move(column_list), std::move(*foreign_keys)});
  }
  const CatalogSchema schema(std::move(schemas));
  CatalogProfile catalog;
  catalog.tables.reserve(schema.tables.size());
  for (const TableSchema& table_schema : schema.tables) {
    auto table = profile_table(source, table_schema, schema, config);
    if (!table) return std::unexpected(std::move(table.error()));
    catalog.tables.push_back(std::move(*table));
  }
  catalog.config = std::move(config);
  return catalog;
}

CatalogResult<IndexedCatalog> build_catalog(const CatalogSource& source, CatalogBuildConfig config,
                                            CatalogBuildDiagnostics& diagnostics,
                                            std::stop_token stop) {
  const StopCheckedSource checked(source, stop);
  auto catalog = profile_tables(checked, std::move(config));
  // Stop is checked before the profiling error, so a build stopped during profiling reports
  // stopped even when profiling also failed.
  if (stop.stop_requested()) return std::unexpected(CatalogError::stopped());
  if (!catalog) return std::unexpected(std::move(catalog.error()));
  auto resolvers = build_field_resolvers(*catalog, checked, diagnostics);
  // A stopped operation may have been absorbed as a failed sample.
  if (stop.stop_requested()) return std::unexpected(CatalogError::stopped());
  if (!resolvers) return std::unexpected(std::move(resolvers.error()));
  IndexedCatalog indexed;
  indexed.catalog = std::move(*catalog);
  indexed.field_resolvers = std::move(*resolvers);
  indexed.format_version = CATALOG_SNAPSHOT_FORMAT_VERSION;
  return indexed;
}

CatalogResult<IndexedCatalog> build_catalog(const CatalogSource& source, CatalogBuildConfig config,
                                            std::stop_token stop) {
  // Runs the same build with a throwaway diagnostics record.
  CatalogBuildDiagnostics ignored;
  return build_catalog(source, std::move(config), ignored, std::move(stop));
}

}  // namespace korrimel::catalog
