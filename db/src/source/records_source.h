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
#include "korrimel/catalog/models/records.h"
#include "korrimel/core/hash.h"
#include "source/catalog_source.h"
#include "source/single_table_source.h"

namespace korrimel::catalog {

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
class RecordsCatalogSource final : public SingleTableSource<RecordsCatalogSource> {
 public:
  // `exact_distinct_limit` bounds distinct_count; absent means no bound.
  RecordsCatalogSource(std::optional<std::uint64_t> exact_distinct_limit, std::string table_name,
                       std::vector<RecordColumn> columns, std::vector<RecordCells> records);

  const std::vector<RecordColumn>& columns() const { return columns_; }

 private:
  friend class SingleTableSource<RecordsCatalogSource>;
  // Walks the records in order; a cell is the trimmed text under the column's name.
  template <typename Visit>
  CatalogResult<void> walk_rows(std::span<const std::size_t> positions, Visit&& visit) const;

  std::vector<RecordColumn> columns_;
  std::vector<RecordCells> records_;
};

extern template class SingleTableSource<RecordsCatalogSource>;

}  // namespace korrimel::catalog
