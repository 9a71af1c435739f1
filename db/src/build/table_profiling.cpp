/*
 * Turns one table's columns into field profiles in column order, then mines partner-column alias
 * pairs across those fields, and finally assembles catalog aliases over them. The first profiling
 * or pair error ends the call and is returned, while the assembly step returns nothing to check.
 */
#include "build/table_profiling.h"

#include <string>
#include <utility>

#include "aliases/mining/catalog_alias_assembly.h"
#include "aliases/mining/partner_pair_aliases.h"
#include "profile/profiling.h"

namespace korrimel::catalog {

CatalogResult<TableProfile> profile_table(const CatalogSource& source, std::string_view table,
                                          std::vector<ColumnInfo> columns,
                                          std::vector<ForeignKeyInfo> foreign_keys,
                                          const CatalogBuildConfig& config) {
  TableProfile profile{std::string(table), {}};
  profile.fields.reserve(columns.size());
  for (ColumnInfo& column : columns) {
    auto field = profile_field(source, table, std::move(column), foreign_keys, config);
    if (!field) return std::unexpected(std::move(field.error()));
    profile.fields.push_back(std::move(*field));
  }
  // Partner pairs run only after every field is profiled, since a pair spans two columns of this
  // table.
  if (auto paired = add_partner_pair_aliases(source, table, profile.fields, config); !paired) {
    return std::unexpected(std::move(paired.error()));
  }
  assemble_catalog_aliases(profile.fields, config);
  return profile;
}

}  // namespace korrimel::catalog
