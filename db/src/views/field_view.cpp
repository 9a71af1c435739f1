#include "korrimel/catalog/views/field_view.h"

#include "views/field_readiness.h"

namespace korrimel::catalog {

std::string field_path(std::string_view table, std::string_view field) {
  std::string path;
  path.reserve(table.size() + 1 + field.size());
  path.append(table).append(1, '.').append(field);
  return path;
}

SampleCoverageView sample_coverage_view(const ValueSampleCoverage& coverage) {
  const auto& total = coverage.total_distinct_values;
  const std::uint64_t sampled = coverage.sampled_distinct_values;
  return {.sample_limit = coverage.sample_limit,
          .sampled_distinct_values = sampled,
          .total_distinct_values = total,
          .coverage_ratio = field_coverage_ratio(total, sampled),
          .missing_distinct_values = field_missing_distinct_values(total, sampled),
          .truncated = coverage.truncated};
}

ResolverCoverageView resolver_coverage_view(std::optional<std::uint64_t> total,
                                            std::uint64_t resolver_values) {
  return {.value_count = resolver_values,
          .backed = resolver_values > 0,
          .status = resolver_coverage_status(total, resolver_values),
          .ratio = field_coverage_ratio(total, resolver_values),
          .missing_distinct_values = field_missing_distinct_values(total, resolver_values)};
}

FieldView field_view(const ValueSampleCoverage& coverage, const FieldStats& stats, bool resolvable,
                     std::uint64_t resolver_values) {
  const auto& total = coverage.total_distinct_values;
  return {.resolver = resolver_coverage_view(total, resolver_values),
          .readiness_status = readiness_status(resolvable, resolver_values),
          .readiness_reasons = readiness_reasons({.resolvable = resolvable,
                                                  .resolver_values = resolver_values,
                                                  .total_distinct_values = total,
                                                  .sample_truncated = coverage.truncated,
                                                  .high_cardinality = stats.high_cardinality}),
          .coverage = sample_coverage_view(coverage)};
}

FieldView field_view(const FieldProfile& field, std::uint64_t resolver_values) {
  return field_view(field.coverage, field.stats, field.eligibility.resolvable, resolver_values);
}

}  // namespace korrimel::catalog
