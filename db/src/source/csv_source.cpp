#include "korrimel/catalog/source/csv_source.h"

#include "korrimel/catalog/csv/reader.h"
#include "korrimel/core/unicode.h"
#include "source/cell_tally.h"

namespace korrimel::catalog {
namespace {

using source_detail::BoundedDistinctSet;
using source_detail::BoundedPairCounts;
using source_detail::BoundedValueCounts;
using source_detail::CellCensus;

// The trimmed cell at `index`, or nullopt when the record has no such field.
std::optional<std::string_view> cell(const CsvRecord& record, std::size_t index) {
  if (index >= record.size()) return std::nullopt;
  return core::trim_white_space(record[index]);
}

// Streams the data records of the file through `visit` until it returns false or the file ends.
template <typename Visit>
CatalogResult<void> for_each_record(const std::string& path, char delimiter, bool has_headers,
                                    Visit&& visit) {
  auto reader = open_csv_reader(path, delimiter, has_headers);
  if (!reader) return std::unexpected(std::move(reader.error()));
  CsvRecord record;
  while (true) {
    auto got = reader->read_record(record);
    if (!got) return std::unexpected(std::move(got.error()));
    if (!*got || !visit(record)) return {};
  }
}

}  // namespace

std::vector<ColumnInfo> csv_column_infos(std::span<const std::string> header_names,
                                         std::span<const std::string_view> type_words) {
  std::vector<ColumnInfo> columns;
  columns.reserve(header_names.size());
  for (std::size_t i = 0; i < header_names.size(); ++i) {
    const std::string_view type = i < type_words.size() ? type_words[i] : std::string_view();
    columns.push_back({header_names[i], std::string(type), std::nullopt, true, false});
  }
  return columns;
}

CatalogResult<void> CsvCatalogSource::check_table(std::string_view table) const {
  if (table != listing_.first)
    return std::unexpected(
        CatalogError::schema("table '" + std::string(table) + "' not found in CSV catalog"));
  return {};
}

CatalogResult<std::size_t> CsvCatalogSource::csv_column_index(std::string_view table,
                                                              std::string_view column) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  for (std::size_t i = 0; i < header_names_.size(); ++i)
    if (header_names_[i] == column) return i;
  return std::unexpected(CatalogError::schema("column '" + std::string(column) +
                                              "' not found in CSV table '" + listing_.first + "'"));
}

CatalogResult<std::vector<std::string>> CsvCatalogSource::list_tables() const {
  return std::vector<std::string>{listing_.first};
}

CatalogResult<TableColumns> CsvCatalogSource::table_columns(std::string_view table) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return listing_;
}

CatalogResult<bool> CsvCatalogSource::has_column(std::string_view table,
                                                 std::string_view column) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  for (const std::string& name : header_names_)
    if (name == column) return true;
  return false;
}

CatalogResult<std::vector<std::string>> CsvCatalogSource::primary_key_columns(
    std::string_view table) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return std::vector<std::string>{};
}

CatalogResult<std::vector<ForeignKeyInfo>> CsvCatalogSource::foreign_keys(
    std::string_view table) const {
  if (auto checked = check_table(table); !checked) return std::unexpected(checked.error());
  return std::vector<ForeignKeyInfo>{};
}

CatalogResult<std::vector<std::string>> CsvCatalogSource::sample_values(std::string_view table,
                                                                        std::string_view column,
                                                                        std::size_t limit) const {
  return value_texts(value_counts(table, column, limit));
}

CatalogResult<std::vector<ValueCount>> CsvCatalogSource::value_counts(std::string_view table,
                                                                      std::string_view column,
                                                                      std::size_t limit) const {
  if (limit == 0) return std::vector<ValueCount>{};
  auto index = csv_column_index(table, column);
  if (!index) return std::unexpected(std::move(index.error()));
  BoundedValueCounts counts(limit);
  auto read = for_each_record(path_, delimiter_, has_headers_, [&](const CsvRecord& record) {
    const auto value = cell(record, *index);
    if (value && !value->empty()) counts.add(*value);
    return true;
  });
  if (!read) return std::unexpected(std::move(read.error()));
  return std::move(counts).finish();
}

CatalogResult<std::optional<std::uint64_t>> CsvCatalogSource::distinct_count(
    std::string_view table, std::string_view column) const {
  auto index = csv_column_index(table, column);
  if (!index) return std::unexpected(std::move(index.error()));
  BoundedDistinctSet distinct(exact_distinct_limit_);
  bool past_bound = false;
  auto read = for_each_record(path_, delimiter_, has_headers_, [&](const CsvRecord& record) {
    const auto value = cell(record, *index);
    if (value && !value->empty() && !distinct.add(*value)) past_bound = true;
    return !past_bound;
  });
  if (!read) return std::unexpected(std::move(read.error()));
  if (past_bound) return std::optional<std::uint64_t>();
  return std::optional<std::uint64_t>(distinct.size());
}

CatalogResult<std::optional<FieldCounts>> CsvCatalogSource::field_counts(
    std::string_view table, std::string_view column) const {
  auto index = csv_column_index(table, column);
  if (!index) return std::unexpected(std::move(index.error()));
  CellCensus census;
  auto read = for_each_record(path_, delimiter_, has_headers_, [&](const CsvRecord& record) {
    if (const auto value = cell(record, *index)) {
      census.add_present(*value);
    } else {
      census.add_null();
    }
    return true;
  });
  if (!read) return std::unexpected(std::move(read.error()));
  return std::optional<FieldCounts>(census.counts());
}

CatalogResult<std::vector<AliasPairCount>> CsvCatalogSource::alias_pairs(
    std::string_view table, std::string_view value_column, std::string_view alias_column,
    std::size_t limit) const {
  if (limit == 0) return std::vector<AliasPairCount>{};
  auto value_index = csv_column_index(table, value_column);
  if (!value_index) return std::unexpected(std::move(value_index.error()));
  auto alias_index = csv_column_index(table, alias_column);
  if (!alias_index) return std::unexpected(std::move(alias_index.error()));
  BoundedPairCounts pairs(limit);
  auto read = for_each_record(path_, delimiter_, has_headers_, [&](const CsvRecord& record) {
    const auto value = cell(record, *value_index);
    const auto alias = cell(record, *alias_index);
    if (!value || !alias || value->empty() || alias->empty() || *value == *alias) return true;
    return pairs.add(*value, *alias);
  });
  if (!read) return std::unexpected(std::move(read.error()));
  return std::move(pairs).finish();
}

}  // namespace korrimel::catalog
