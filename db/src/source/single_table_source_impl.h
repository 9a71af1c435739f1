// The member definitions of SingleTableSource, included beside each source that derives from it
// and instantiated there.
#pragma once

#include <array>
#include <utility>

#include "source/cell_tally.h"
#include "source/single_table_source.h"

namespace korrimel::catalog {

// kind is stored as a view, so it must outlive the source. The column names and the listing are
// kept separately: lookups use positions in column_names, while table_columns returns the listing
// unchanged.
template <typename Source>
SingleTableSource<Source>::SingleTableSource(std::string_view kind, std::string table_name,
                                             std::vector<std::string> column_names,
                                             std::vector<ColumnInfo> columns,
                                             std::optional<std::uint64_t> exact_distinct_limit)
    : kind_(kind),
      column_names_(std::move(column_names)),
      listing_{std::move(table_name), std::move(columns)},
      exact_distinct_limit_(exact_distinct_limit) {
  // Reserving room for every name avoids rehashing while the index is built.
  first_position_.reserve(column_names_.size());
  // try_emplace leaves an existing entry in place, so each name keeps its first position. For
  // example, names a, b, a give a→0 and b→1, and the second a can never be looked up.
  for (std::size_t i = 0; i < column_names_.size(); ++i)
    first_position_.try_emplace(column_names_[i], i);
}

template <typename Source>
std::optional<std::size_t> SingleTableSource<Source>::find_column(std::string_view column) const {
  // One hash lookup replaces a scan of the names; the result is nullopt when no column has the
  // name.
  const auto found = first_position_.find(column);
  if (found == first_position_.end()) return std::nullopt;
  return found->second;
}

template <typename Source>
CatalogResult<void> SingleTableSource<Source>::check_table(std::string_view table) const {
  // An exact byte comparison with the listing's table name; the error text names the table and the
  // source kind.
  if (table != listing_.first)
    return std::unexpected(CatalogError::schema("table '" + std::string(table) + "' not found in " +
                                                std::string(kind_) + " catalog"));
  return {};
}

template <typename Source>
CatalogResult<std::size_t> SingleTableSource<Source>::column_position(
    std::string_view table, std::string_view column) const {
  // Because the table is checked before the column, an error for a wrong table hides a wrong
  // column.
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  if (const auto position = find_column(column)) return *position;
  return std::unexpected(CatalogError::schema("column '" + std::string(column) + "' not found in " +
                                              std::string(kind_) + " table '" + listing_.first +
                                              "'"));
}

template <typename Source>
CatalogResult<std::vector<std::string>> SingleTableSource<Source>::list_tables() const {
  return std::vector<std::string>{listing_.first};
}

template <typename Source>
CatalogResult<TableColumns> SingleTableSource<Source>::table_columns(std::string_view table) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return listing_;
}

template <typename Source>
CatalogResult<bool> SingleTableSource<Source>::has_column(std::string_view table,
                                                          std::string_view column) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return find_column(column).has_value();
}

template <typename Source>
CatalogResult<std::vector<std::string>> SingleTableSource<Source>::primary_key_columns(
    std::string_view table) const {
  // After the table check the answer is always empty, because this source keeps no keys.
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return std::vector<std::string>{};
}

template <typename Source>
CatalogResult<std::vector<ForeignKeyInfo>> SingleTableSource<Source>::foreign_keys(
    std::string_view table) const {
  // Likewise always empty once the table has been found.
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return std::vector<ForeignKeyInfo>{};
}

template <typename Source>
CatalogResult<std::vector<std::string>> SingleTableSource<Source>::sample_values(
    std::string_view table, std::string_view column, std::size_t limit) const {
  // Passes value_counts' result, error included, to value_texts, so sample_values shares its limit
  // handling and its errors.
  return value_texts(value_counts(table, column, limit));
}

