// Prior contexts from caller input, shared by both Python classes: building and validating a
// context from call arguments, merging a resolver's stored priors with a call's, stored priors from
// a plain list, and priors derived from frequencies. Errors are the complete ValueError texts.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/core/pipeline/request.h"

namespace korrimel::catalog {

struct PriorCallSettings {
  std::optional<std::int32_t> context_year;
  std::optional<std::int32_t> context_start_year;
  std::optional<std::int32_t> context_end_year;
  double raw_score_margin = 0.5;
  double max_raw_score_boost = 0.75;
};

// Validates the margin, then the boost (finite, not negative); both window years give the window
// from the smaller to the larger and drop context_year; otherwise context_year alone; a lone start
// or end year is dropped.
std::expected<core::PriorContext, std::string> build_prior_context(
    std::vector<core::ValuePrior> priors, const PriorCallSettings& call);

// The stored list (copied) followed by the call's; an empty merge is no context and validates
// nothing.
std::expected<std::optional<core::PriorContext>, std::string> merge_prior_context(
    const std::optional<core::PriorContext>& stored, std::vector<core::ValuePrior> call_priors,
    const PriorCallSettings& call);

// No context for an empty list; otherwise the list with no years, margin 0.5 and boost 0.75.
std::optional<core::PriorContext> prior_context_from_priors(std::vector<core::ValuePrior> priors);

// Frequencies summed per folded value (the first text met is kept); every sum f > 1 gets
// min(ln f / ln M, 1) where M is the largest sum; nothing when M <= 1. Order: first meeting.
std::vector<core::ValuePrior> priors_from_frequencies(
    const std::vector<std::pair<std::string, double>>& pairs);

// "numeric prior/frequency value must be a finite non-negative number" unless finite and >= 0.
std::expected<double, std::string> check_numeric_value(double value);

// A number written as text: trimmed; empty gives nothing; otherwise a strict decimal number that
// is finite and not negative.
std::expected<std::optional<double>, std::string> parse_numeric_text(std::string_view text);

}  // namespace korrimel::catalog
