/*
 * Derives a field's coverage ratio, missing count and status words from its distinct-value total
 * T, a covered count and ReadinessFacts, as pure functions that share no state.
 */
#include "views/field_readiness.h"

#include <algorithm>

namespace korrimel::catalog {

std::optional<double> field_coverage_ratio(std::optional<std::uint64_t> total,
                                           std::uint64_t covered) {
  if (!total) return std::nullopt;
  // An empty value space counts as fully covered, which also keeps the division below off zero.
  if (*total == 0) return 1.0;
  // Clamped because covered can exceed T: 5 covered of 4 gives 1.0, not 1.25.
  return std::min(static_cast<double>(covered) / static_cast<double>(*total), 1.0);
}

std::optional<std::uint64_t> field_missing_distinct_values(std::optional<std::uint64_t> total,
                                                           std::uint64_t covered) {
  if (!total) return std::nullopt;
  // Compared first because unsigned subtraction would wrap: 5 covered of a total of 4 gives 0.
  return *total > covered ? *total - covered : 0;
}

std::string_view resolver_coverage_status(std::optional<std::uint64_t> total,
                                          std::uint64_t resolver_values) {
  // With T unknown, any resolver values leave the status unknown rather than unbacked.
  if (!total) return resolver_values > 0 ? "unknown" : "unbacked";
  // Checked before R, so a T of 0 reads empty even when no resolver values are stored.
  if (*total == 0) return "empty";
  if (resolver_values == 0) return "unbacked";
  return resolver_values < *total ? "partial" : "full";
}

std::string_view readiness_status(const ReadinessFacts& facts) {
  if (!facts.resolvable) return "skipped";
  return facts.resolver_values > 0 ? "resolver_backed" : "resolver_unbacked";
}

std::vector<std::string_view> readiness_reasons(const ReadinessFacts& facts) {
  std::vector<std::string_view> reasons;
  const auto& total = facts.total_distinct_values;
  if (!facts.resolvable) {
    reasons.push_back("skipped_by_profiler");
  } else if (facts.resolver_values > 0) {
    reasons.push_back("persisted_resolver_available");
    if (!total) {
      reasons.push_back("distinct_total_unknown");
    } else if (*total == 0) {
      reasons.push_back("empty_distinct_value_space");
    } else if (facts.resolver_values < *total) {
      reasons.push_back("known_distinct_values_partially_covered");
    } else {
      reasons.push_back("known_distinct_values_fully_covered");
    }
  } else {
    // Without a resolver no coverage word follows; only an unknown T is noted.
    reasons.push_back("persisted_resolver_missing");
    if (!total) reasons.push_back("distinct_total_unknown");
  }
  if (facts.sample_truncated) reasons.push_back("profile_sample_truncated");
  if (facts.high_cardinality) reasons.push_back("high_cardinality");
  return reasons;
}

}  // namespace korrimel::catalog
