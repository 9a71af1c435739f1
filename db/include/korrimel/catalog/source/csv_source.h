// CsvCatalogSource: the CatalogSource over one CSV file holding one table. It keeps no data of
// the file: every operation that needs cells opens the file again and streams it from the start,
// one record at a time, so each result reflects the file as it is at that moment. Memory is
// bounded by the caller's limit (value_counts, alias_pairs) or by exact_distinct_limit
// (distinct_count); field_counts keeps four counters.
//
// Cells are the record's fields at a header's position, trimmed of Unicode White_Space; a record
// without that field has no cell (a null). Wrong table or column names are Schema errors; every
// failure to open or read the file is a Csv error, and no partial result is returned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/source/catalog_source.h"
#include "korrimel/catalog/source/single_table_source.h"

namespace korrimel::catalog {

// The column listing of a CSV table: one ColumnInfo per header name with its inferred type word,
// nullable, no default and no primary key. `type_words` holds one word per name.
std::vector<ColumnInfo> csv_column_infos(std::span<const std::string> header_names,
                                         std::span<const std::string_view> type_words);

// Holds the file's path and reading settings, filled by the builder from the CSV ingestion and
// never changed. One thread at a time.
class CsvCatalogSource final : public SingleTableSource<CsvCatalogSource> {
 public:
  // `columns` is the typed listing of infer_csv_column_types; `exact_distinct_limit` bounds
  // distinct_count, absent meaning no bound.
  CsvCatalogSource(std::string path, std::string table_name, std::vector<std::string> header_names,
                   std::vector<ColumnInfo> columns, bool has_headers, char delimiter,
                   std::optional<std::uint64_t> exact_distinct_limit)
      : SingleTableSource<CsvCatalogSource>("CSV", std::move(table_name), std::move(header_names),
                                            std::move(columns), exact_distinct_limit),
        path_(std::move(path)),
        has_headers_(has_headers),
        delimiter_(delimiter) {}

  const std::string& path() const { return path_; }
  const std::vector<std::string>& header_names() const { return column_names(); }

 private:
  friend class SingleTableSource<CsvCatalogSource>;
  // Streams the data records from the start of the file; cells are the record's fields at the
  // header positions, and a record without that field has no cell.
  template <typename Visit>
  CatalogResult<void> walk_rows(std::span<const std::size_t> positions, Visit&& visit) const;

  std::string path_;
  bool has_headers_;
  char delimiter_;
};

extern template class SingleTableSource<CsvCatalogSource>;

}  // namespace korrimel::catalog
