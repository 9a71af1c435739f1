/*
 * Builds the one in-memory table of records. infer_record_columns derives each column's type word
 * and nullability from the records. RecordsCatalogSource passes the names and the listing to
 * SingleTableSource and supplies only walk_rows, which reads one record at a time and looks up
 * each requested cell by column name.
 */
#include "source/records_source.h"

#include <array>

#include "korrimel/core/unicode.h"
#include "source/column_types.h"
#include "source/single_table_source_impl.h"

namespace korrimel::catalog {

// Each column costs one map lookup per record, so the work grows as names × records. With no
// records, every column is non-nullable and is typed from an empty tally.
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
      // The text reaches the tally as stored, even when it is blank.
      tally.add_cell(*it->second);
    }
    columns.push_back({name, std::string(column_type_from_tally(tally)), nullable});
  }
  return columns;
}

namespace {

std::vector<std::string> names_of(const std::vector<RecordColumn>& columns) {
  std::vector<std::string> names;
  names.reserve(columns.size());
  for (const RecordColumn& c : columns) names.push_back(c.name);
  return names;
}

std::vector<ColumnInfo> listing_of(const std::vector<RecordColumn>& columns) {
  std::vector<ColumnInfo> infos;
  infos.reserve(columns.size());
  for (const RecordColumn& c : columns)
    infos.push_back({c.name, c.data_type, std::nullopt, c.is_nullable, false});
  return infos;
}

// The trimmed text of a record's cell; nullopt for a null cell.
std::optional<std::string_view> cell(const RecordCells& record, std::string_view column) {
  const auto it = record.find(column);
  if (it == record.end() || !it->second) return std::nullopt;
  return core::trim_white_space(*it->second);
}

}  // namespace

// The base is initialized before columns_, so names_of and listing_of read the columns before they
// are moved. Both keep the given order, so a position means the same column in each.
RecordsCatalogSource::RecordsCatalogSource(std::optional<std::uint64_t> exact_distinct_limit,
                                           std::string table_name,
                                           std::vector<RecordColumn> columns,
                                           std::vector<RecordCells> records)
    : SingleTableSource<RecordsCatalogSource>("records", std::move(table_name), names_of(columns),
                                              listing_of(columns), exact_distinct_limit),
      columns_(std::move(columns)),
      records_(std::move(records)) {}

template <typename Visit>
CatalogResult<void> RecordsCatalogSource::walk_rows(std::span<const std::size_t> positions,
                                                    Visit&& visit) const {
  // positions must hold at most MAX_WALK_COLUMNS entries, the size of this array. row views only
  // the first positions.size() slots, which are refilled for every record.
  std::array<std::optional<std::string_view>, MAX_WALK_COLUMNS> cells;
  const RowCells row(cells.data(), positions.size());
  for (const RecordCells& record : records_) {
    for (std::size_t i = 0; i < positions.size(); ++i)
      cells[i] = cell(record, column_names()[positions[i]]);
    // The views point into records_ and stay valid only while visit runs. This loop never fails,
    // so an error can only come from the base's walk.
    if (!visit(row)) break;
  }
  return {};
}

// Instantiates the base's member definitions here, to match the extern template declaration in the
// header.
template class SingleTableSource<RecordsCatalogSource>;

}  // namespace korrimel::catalog
