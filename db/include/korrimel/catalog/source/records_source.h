// RecordsCatalogSource: the CatalogSource over one table held in memory, made from records that
// the caller has already turned into texts (one map per record from column name to an optional
// text). Every operation scans the records at most once; nothing is cached between calls, and
// the only failures are lookups of a table or column the source does not hold.
//
// A cell is the optional text stored under a column's name in one record: null when the record
// lacks the key or holds no text, blank when nothing is left of it after trimming Unicode
// White_Space, and a value otherwise. Values are the trimmed texts, compared byte for byte.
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
#include "korrimel/core/hash.h"

namespace korrimel::catalog {

// One record: a key the record did not have is absent; a key holding no value maps to nullopt.
using RecordCells = core::HashMap<std::string, std::optional<std::string>>;

struct RecordColumn {
  std::string name;
  std::string data_type;  // one of the column type words ("BOOLEAN", ..., "TEXT")
  bool is_nullable = false;

  friend bool operator==(const RecordColumn&, const RecordColumn&) = default;
};

// One column per name, in the given order: the type word from a tally of every record's trimmed
// non-blank cell, and nullable when some record lacks the key or holds no text (a blank text
// does not make a column nullable). Never fails.
std::vector<RecordColumn> infer_record_columns(std::span<const std::string> column_names,
                                               std::span<const RecordCells> records);

// Owns its table name, columns and records; never changes them after construction. One thread
// at a time.
class RecordsCatalogSource final : public CatalogSource {
 public:
  // `exact_distinct_limit` bounds distinct_count; absent means no bound.
  RecordsCatalogSource(std::optional<std::uint64_t> exact_distinct_limit, std::string table_name,
                       std::vector<RecordColumn> columns, std::vector<RecordCells> records)
      : exact_distinct_limit_(exact_distinct_limit),
        table_name_(std::move(table_name)),
        columns_(std::move(columns)),
        records_(std::move(records)) {}

  const std::string& table_name() const { return table_name_; }
  const std::vector<RecordColumn>& columns() const { return columns_; }

  CatalogResult<std::vector<std::string>> list_tables() const override;
  CatalogResult<TableColumns> table_columns(std::string_view table) const override;
  CatalogResult<bool> has_column(std::string_view table, std::string_view column) const override;
  CatalogResult<std::vector<std::string>> primary_key_columns(
      std::string_view table) const override;
  CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view table) const override;
  CatalogResult<std::vector<std::string>> sample_values(std::string_view table,
                                                        std::string_view column,
                                                        std::size_t limit) const override;
  // The first `limit` distinct values met in record order, counted over every record.
  CatalogResult<std::vector<ValueCount>> value_counts(std::string_view table,
                                                      std::string_view column,
                                                      std::size_t limit) const override;
  // None once a new value would take the count past exact_distinct_limit.
  CatalogResult<std::optional<std::uint64_t>> distinct_count(
      std::string_view table, std::string_view column) const override;
  // Always present, also for no records.
  CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view table,
                                                         std::string_view column) const override;
  // The first `limit` distinct pairs met; once they are held, the first record with another
  // pair ends the walk.
  CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view table,
                                                         std::string_view value_column,
                                                         std::string_view alias_column,
                                                         std::size_t limit) const override;

  // The column named exactly `column` of the table named exactly `table`, or a Schema error.
  CatalogResult<const RecordColumn*> records_column_index(std::string_view table,
                                                          std::string_view column) const;

 private:
  CatalogResult<void> check_table(std::string_view table) const;
  // The trimmed text of a record's cell; nullopt for a null cell.
  static std::optional<std::string_view> cell(const RecordCells& record, std::string_view column);

  std::optional<std::uint64_t> exact_distinct_limit_;
  std::string table_name_;
  std::vector<RecordColumn> columns_;
  std::vector<RecordCells> records_;
};

}  // namespace korrimel::catalog