template <typename Source>
CatalogResult<std::vector<ValueCount>> SingleTableSource<Source>::value_counts(
    std::string_view table, std::string_view column, std::size_t limit) const {
  // A zero limit answers empty before any name is checked, so it never reports a wrong table or
  // column.
  if (limit == 0) return std::vector<ValueCount>{};
  auto position = column_position(table, column);
  if (!position) return std::unexpected(std::move(position.error()));
  // The call is made through Source's type, so a same-named member declared in Source is found
  // before the base's own. No virtual dispatch is involved, and the other two counts below work
  // the same way.
  return static_cast<const Source&>(*this).column_value_counts(*position, limit);
}

template <typename Source>
CatalogResult<std::optional<std::uint64_t>> SingleTableSource<Source>::distinct_count(
    std::string_view table, std::string_view column) const {
  auto position = column_position(table, column);
  if (!position) return std::unexpected(std::move(position.error()));
  return static_cast<const Source&>(*this).column_distinct_count(*position);
}

template <typename Source>
CatalogResult<std::optional<FieldCounts>> SingleTableSource<Source>::field_counts(
    std::string_view table, std::string_view column) const {
  auto position = column_position(table, column);
  if (!position) return std::unexpected(std::move(position.error()));
  // The count is wrapped in an engaged optional, so a column that is found always gives an answer.
  auto counts = static_cast<const Source&>(*this).column_field_counts(*position);
  if (!counts) return std::unexpected(std::move(counts.error()));
  return std::optional<FieldCounts>(*counts);
}

template <typename Source>
template <typename Tally>
CatalogResult<typename Tally::Answer> SingleTableSource<Source>::tally_column(std::size_t position,
                                                                              Tally tally) const {
  // add receives every cell, null ones included, and returns true once the tally needs no more,
  // which is why the visitor negates it. A Stopped error from walk takes the place of the tally's
  // answer.
  const std::array<std::size_t, 1> positions{position};
  auto walked = walk(positions, [&](RowCells cells) { return !tally.add(cells[0]); });
  if (!walked) return std::unexpected(std::move(walked.error()));
  return std::move(tally).finish();
}

template <typename Source>
CatalogResult<std::vector<ValueCount>> SingleTableSource<Source>::column_value_counts(
    std::size_t position, std::size_t limit) const {
  // When called from value_counts, the limit given to ValuesTally is never zero.
  return tally_column(position, source_detail::ValuesTally(limit));
}

template <typename Source>
CatalogResult<std::optional<std::uint64_t>> SingleTableSource<Source>::column_distinct_count(
    std::size_t position) const {
  // DistinctTally receives exact_distinct_limit_, which is empty when there is no bound.
  return tally_column(position, source_detail::DistinctTally(exact_distinct_limit_));
}

template <typename Source>
CatalogResult<FieldCounts> SingleTableSource<Source>::column_field_counts(
    std::size_t position) const {
  return tally_column(position, source_detail::CountsTally{});
}

template <typename Source>
CatalogResult<std::vector<AliasPairCount>> SingleTableSource<Source>::alias_pairs(
    std::string_view table, std::string_view value_column, std::string_view alias_column,
    std::size_t limit) const {
  // As in value_counts, a zero limit answers empty before either column is checked.
  if (limit == 0) return std::vector<AliasPairCount>{};
  auto value_position = column_position(table, value_column);
  if (!value_position) return std::unexpected(std::move(value_position.error()));
  auto alias_position = column_position(table, alias_column);
  if (!alias_position) return std::unexpected(std::move(alias_position.error()));
  source_detail::BoundedPairCounts pairs(limit);
  // One walk reads both columns: cells[0] is the value column and cells[1] is the alias column.
  const std::array<std::size_t, 2> positions{*value_position, *alias_position};
  auto walked = walk(positions, [&](RowCells cells) {
    const auto& value = cells[0];
    const auto& alias = cells[1];
    // Rows with a null or blank cell, or whose alias equals its value, are skipped without ending
    // the walk.
    if (!value || !alias || value->empty() || alias->empty() || *value == *alias) return true;
    // The walk continues only while add returns true.
    return pairs.add(*value, *alias);
  });
  if (!walked) return std::unexpected(std::move(walked.error()));
  return std::move(pairs).finish();
}

}  // namespace korrimel::catalog
