// Table profiling: one table of a source becomes its TableProfile. Every column is profiled;
// then the partner-column stage (aliases/mining/partner_pair_aliases.h) gives the value fields
// their partners' texts and mined names as persisted aliases; last, the catalog-side alias
// assembly runs over the fields. Runs on the caller's thread, one source operation at a time.
#pragma once

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/records.h"
#include "profile/catalog_schema.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

// Profiles the table `table` (its name as table_columns reported it, its columns and foreign
// keys) of the catalog `catalog`, whose tables decide which columns refer to integer keys and
// whose words no derived alias may be. Fails with the first source error that profiling or a
// pair query does not absorb; with config.continue_on_sample_error a failed pair query becomes
// the value field's reason "alias_sample_error:{partner column}:{error}" and the other pairs
// still run, unless it says the source itself cannot be read.
CatalogResult<TableProfile> profile_table(const CatalogSource& source, const TableSchema& table,
                                          const CatalogSchema& catalog,
                                          const CatalogBuildConfig& config);

}  // namespace korrimel::catalog
