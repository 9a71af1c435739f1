// Readiness and coverage of one field: how well its stored resolver, which knows R values, and its
// value sample of S values cover T, the field's known number of distinct values (absent when the
// profiler could not count it). Pure functions of those figures; every catalog view that shows a
// field (field, candidate and value-listing dicts) takes its words and ratios from here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace korrimel::catalog {

// covered / T, at most 1.0; 1.0 when T is 0; absent when T is unknown.
std::optional<double> field_coverage_ratio(std::optional<std::uint64_t> total,
                                           std::uint64_t covered);
// T - covered, never below 0; absent when T is unknown.
std::optional<std::uint64_t> field_missing_distinct_values(std::optional<std::uint64_t> total,
                                                           std::uint64_t covered);

// "empty", "unbacked", "partial", "full" or "unknown"; whether the field is resolvable plays no
// part.
std::string_view resolver_coverage_status(std::optional<std::uint64_t> total,
                                          std::uint64_t resolver_values);

// What a field's readiness words are read from.
struct ReadinessFacts {
  bool resolvable = false;
  std::uint64_t resolver_values = 0;                   // R
  std::optional<std::uint64_t> total_distinct_values;  // T
  bool sample_truncated = false;
  bool high_cardinality = false;
};

// "skipped", "resolver_backed" or "resolver_unbacked", from whether the field is resolvable and R.
std::string_view readiness_status(const ReadinessFacts& facts);

// The reason words, in their fixed order: what the profiler decided, whether a resolver was
// stored, how far it covers T, then the sample's truncation and the field's high cardinality.
std::vector<std::string_view> readiness_reasons(const ReadinessFacts& facts);

}  // namespace korrimel::catalog
