// Table profiling: one table of a source becomes its TableProfile. Every column is profiled;
// then the partner-column stage (aliases/mining/partner_pair_aliases.h) gives the value fields
// their partners' texts and mined names as persisted aliases; last, the catalog-side alias
// assembly runs over the fields. Runs on the caller's thread, one source operation at a time.
#pragma once

#include <string_view>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/records.h"
#include "korrimel/catalog/source/catalog_source.h"

namespace korrimel::catalog {

// Profiles the table `table` (the name table_columns reported) with its columns and foreign keys.
// Fails with the first source error that profiling or a pair query does not absorb; with
// config.continue_on_sample_error a failed pair query becomes the value field's reason
// "alias_sample_error:{partner column}:{error}" and the other pairs still run, unless it says the
// source itself cannot be read.
CatalogResult<TableProfile> profile_table(const CatalogSource& source, std::string_view table,
                                          std::vector<ColumnInfo> columns,
                                          std::vector<ForeignKeyInfo> foreign_keys,
                                          const CatalogBuildConfig& config);

}  // namespace korrimel::catalog
