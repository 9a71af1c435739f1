// Counting of cells shared by the single-table sources (CSV and records), which read their cells
// one at a time in row order. Cells reach these tallies trimmed; memory is bounded by the caller's
// limit, not by the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/source/catalog_source.h"
#include "korrimel/core/hash.h"

namespace korrimel::catalog::source_detail {

// The row census of one column.
class CellCensus {
 public:
  void add_null() {
    ++counts_.row_count;
    ++counts_.null_count;
  }
  // `trimmed` is the cell with Unicode White_Space trimmed from both ends.
  void add_present(std::string_view trimmed) {
    ++counts_.row_count;
    ++(trimmed.empty() ? counts_.empty_count : counts_.non_empty_count);
  }
  const FieldCounts& counts() const { return counts_; }

 private:
  FieldCounts counts_;
};

// The first `limit` distinct values met, each counted over every row that holds it; a value met
// once `limit` are held is ignored.
class BoundedValueCounts {
 public:
  explicit BoundedValueCounts(std::size_t limit) : limit_(limit) {}
  void add(std::string_view value);
  std::size_t size() const { return counts_.size(); }
  // By count descending, then value ascending.
  std::vector<ValueCount> finish() &&;

 private:
  std::size_t limit_;
  core::HashMap<std::string, std::uint64_t> counts_;
};

// The first `limit` distinct (value, alias) pairs met. Once `limit` pairs are held, the first
// other pair ends the reading: add returns false and the counts stand as they are.
class BoundedPairCounts {
 public:
  explicit BoundedPairCounts(std::size_t limit) : limit_(limit) {}
  bool add(std::string_view value, std::string_view alias);
  // By count descending, then value, then alias ascending.
  std::vector<AliasPairCount> finish() &&;

 private:
  std::size_t limit_;
  std::string key_;  // reused: one pair's key, built without a new allocation per row
  core::HashMap<std::string, std::uint64_t> counts_;
};

// Distinct values up to a bound: add returns false when a new value would pass it.
class BoundedDistinctSet {
 public:
  explicit BoundedDistinctSet(std::optional<std::uint64_t> bound) : bound_(bound) {}
  bool add(std::string_view value);
  std::uint64_t size() const { return values_.size(); }

 private:
  std::optional<std::uint64_t> bound_;
  core::HashSet<std::string> values_;
};

}  // namespace korrimel::catalog::source_detail
