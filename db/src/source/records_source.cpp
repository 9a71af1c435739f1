#include "korrimel/catalog/source/records_source.h"

#include "korrimel/catalog/csv/column_types.h"
#include "korrimel/core/unicode.h"
#include "source/cell_tally.h"

namespace korrimel::catalog {

using source_detail::BoundedDistinctSet;
using source_detail::BoundedPairCounts;
using source_detail::BoundedValueCounts;
using source_detail::CellCensus;

std::vector<RecordColumn> infer_record_columns(std::span<const std::string> column_names,
                                               std::span<const RecordCells> records) {
  std::vector<RecordColumn> columns;
  columns.reserve(column_names.size());
  for (const std::string& name : column_names) {
    ColumnTypeTally tally;
    bool nullable = false;
    for (const RecordCells& record : records) {
      const auto it = record.find(name);
      if (it == record.end() || !it->second) {
        nullable = true;
        continue;
      }
      tally.add_cell(*it->second);
    }
    columns.push_back({name, std::string(column_type_from_tally(tally)), nullable});
  }
  return columns;
}

CatalogResult<void> RecordsCatalogSource::check_table(std::string_view table) const {
  if (table != table_name_)
    return std::unexpected(
        CatalogError::schema("table '" + std::string(table) + "' not found in records catalog"));
  return {};
}

CatalogResult<const RecordColumn*> RecordsCatalogSource::records_column_index(
    std::string_view table, std::string_view column) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  for (const RecordColumn& c : columns_)
    if (c.name == column) return &c;
  return std::unexpected(CatalogError::schema(
      "column '" + std::string(column) + "' not found in records table '" + table_name_ + "'"));
}

std::optional<std::string_view> RecordsCatalogSource::cell(const RecordCells& record,
                                                           std::string_view column) {
  const auto it = record.find(column);
  if (it == record.end() || !it->second) return std::nullopt;
  return core::trim_white_space(*it->second);
}

CatalogResult<std::vector<std::string>> RecordsCatalogSource::list_tables() const {
  return std::vector<std::string>{table_name_};
}

CatalogResult<TableColumns> RecordsCatalogSource::table_columns(std::string_view table) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  std::vector<ColumnInfo> infos;
  infos.reserve(columns_.size());
  for (const RecordColumn& c : columns_)
    infos.push_back({c.name, c.data_type, std::nullopt, c.is_nullable, false});
  return TableColumns{table_name_, std::move(infos)};
}

CatalogResult<bool> RecordsCatalogSource::has_column(std::string_view table,
                                                     std::string_view column) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  for (const RecordColumn& c : columns_)
    if (c.name == column) return true;
  return false;
}

CatalogResult<std::vector<std::string>> RecordsCatalogSource::primary_key_columns(
    std::string_view table) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return std::vector<std::string>{};
}

CatalogResult<std::vector<ForeignKeyInfo>> RecordsCatalogSource::foreign_keys(
    std::string_view table) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return std::vector<ForeignKeyInfo>{};
}

CatalogResult<std::vector<std::string>> RecordsCatalogSource::sample_values(
    std::string_view table, std::string_view column, std::size_t limit) const {
  return value_texts(value_counts(table, column, limit));
}

CatalogResult<std::vector<ValueCount>> RecordsCatalogSource::value_counts(std::string_view table,
                                                                          std::string_view column,
                                                                          std::size_t limit) const {
  if (limit == 0) return std::vector<ValueCount>{};
  auto found = records_column_index(table, column);
  if (!found) return std::unexpected(std::move(found.error()));
  const std::string_view name = (*found)->name;
  BoundedValueCounts counts(limit);
  for (const RecordCells& record : records_) {
    const auto value = cell(record, name);
    if (value && !value->empty()) counts.add(*value);
  }
  return std::move(counts).finish();
}

CatalogResult<std::optional<std::uint64_t>> RecordsCatalogSource::distinct_count(
    std::string_view table, std::string_view column) const {
  auto found = records_column_index(table, column);
  if (!found) return std::unexpected(std::move(found.error()));
  const std::string_view name = (*found)->name;
  BoundedDistinctSet distinct(exact_distinct_limit_);
  for (const RecordCells& record : records_) {
    const auto value = cell(record, name);
    if (value && !value->empty() && !distinct.add(*value)) return std::optional<std::uint64_t>();
  }
  return std::optional<std::uint64_t>(distinct.size());
}

CatalogResult<std::optional<FieldCounts>> RecordsCatalogSource::field_counts(
    std::string_view table, std::string_view column) const {
  auto found = records_column_index(table, column);
  if (!found) return std::unexpected(std::move(found.error()));
  const std::string_view name = (*found)->name;
  CellCensus census;
  for (const RecordCells& record : records_) {
    if (const auto value = cell(record, name)) {
      census.add_present(*value);
    } else {
      census.add_null();
    }
  }
  return std::optional<FieldCounts>(census.counts());
}

CatalogResult<std::vector<AliasPairCount>> RecordsCatalogSource::alias_pairs(
    std::string_view table, std::string_view value_column, std::string_view alias_column,
    std::size_t limit) const {
  if (limit == 0) return std::vector<AliasPairCount>{};
  auto value_found = records_column_index(table, value_column);
  if (!value_found) return std::unexpected(std::move(value_found.error()));
  auto alias_found = records_column_index(table, alias_column);
  if (!alias_found) return std::unexpected(std::move(alias_found.error()));
  const std::string_view value_name = (*value_found)->name;
  const std::string_view alias_name = (*alias_found)->name;
  BoundedPairCounts pairs(limit);
  for (const RecordCells& record : records_) {
    const auto value = cell(record, value_name);
    const auto alias = cell(record, alias_name);
    if (!value || !alias || value->empty() || alias->empty() || *value == *alias) continue;
    if (!pairs.add(*value, *alias)) break;
  }
  return std::move(pairs).finish();
}

}  // namespace korrimel::catalog
