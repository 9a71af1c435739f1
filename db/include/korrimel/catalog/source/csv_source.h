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

namespace korrimel::catalog {

// The column listing of a CSV table: one ColumnInfo per header name with its inferred type word,
// nullable, no default and no primary key. `type_words` holds one word per name.
std::vector<ColumnInfo> csv_column_infos(std::span<const std::string> header_names,
                                         std::span<const std::string_view> type_words);

// Holds the file's path and reading settings, filled by the builder from the CSV ingestion and
// never changed. One thread at a time.
class CsvCatalogSource final : public CatalogSource {
 public:
  // `columns` is the typed listing of infer_csv_column_types; `exact_distinct_limit` bounds
  // distinct_count, absent meaning no bound.
  CsvCatalogSource(std::string path, std::string table_name, std::vector<std::string> header_names,
                   std::vector<ColumnInfo> columns, bool has_headers, char delimiter,
                   std::optional<std::uint64_t> exact_distinct_limit)
      : path_(std::move(path)),
        header_names_(std::move(header_names)),
        listing_{std::move(table_name), std::move(columns)},
        has_headers_(has_headers),
        delimiter_(delimiter),
        exact_distinct_limit_(exact_distinct_limit) {}

  const std::string& path() const { return path_; }
  const std::string& table_name() const { return listing_.first; }
  const std::vector<std::string>& header_names() const { return header_names_; }

  // These five read nothing from the file.
  CatalogResult<std::vector<std::string>> list_tables() const override;
  CatalogResult<TableColumns> table_columns(std::string_view table) const override;
  // A wrong table is an error; an absent column is false.
  CatalogResult<bool> has_column(std::string_view table, std::string_view column) const override;
  CatalogResult<std::vector<std::string>> primary_key_columns(
      std::string_view table) const override;
  CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view table) const override;

  CatalogResult<std::vector<std::string>> sample_values(std::string_view table,
                                                        std::string_view column,
                                                        std::size_t limit) const override;
  // The first `limit` distinct values in file order, counted over the whole file (not the
  // `limit` most frequent ones).
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view table,
                                                      std::string_view column,
                                                      std::size_t limit) const override;
  // Stops reading, answering none, once a new value would pass exact_distinct_limit.
  CatalogResult<std::optional<std::uint64_t>> distinct_count(
      std::string_view table, std::string_view column) const override;
  // Always present: an empty file gives four zeros.
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view table,
                                                         std::string_view column) const override;
  // The first `limit` distinct pairs met; once they are held, the first record with another
  // pair ends the reading.
  CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view table,
                                                         std::string_view value_column,
                                                         std::string_view alias_column,
                                                         std::size_t limit) const override;

  // The table check, then the position of the first header name equal to `column`.
  CatalogResult<std::size_t> csv_column_index(std::string_view table,
                                              std::string_view column) const;

 private:
  CatalogResult<void> check_table(std::string_view table) const;

  std::string path_;
  std::vector<std::string> header_names_;
  TableColumns listing_;  // the table name and its columns
  bool has_headers_;
  char delimiter_;
  std::optional<std::uint64_t> exact_distinct_limit_;
};

}  // namespace korrimel::catalog
