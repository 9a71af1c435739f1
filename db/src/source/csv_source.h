// CsvCatalogSource: the CatalogSource over one CSV file holding one table, opened once by the
// builder. Every operation that needs cells streams the file from the start through that one
// descriptor, one record at a time. A build asks for every column in turn, so one pass of
// field_counts, value_counts or distinct_count also answers the same question for the columns
// after the asked one, and keeps those answers until they are asked for once; otherwise a table
// of C columns would be read about 3C times. An answer is kept only while the file's size and
// times are what they were when its pass began; a pass that meets the file changed in place since
// an earlier pass fails (CsvFile). Memory is bounded by the caller's limit (value_counts,
// alias_pairs) or by exact_distinct_limit (distinct_count) for the asked column, and by a fixed
// budget for the answers read ahead: past it a pass drops its last columns.
//
// Cells are the record's fields at a header's position, trimmed of Unicode White_Space; a record
// without that field has no cell (a null). Wrong table or column names are Schema errors; every
// failure to open or read the file is a Csv error, and no partial result is returned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csv/csv_file.h"
#include "csv/csv_layout.h"
#include "korrimel/catalog/error.h"
#include "source/catalog_source.h"
#include "source/single_table_source.h"

namespace korrimel::catalog {

// The column listing of a CSV table: one ColumnInfo per header name with its inferred type word,
// nullable, no default and no primary key. `type_words` holds one word per name.
std::vector<ColumnInfo> csv_column_infos(std::span<const std::string> header_names,
                                         std::span<const std::string_view> type_words);

// What the builder read of a CSV table before profiling it: its name, the header names and the
// typed listing of infer_csv_column_types.
struct CsvTable {
  std::string name;
  std::vector<std::string> header_names;
  std::vector<ColumnInfo> columns;
};

// Holds the open file and its reading settings, filled by the builder from the CSV ingestion and
// never changed, and the answers read ahead, which only the counting operations change. One
// thread at a time.
class CsvCatalogSource final : public SingleTableSource<CsvCatalogSource> {
 public:
  // `exact_distinct_limit` bounds distinct_count, absent meaning no bound.
  CsvCatalogSource(std::shared_ptr<const CsvFile> file, CsvLayout layout, CsvTable table,
                   std::optional<std::uint64_t> exact_distinct_limit);
  CsvCatalogSource(CsvCatalogSource&&);
  ~CsvCatalogSource() override;

  const CsvFile& file() const { return *file_; }
  const std::vector<std::string>& header_names() const { return column_names(); }

 private:
  friend class SingleTableSource<CsvCatalogSource>;
  // Streams the data records from the start of the file; cells are the record's fields at the
  // header positions, and a record without that field has no cell.
  template <typename Visit>
  CatalogResult<void> walk_rows(std::span<const std::size_t> positions, Visit&& visit) const;

  // The counting operations, answered from a pass that reads ahead.
  CatalogResult<std::vector<ValueCount>> column_value_counts(std::size_t position,
                                                             std::size_t limit) const;
  CatalogResult<std::optional<std::uint64_t>> column_distinct_count(std::size_t position) const;
  CatalogResult<FieldCounts> column_field_counts(std::size_t position) const;
  // Runs one pass of `Tally` over the columns from `position` on and keeps the answers.
  template <typename Pending, typename Tally>
  CatalogResult<typename Pending::Answer> read_ahead(Pending& pending, std::size_t position,
                                                     std::size_t limit, Tally&& tally) const;

  struct ReadAhead;

  std::shared_ptr<const CsvFile> file_;
  CsvLayout layout_;
  std::unique_ptr<ReadAhead> read_ahead_;  // answers read ahead; not part of the source's value
};

extern template class SingleTableSource<CsvCatalogSource>;

}  // namespace korrimel::catalog
