// FieldView: what every catalog view shows of one field's backing and coverage, the field,
// candidate and value-listing dicts alike: how far its stored resolver's R values and its value
// sample's S values cover T, the field's known number of distinct values, and the readiness words
// those figures give. Computed per call from the field's stored figures by the rules of
// field_readiness.h; plain values owned by the caller (the words are static texts).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// The field's path: its table name, a full stop, then its name.
std::string field_path(std::string_view table, std::string_view field);

// The value sample against T.
struct SampleCoverageView {
  std::uint64_t sample_limit = 0;
  std::uint64_t sampled_distinct_values = 0;           // S
  std::optional<std::uint64_t> total_distinct_values;  // T
  std::optional<double> coverage_ratio;                // S of T
  std::optional<std::uint64_t> missing_distinct_values;
  bool truncated = false;

  friend bool operator==(const SampleCoverageView&, const SampleCoverageView&) = default;
};

SampleCoverageView sample_coverage_view(const ValueSampleCoverage& coverage);

// The stored resolver against T.
struct ResolverCoverageView {
  std::uint64_t value_count = 0;  // R
  bool backed = false;            // R > 0
  std::string_view status;        // resolver_coverage_status
  std::optional<double> ratio;    // R of T
  std::optional<std::uint64_t> missing_distinct_values;

  friend bool operator==(const ResolverCoverageView&, const ResolverCoverageView&) = default;
};

ResolverCoverageView resolver_coverage_view(std::optional<std::uint64_t> total,
                                            std::uint64_t resolver_values);

struct FieldView {
  ResolverCoverageView resolver;
  std::string_view readiness_status;
  std::vector<std::string_view> readiness_reasons;
  SampleCoverageView coverage;
};

// The field of a resolver field (a candidate's), resolvable as every such field is, with the
// given coverage and statistics, backed by R stored resolver values.
FieldView resolver_field_view(const ValueSampleCoverage& coverage, const FieldStats& stats,
                              std::uint64_t resolver_values);

// A profiled field: whether it is resolvable is the profiler's decision.
FieldView field_view(const FieldProfile& field, std::uint64_t resolver_values);

}  // namespace korrimel::catalog
