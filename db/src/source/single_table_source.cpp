/*
 * Answers the catalog operations for a source that holds one table. The schema calls compare the
 * table name with the listing and answer from the stored names. value_counts, distinct_count,
 * field_counts and alias_pairs each resolve column positions, make one walk over the rows through
 * walk_rows, and feed the cells to a bounded counter whose result they return. Errors from the
 * name checks or from the walk pass through unchanged.
 */
#include "korrimel/catalog/source/single_table_source.h"

#include <array>
#include <utility>

#include "source/cell_tally.h"

namespace korrimel::catalog {

using source_detail::BoundedDistinctSet;
using source_detail::BoundedPairCounts;
using source_detail::BoundedValueCounts;
using source_detail::CellCensus;

// kind_ is a view, so the kind text must outlive the source. The table name lives in the listing,
// which check_table compares against.
SingleTableSource::SingleTableSource(std::string_view kind, std::string table_name,
                                     std::vector<std::string> column_names,
                                     std::vector<ColumnInfo> columns,
                                     std::optional<std::uint64_t> exact_distinct_limit)
    : kind_(kind),
      column_names_(std::move(column_names)),
      listing_{std::move(table_name), std::move(columns)},
      exact_distinct_limit_(exact_distinct_limit) {}

template <typename Visit>
CatalogResult<void> SingleTableSource::walk(std::span<const std::size_t> positions,
                                            Visit&& visit) const {
  // Wraps the callable in a RowVisitor whose visit forwards each row's cells, so walk_rows takes a
  // single visitor type. The callable is held by reference and is used only during the walk.
  struct Adapter final : RowVisitor {
    explicit Adapter(Visit& v) : visit_row(v) {}
    bool visit(RowCells cells) override { return visit_row(cells); }
    Visit& visit_row;
  };
  Adapter adapter(visit);
  return walk_rows(positions, adapter);
}

// An exact byte comparison with the listing's table name; the error names both the table and the
// source kind.
CatalogResult<void> SingleTableSource::check_table(std::string_view table) const {
  if (table != listing_.first)
    return std::unexpected(CatalogError::schema("table '" + std::string(table) + "' not found in " +
                                                std::string(kind_) + " catalog"));
  return {};
}

CatalogResult<std::size_t> SingleTableSource::column_position(std::string_view table,
                                                              std::string_view column) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  // A linear scan that returns the first match, so when names repeat, the later columns are never
  // found. The table is checked first, so when both names are wrong, the error names the table.
  for (std::size_t i = 0; i < column_names_.size(); ++i)
    if (column_names_[i] == column) return i;
  return std::unexpected(CatalogError::schema("column '" + std::string(column) + "' not found in " +
                                              std::string(kind_) + " table '" + listing_.first +
                                              "'"));
}

CatalogResult<std::vector<std::string>> SingleTableSource::list_tables() const {
  return std::vector<std::string>{listing_.first};
}

CatalogResult<TableColumns> SingleTableSource::table_columns(std::string_view table) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return listing_;
}

CatalogResult<bool> SingleTableSource::has_column(std::string_view table,
                                                  std::string_view column) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  for (const std::string& name : column_names_)
    if (name == column) return true;
  return false;
}

// After the table check the answer is always empty, because no keys are kept.
CatalogResult<std::vector<std::string>> SingleTableSource::primary_key_columns(
    std::string_view table) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return std::vector<std::string>{};
}

CatalogResult<std::vector<ForeignKeyInfo>> SingleTableSource::foreign_keys(
    std::string_view table) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return std::vector<ForeignKeyInfo>{};
}

// Passes value_counts' result, error included, to value_texts.
CatalogResult<std::vector<std::string>> SingleTableSource::sample_values(std::string_view table,
                                                                         std::string_view column,
                                                                         std::size_t limit) const {
  return value_texts(value_counts(table, column, limit));
}

