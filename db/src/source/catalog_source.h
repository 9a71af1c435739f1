// CatalogSource: the one way a catalog build reads a dataset, whatever holds it (an SQLite file,
// a CSV file, Python records). All values cross it as text; every operation returns its result
// or a CatalogError and never throws. Table and column names compare as exact byte strings.
//
// A source owns its state and is not changed by its operations; one thread at a time uses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// One column as a source reports it.
struct ColumnInfo {
  std::string name;
  // SQLite: the declared type text, empty when none; CSV and records: the inferred type name.
  std::string data_type;
  std::optional<std::string> default_value;
  bool is_nullable = true;
  bool is_primary_key = false;

  friend bool operator==(const ColumnInfo&, const ColumnInfo&) = default;
};

// One foreign-key column pair; a key over several columns gives one per pair.
struct ForeignKeyInfo {
  std::string table;
  std::string column;
  std::string referenced_table;
  std::string referenced_column;

  friend bool operator==(const ForeignKeyInfo&, const ForeignKeyInfo&) = default;
};

// The row census of one column. CSV and records: the last three add up to row_count. SQLite: a
// blob cell counts in row_count only.
struct FieldCounts {
  std::uint64_t row_count = 0;
  std::uint64_t null_count = 0;
  std::uint64_t empty_count = 0;      // present but blank after trimming
  std::uint64_t non_empty_count = 0;  // present and not blank

  friend bool operator==(const FieldCounts&, const FieldCounts&) = default;
};

// One (value, alias) pair of cells from the same row, with the rows holding exactly that pair.
struct AliasPairCount {
  std::string value;
  std::string alias;
  std::uint64_t count = 0;

  friend bool operator==(const AliasPairCount&, const AliasPairCount&) = default;
};

// A column's value sample as sample_value_counts takes it.
struct ValueSample {
  std::vector<ValueCount> values;  // in value_counts order, at most sample_limit entries
  std::optional<std::uint64_t> total_distinct_values;  // distinct non-blank values, when known
  std::size_t sample_limit = 0;
  std::size_t sampled_distinct_values = 0;
  bool truncated = false;  // not every distinct value is held, or it cannot be told

  friend bool operator==(const ValueSample&, const ValueSample&) = default;
};

// The table columns: the name under which the build records the table, and its columns in
// declaration order.
using TableColumns = std::pair<std::string, std::vector<ColumnInfo>>;

class CatalogSource {
 public:
  virtual ~CatalogSource() = default;

  virtual CatalogResult<std::vector<std::string>> list_tables() const = 0;
  virtual CatalogResult<TableColumns> table_columns(std::string_view table) const = 0;
  virtual CatalogResult<bool> has_column(std::string_view table, std::string_view column) const = 0;
  virtual CatalogResult<std::vector<std::string>> primary_key_columns(
      std::string_view table) const = 0;
  virtual CatalogResult<std::vector<ForeignKeyInfo>> foreign_keys(std::string_view table) const = 0;
  // The value texts of value_counts(table, column, limit), in the same order.
  virtual CatalogResult<std::vector<std::string>> sample_values(std::string_view table,
                                                                std::string_view column,
                                                                std::size_t limit) const = 0;
  // At most `limit` distinct non-blank values with their row counts, by count descending, then
  // value ascending. A limit of 0 gives an empty list.
  virtual CatalogResult<std::vector<ValueCount>> value_counts(std::string_view table,
                                                              std::string_view column,
                                                              std::size_t limit) const = 0;
  // Distinct non-blank values of the column; none when the source cannot tell.
  virtual CatalogResult<std::optional<std::uint64_t>> distinct_count(
      std::string_view table, std::string_view column) const = 0;
  virtual CatalogResult<std::optional<FieldCounts>> field_counts(std::string_view table,
                                                                 std::string_view column) const = 0;
  // At most `limit` pairs whose cells are both present, non-blank and different, by count
  // descending, then value, then alias ascending.
  virtual CatalogResult<std::vector<AliasPairCount>> alias_pairs(std::string_view table,
                                                                 std::string_view value_column,
                                                                 std::string_view alias_column,
                                                                 std::size_t limit) const = 0;

 protected:
  CatalogSource() = default;
  CatalogSource(const CatalogSource&) = default;
  CatalogSource& operator=(const CatalogSource&) = default;
};

// The value texts of a value_counts result, in the same order: how every source answers
// sample_values. An error passes through unchanged.
CatalogResult<std::vector<std::string>> value_texts(CatalogResult<std::vector<ValueCount>> counts);

// Samples a column: value_counts with limit + 1 (saturating) tells whether more than `limit`
// values exist; only then is distinct_count asked. Passes the first failure on unchanged.
CatalogResult<ValueSample> sample_value_counts(const CatalogSource& source, std::string_view table,
                                               std::string_view column, std::size_t limit);

}  // namespace korrimel::catalog
