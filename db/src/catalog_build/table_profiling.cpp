/*
 * Builds one table's TableProfile. Each column goes through profile_field in schema order, and the
 * first error is returned as soon as it appears. The partner-pair stage then adds aliases to the
 * finished field list. The catalog alias assembly runs last, over those same fields, with the
 * catalog's words.
 */
#include "catalog_build/table_profiling.h"

#include <string>
#include <utility>

#include "aliases/mining/catalog_alias_assembly.h"
#include "aliases/mining/partner_pair_aliases.h"
#include "profile/profiling.h"

namespace korrimel::catalog {

CatalogResult<TableProfile> profile_table(const CatalogSource& source, const TableSchema& table,
                                          const CatalogSchema& catalog,
                                          const CatalogBuildConfig& config) {
  TableProfile profile{table.name, {}};
  profile.fields.reserve(table.columns.size());
  for (const ColumnInfo& column : table.columns) {
    auto field =
        profile_field(source, table.name, column, table.foreign_keys, catalog.tables, config);
    if (!field) return std::unexpected(std::move(field.error()));
    profile.fields.push_back(std::move(*field));
  }
  // This stage runs only after every column is profiled, because it reads and changes the whole
  // field list; its error is passed on unchanged.
  if (auto paired = add_partner_pair_aliases(source, table.name, profile.fields, config); !paired) {
    return std::unexpected(std::move(paired.error()));
  }
  assemble_catalog_aliases(profile.fields, config, catalog.words);
  return profile;
}

}  // namespace korrimel::catalog