CatalogResult<std::vector<ValueCount>> SingleTableSource::value_counts(std::string_view table,
                                                                       std::string_view column,
                                                                       std::size_t limit) const {
  // Returns an empty list before any name is checked, so a limit of zero never reports a wrong
  // table or column.
  if (limit == 0) return std::vector<ValueCount>{};
  auto position = column_position(table, column);
  if (!position) return std::unexpected(std::move(position.error()));
  BoundedValueCounts counts(limit);
  const std::array<std::size_t, 1> positions{*position};
  auto walked = walk(positions, [&](RowCells cells) {
    // Null and blank cells are skipped. Every row is walked, because this visitor always returns
    // true.
    if (cells[0] && !cells[0]->empty()) counts.add(*cells[0]);
    return true;
  });
  if (!walked) return std::unexpected(std::move(walked.error()));
  return std::move(counts).finish();
}

CatalogResult<std::optional<std::uint64_t>> SingleTableSource::distinct_count(
    std::string_view table, std::string_view column) const {
  auto position = column_position(table, column);
  if (!position) return std::unexpected(std::move(position.error()));
  BoundedDistinctSet distinct(exact_distinct_limit_);
  bool past_bound = false;
  const std::array<std::size_t, 1> positions{*position};
  auto walked = walk(positions, [&](RowCells cells) {
    // A false answer from add marks the bound as passed and ends the walk on that row; null and
    // blank cells are never added.
    if (cells[0] && !cells[0]->empty() && !distinct.add(*cells[0])) past_bound = true;
    return !past_bound;
  });
  if (!walked) return std::unexpected(std::move(walked.error()));
  // An empty optional, not an error, tells the caller that the count passed the bound.
  if (past_bound) return std::optional<std::uint64_t>();
  return std::optional<std::uint64_t>(distinct.size());
}

CatalogResult<std::optional<FieldCounts>> SingleTableSource::field_counts(
    std::string_view table, std::string_view column) const {
  auto position = column_position(table, column);
  if (!position) return std::unexpected(std::move(position.error()));
  CellCensus census;
  const std::array<std::size_t, 1> positions{*position};
  auto walked = walk(positions, [&](RowCells cells) {
    // Every row counts once: present cells, blank ones included, go to add_present, and null cells
    // go to add_null.
    if (cells[0]) {
      census.add_present(*cells[0]);
    } else {
      census.add_null();
    }
    return true;
  });
  if (!walked) return std::unexpected(std::move(walked.error()));
  // The answer is always engaged, even when there are no rows.
  return std::optional<FieldCounts>(census.counts());
}

CatalogResult<std::vector<AliasPairCount>> SingleTableSource::alias_pairs(
    std::string_view table, std::string_view value_column, std::string_view alias_column,
    std::size_t limit) const {
  // As in value_counts, a zero limit answers empty before either column is checked.
  if (limit == 0) return std::vector<AliasPairCount>{};
  auto value_position = column_position(table, value_column);
  if (!value_position) return std::unexpected(std::move(value_position.error()));
  auto alias_position = column_position(table, alias_column);
  if (!alias_position) return std::unexpected(std::move(alias_position.error()));
  BoundedPairCounts pairs(limit);
  // One walk reads both columns: cells[0] is the value column and cells[1] is the alias column.
  const std::array<std::size_t, 2> positions{*value_position, *alias_position};
  auto walked = walk(positions, [&](RowCells cells) {
    const auto& value = cells[0];
    const auto& alias = cells[1];
    // Rows where either cell is null or blank, or where the alias equals the value, are passed
    // over without ending the walk.
    if (!value || !alias || value->empty() || alias->empty() || *value == *alias) return true;
    // The walk continues only while add returns true.
    return pairs.add(*value, *alias);
  });
  if (!walked) return std::unexpected(std::move(walked.error()));
  return std::move(pairs).finish();
}

}  // namespace korrimel::catalog
