/*
 * Checks caller-given texts for UTF-8 faults in a fixed order and returns the refusal for the
 * first bad one. Each check passes a lambda that builds the place name, so the label string is
 * built only when a text fails.
 */
#include "builders/caller_texts.h"

#include <string>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

// Nothing when `text` is UTF-8, else the refusal of `where`.
CatalogResult<void> check_text(std::string_view text, const auto& where) {
  const auto fault = core::find_utf8_fault(text);
  if (!fault) return {};
  return refuse_argument(std::string(where()) +
                         " is not valid UTF-8: " + core::utf8_fault_text(*fault));
}

}  // namespace

CatalogResult<void> check_alias_entry_texts(std::span<const CatalogAliasEntry> entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CatalogAliasEntry& entry = entries[i];
    const std::string prefix = "catalog alias entry " + std::to_string(i) + " ";
    // Table, column and canonical are checked in that order, before the entry's aliases by index.
    for (auto [part, text] : {std::pair{"table", &entry.table}, std::pair{"column", &entry.column},
                              std::pair{"canonical", &entry.canonical}}) {
      if (auto checked = check_text(*text, [&] { return prefix + part; }); !checked) return checked;
    }
    for (std::size_t k = 0; k < entry.aliases.size(); ++k) {
      if (auto checked =
              check_text(entry.aliases[k], [&] { return prefix + "alias " + std::to_string(k); });
          !checked)
        return checked;
    }
  }
  return {};
}

CatalogResult<void> check_table_name_text(std::string_view table_name) {
  return check_text(table_name, [] { return "table_name"; });
}

CatalogResult<void> check_records_texts(const RecordsTable& records) {
  // Every column name is checked before any cell.
  for (std::size_t k = 0; k < records.columns.size(); ++k) {
    if (auto checked =
            check_text(records.columns[k], [&] { return "column " + std::to_string(k) + " name"; });
        !checked)
      return checked;
  }
  for (std::size_t i = 0; i < records.records.size(); ++i) {
    const RecordCells& record = records.records[i];
    // Cells are walked in column-list order rather than map order, so the reported fault follows
    // the documented order; missing or null cells are skipped.
    for (const std::string& column : records.columns) {
      const auto cell = record.find(column);
      if (cell == record.end() || !cell->second) continue;
      if (auto checked = check_text(
              *cell->second,
              [&] { return "record " + std::to_string(i) + " column '" + column + "'"; });
          !checked)
        return checked;
    }
  }
  return {};
}

}  // namespace korrimel::catalog
