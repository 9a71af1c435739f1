// The checks and shaping of the catalog builders' arguments that need no data source: the build
// settings from the limits, identifier keys, and the in-memory table assembled from caller records
// one key at a time. Errors are InvalidArgument errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/error.h"
#include "korrimel/catalog/models/name_form.h"
#include "korrimel/catalog/models/records.h"
#include "korrimel/core/hash.h"

namespace korrimel::catalog {

// The two sampling limits every catalog builder takes.
struct BuilderLimits {
  // Default 1000: the most distinct values of each field sampled for its profile; 0 is refused.
  std::uint64_t sample_limit = 1000;
  // Default absent: DEFAULT_RESOLVER_SAMPLE_LIMIT; the most distinct values each field's
  // resolver is built from (the larger of this and sample_limit is used); 0 is refused.
  std::optional<std::uint64_t> resolver_sample_limit;
};

// The settings every builder hands to the build: the defaults with the two limits and the alias
// entries. "sample_limit must be greater than 0", then the same for resolver_sample_limit.
CatalogResult<CatalogBuildConfig> builder_config(const BuilderLimits& limits,
                                                 std::vector<CatalogAliasEntry> alias_entries);

// The limit of exact distinct counting a source gets: none for 0.
inline std::optional<std::uint64_t> exact_distinct_bound(std::uint64_t limit) {
  return limit == 0 ? std::nullopt : std::optional(limit);
}

// The table name of a records build: trimmed, and made an identifier key in the Normalized form;
// "records" when nothing is left.
std::string records_table_name(std::string_view table_name, NameForm form);

// The records of a records build, columns in first-seen order over all records.
struct RecordsTable {
  std::vector<std::string> columns;
  std::vector<RecordCells> records;
};

// Collects caller records into a RecordsTable, checking each key as it comes. Records are
// numbered from 0 in the order they are begun. One thread; the caller converts keys and cells to
// text and reports its own conversion failures.
class RecordsTableBuilder {
 public:
  explicit RecordsTableBuilder(NameForm form) : form_(form) {}

  void begin_record();
  std::size_t record_index() const { return table_.records.size() - 1; }

  // The column name of a key of the current record: trimmed, normalized when asked, and new to
  // this record. Errors: "record {i} has an empty column name", "record {i} column '{key}'
  // normalizes to an empty name", "record {i} has duplicate column '{name}' after
  // normalization".
  CatalogResult<std::string> add_column(std::string_view key);
  // The cell under a column name add_column gave for the current record (null until set).
  void set_cell(std::string name, std::optional<std::string> cell);

  // "records must contain at least one dict record", then "records must contain at least one
  // column".
  CatalogResult<RecordsTable> finish() &&;

 private:
  NameForm form_;  // of the column names
  RecordsTable table_;
  core::HashSet<std::string> known_columns_;
};

// "records must not be None": a records build given no records at all, checked after the build
// settings and before any record is read.
CatalogError records_missing_error();
// "record {i} must be a dict", "record {i} has invalid column key: {failure}", "record {i} column
// '{column}' could not be converted to string: {failure}".
CatalogError record_not_dict_error(std::size_t index);
CatalogError record_key_error(std::size_t index, std::string_view failure);
CatalogError record_cell_error(std::size_t index, std::string_view column,
                               std::string_view failure);

}  // namespace korrimel::catalog
