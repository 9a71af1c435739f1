// The checks that the texts a caller hands a catalog builder are UTF-8. A catalog holds only UTF-8
// texts, which its snapshot stores as JSON, so a build that took any other bytes would make a
// catalog that could be saved but never loaded again. The CSV and SQLite sources check the texts
// they read themselves. Each check gives an InvalidArgument error "{where} is not valid UTF-8:
// {fault}" for the first text that is not, naming where it lies without repeating its bytes.
#pragma once

#include <span>
#include <string_view>

#include "korrimel/catalog/builders/builder_arguments.h"
#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// "catalog alias entry {i} table", "... column", "... canonical", "... alias {k}".
CatalogResult<void> check_alias_entry_texts(std::span<const CatalogAliasEntry> entries);

// "table_name" of a records or CSV build given a table name.
CatalogResult<void> check_table_name_text(std::string_view table_name);

// The column names in order, "column {k} name", then the records' cells in order, each record's
// in the column order: "record {i} column '{name}'". Keys outside the column list are not read by
// the build, so they are not checked.
CatalogResult<void> check_records_texts(const RecordsTable& records);

}  // namespace korrimel::catalog
