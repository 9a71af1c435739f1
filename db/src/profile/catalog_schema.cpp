/*
 * Holds each table's name, columns and foreign keys, and gathers the words of every table and
 * column name into a SchemaWords when it is built. refers_to_integer_key decides whether a column
 * points at another table's integer key, first by its declared foreign key and otherwise by the
 * "<table> id" naming form. Tables are matched by ASCII case-insensitive name, or by normalized
 * name in either number.
 */
#include "profile/catalog_schema.h"

#include <algorithm>
#include <optional>

#include "korrimel/core/normalize/identifier.h"
#include "text/ascii_case.h"
#include "text/singular_form.h"

namespace korrimel::catalog {
namespace {

bool is_integer_column(const ColumnInfo& column) {
  // A case-insensitive substring test, so "INTEGER", "bigint" and also "point" all count.
  return contains_ignoring_ascii_case(column.data_type, "int");
}

bool same_name(std::string_view a, std::string_view b) {
  // Only ASCII letters are folded, and lengths must match exactly.
  return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
           return core::ascii_lower(x) == core::ascii_lower(y);
         });
}

const TableSchema* find_table(std::span<const TableSchema> catalog, std::string_view name) {
  const auto found = std::ranges::find_if(
      catalog, [&](const TableSchema& table) { return same_name(table.name, name); });
  // The first table in the catalog's order wins among names that differ only in case.
  return found == catalog.end() ? nullptr : &*found;
}

// The normalized table name with its last word made singular, when the rules shorten it.
std::optional<std::string> singular_key(const std::string& key) {
  // Only the last word is made singular: "order items" becomes "order " plus
  // singular_form("items"). With no space, the whole key is that word.
  const std::size_t space = key.rfind(' ');
  const std::size_t last = space == std::string::npos ? 0 : space + 1;
  std::optional<std::string> singular = singular_form(std::string_view(key).substr(last));
  if (!singular) return std::nullopt;
  return key.substr(0, last) + *singular;
}

// The table's one primary-key column is an integer.
bool has_integer_key(const TableSchema& table) {
  const ColumnInfo* key = nullptr;
  for (const ColumnInfo& column : table.columns) {
    if (!column.is_primary_key) continue;
    // A second primary-key column makes the key composite, which does not count.
    if (key != nullptr) return false;
    key = &column;
  }
  return key != nullptr && is_integer_column(*key);
}

// The table named by a column name of the form "<table> id", in either number.
const TableSchema* table_named_by_id(std::string_view column_name,
                                     std::span<const TableSchema> catalog) {
  const std::string key = core::normalize_identifier(column_name);
  // normalize_identifier separates words with spaces, so "physician_id" is tested as "physician
  // id" and its stem is "physician".
  if (!key.ends_with(" id")) return nullptr;
  const std::string_view stem = std::string_view(key).substr(0, key.size() - 3);
  for (const TableSchema& table : catalog) {
    const std::string table_key = core::normalize_identifier(table.name);
    // The stem matches a table's normalized name, or that name with its last word made singular.
    // The first matching table in catalog order is used.
    if (table_key == stem || singular_key(table_key) == stem) return &table;
  }
  return nullptr;
}

}  // namespace

// The words are gathered once here, so tables added to the vector later are not in them.
CatalogSchema::CatalogSchema(std::vector<TableSchema> tables_in) : tables(std::move(tables_in)) {
  for (const TableSchema& table : tables) {
    words.add_name(table.name);
    for (const ColumnInfo& column : table.columns) words.add_name(column.name);
  }
}

bool refers_to_integer_key(const ColumnInfo& column, std::span<const ForeignKeyInfo> foreign_keys,
                           std::span<const TableSchema> catalog) {
  // A primary key, or a column whose type lacks "int", never refers to a key.
  if (column.is_primary_key || !is_integer_column(column)) return false;
  const auto declared = std::ranges::find_if(
      foreign_keys, [&](const ForeignKeyInfo& key) { return key.column == column.name; });
  // A declared foreign key decides alone. If its table is missing, the answer is false and the
  // name form is not tried.
  if (declared != foreign_keys.end()) {
    const TableSchema* referenced = find_table(catalog, declared->referenced_table);
    if (referenced == nullptr) return false;
    // Some column of the referenced table must have the declared name, compared
    // case-insensitively, and an integer type.
    return std::ranges::any_of(referenced->columns, [&](const ColumnInfo& target) {
      return same_name(target.name, declared->referenced_column) && is_integer_column(target);
    });
  }
  const TableSchema* named = table_named_by_id(column.name, catalog);
  return named != nullptr && has_integer_key(*named);
}

}  // namespace korrimel::catalog
