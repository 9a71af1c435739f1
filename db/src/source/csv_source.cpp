#include "korrimel/catalog/source/csv_source.h"

#include <array>

#include "korrimel/catalog/csv/reader.h"
#include "korrimel/core/unicode.h"
#include "source/single_table_source_impl.h"

namespace korrimel::catalog {
namespace {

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

template <typename Visit>
CatalogResult<void> CsvCatalogSource::walk_rows(std::span<const std::size_t> positions,
                                                Visit&& visit) const {
  std::array<std::optional<std::string_view>, kMaxWalkColumns> cells;
  const RowCells row(cells.data(), positions.size());
  return for_each_record(path_, delimiter_, has_headers_, [&](const CsvRecord& record) {
    for (std::size_t i = 0; i < positions.size(); ++i) cells[i] = cell(record, positions[i]);
    return visit(row);
  });
}

template class SingleTableSource<CsvCatalogSource>;

}  // namespace korrimel::catalog
