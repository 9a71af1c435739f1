// Counting of cells shared by the single-table sources (CSV and records), which read their cells
// one at a time in row order. Cells reach these tallies trimmed; memory is bounded by the caller's
// limit, not by the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/core/hash.h"
#include "source/catalog_source.h"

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

// The tallies of the one-column counting operations (field_counts, value_counts, distinct_count),
// fed a column's cells in row order. `add` takes one cell (nullopt for a null) and tells whether
// the answer is known and needs no more cells; `held` estimates the memory the tally holds, for a
// pass that keeps many at once; `finish` gives the operation's answer.

// A held value's estimated cost besides its text: its hash node, string and count.
inline constexpr std::size_t HELD_VALUE_BYTES = 64;

struct CountsTally {
  using Answer = FieldCounts;
  CellCensus census;
  bool add(std::optional<std::string_view> cell) {
    if (cell) {
      census.add_present(*cell);
    } else {
      census.add_null();
    }
    return false;
  }
  std::size_t held() const { return 0; }
  Answer finish() && { return census.counts(); }
};

struct ValuesTally {
  using Answer = std::vector<ValueCount>;
  BoundedValueCounts counts;
  std::size_t bytes = 0;
  explicit ValuesTally(std::size_t limit) : counts(limit) {}
  bool add(std::optional<std::string_view> cell) {
    if (!cell || cell->empty()) return false;
    const std::size_t before = counts.size();
    counts.add(*cell);
    if (counts.size() != before) bytes += cell->size() + HELD_VALUE_BYTES;
    return false;
  }
  std::size_t held() const { return bytes; }
  Answer finish() && { return std::move(counts).finish(); }
};

// Answers none once a new value would pass the bound.
struct DistinctTally {
  using Answer = std::optional<std::uint64_t>;
  std::optional<std::uint64_t> bound;
  BoundedDistinctSet values;
  std::size_t bytes = 0;
  bool past_bound = false;
  explicit DistinctTally(std::optional<std::uint64_t> limit) : bound(limit), values(limit) {}
  bool add(std::optional<std::string_view> cell) {
    if (!cell || cell->empty()) return false;
    const std::uint64_t before = values.size();
    if (!values.add(*cell)) {
      past_bound = true;
      values = BoundedDistinctSet(bound);  // the answer is known: free the set
      bytes = 0;
      return true;
    }
    if (values.size() != before) bytes += cell->size() + HELD_VALUE_BYTES;
    return false;
  }
  std::size_t held() const { return bytes; }
  Answer finish() && { return past_bound ? Answer() : Answer(values.size()); }
};

}  // namespace korrimel::catalog::source_detail
