// What the catalog build reads of every table before it profiles any: the names, columns and
// foreign keys the source reports, and the words they name. Some verdicts on one column need the
// other tables: whether it refers to another table's integer key, and which words of an alias
// name the schema rather than a value.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "profile/schema_words.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

struct TableSchema {
  std::string name;  // as table_columns reported it
  std::vector<ColumnInfo> columns;
  std::vector<ForeignKeyInfo> foreign_keys;
};

struct CatalogSchema {
  explicit CatalogSchema(std::vector<TableSchema> tables);

  std::vector<TableSchema> tables;  // in the source's order
  SchemaWords words;                // of every table name and column name
};

// Whether `column`, of a table with the foreign keys `foreign_keys`, holds references to an
// integer key of the catalog: it is declared an integer (SQLite's rule: its type holds "int") and
// is not its table's primary key, and either its declared foreign key names an integer column of
// a catalog table, or, with none declared, its name is a catalog table's name in either number
// followed by the word "id" (physician_id beside physicians) and that table's one primary-key
// column is an integer.
bool refers_to_integer_key(const ColumnInfo& column, std::span<const ForeignKeyInfo> foreign_keys,
                           std::span<const TableSchema> catalog);

}  // namespace korrimel::catalog
