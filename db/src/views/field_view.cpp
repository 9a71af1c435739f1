/*
 * Assembles the field views from coverage figures, statistics and a resolver value count R, taking
 * every ratio and status word from the readiness functions. Both public builders fill
 * ReadinessFacts through readiness_facts, set resolvable, and hand the facts to field_view_of,
 * which shapes the resolver, readiness and sample coverage parts.
 */
#include "korrimel/catalog/views/field_view.h"

#include "views/field_readiness.h"

namespace korrimel::catalog {

std::string field_path(std::string_view table, std::string_view field) {
  std::string path;
  // Reserves the exact length: "countries" and "name" need 14 bytes for "countries.name".
  path.reserve(table.size() + 1 + field.size());
  path.append(table).append(1, '.').append(field);
  return path;
}

SampleCoverageView sample_coverage_view(const ValueSampleCoverage& coverage) {
  const auto& total = coverage.total_distinct_values;
  const std::uint64_t sampled = coverage.sampled_distinct_values;
  // Sample coverage follows the same ratio and missing-count rules as resolver coverage, with the
  // sampled distinct count as the covered amount.
  return {.sample_limit = coverage.sample_limit,
          .sampled_distinct_values = sampled,
          .total_distinct_values = total,
          .coverage_ratio = field_coverage_ratio(total, sampled),
          .missing_distinct_values = field_missing_distinct_values(total, sampled),
          .truncated = coverage.truncated};
}

ResolverCoverageView resolver_coverage_view(std::optional<std::uint64_t> total,
                                            std::uint64_t resolver_values) {
  // backed is just R above 0; with an R of 0 and a T of 10 the status is unbacked, the ratio 0.0
  // and 10 values missing.
  return {.value_count = resolver_values,
          .backed = resolver_values > 0,
          .status = resolver_coverage_status(total, resolver_values),
          .ratio = field_coverage_ratio(total, resolver_values),
          .missing_distinct_values = field_missing_distinct_values(total, resolver_values)};
}

namespace {

// The facts of a field with the given coverage, statistics and R, not yet resolvable.
ReadinessFacts readiness_facts(const ValueSampleCoverage& coverage, const FieldStats& stats,
                               std::uint64_t resolver_values) {
  return {.resolvable = false,
          .resolver_values = resolver_values,
          .total_distinct_values = coverage.total_distinct_values,
          .sample_truncated = coverage.truncated,
          .high_cardinality = stats.high_cardinality};
}

FieldView field_view_of(const ValueSampleCoverage& coverage, const ReadinessFacts& facts) {
  return {.resolver = resolver_coverage_view(facts.total_distinct_values, facts.resolver_values),
          .readiness_status = readiness_status(facts),
          .readiness_reasons = readiness_reasons(facts),
          .coverage = sample_coverage_view(coverage)};
}

}  // namespace

FieldView resolver_field_view(const ValueSampleCoverage& coverage, const FieldStats& stats,
                              std::uint64_t resolver_values) {
  ReadinessFacts facts = readiness_facts(coverage, stats, resolver_values);
  // Resolvable is forced true whatever the profile says, so the status here is never skipped.
  facts.resolvable = true;
  return field_view_of(coverage, facts);
}

FieldView field_view(const FieldProfile& field, std::uint64_t resolver_values) {
  ReadinessFacts facts = readiness_facts(field.coverage, field.stats, resolver_values);
  // Here the profiler's eligibility decides, so a field that is not resolvable reads skipped with
  // the reason skipped_by_profiler.
  facts.resolvable = field.eligibility.resolvable;
  return field_view_of(field.coverage, facts);
}

}  // namespace korrimel::catalog
