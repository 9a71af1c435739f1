/*
 * Checks optional pipeline settings and fills in their defaults, and supplies fixed settings for
 * each field search profile. The message helpers here give the sentences that setting_error_text
 * prints for the unit-interval and finite-non-negative rules.
 */
#include "korrimel/core/config/settings.h"

#include <cmath>

namespace korrimel::core {

std::string unit_interval_message(std::string_view name) {
  return std::string(name) + " must be between 0.0 and 1.0";
}

std::string finite_non_negative_message(std::string_view name) {
  return std::string(name) + " must be a finite non-negative number";
}

// Rejects NaN and both infinities; -0.0 passes because it compares equal to 0.0.
bool is_finite_non_negative(double x) { return std::isfinite(x) && x >= 0.0; }

namespace {

// Finite and within [0, 1]; NaN fails.
bool is_unit_interval(double x) { return std::isfinite(x) && x >= 0.0 && x <= 1.0; }

}  // namespace

std::expected<PipelineSettings, SettingError> check_pipeline_settings(
    const PipelineSettingsInput& input) {
  using enum SettingError::Rule;
  // Checks run in this order and only the first failure is returned, so a bad
  // min_trigram_similarity hides a zero max_candidates; max_edit_distance is never checked.
  if (input.min_trigram_similarity && !is_unit_interval(*input.min_trigram_similarity))
    return std::unexpected(SettingError{UnitInterval, "min_trigram_similarity"});
  if (input.max_candidates && *input.max_candidates == 0)
    return std::unexpected(SettingError{GreaterThanZero, "max_candidates"});
  if (input.min_raw_score && !is_finite_non_negative(*input.min_raw_score))
    return std::unexpected(SettingError{FiniteNonNegative, "min_raw_score"});
  if (input.min_fuzzy_token_similarity && !is_unit_interval(*input.min_fuzzy_token_similarity))
    return std::unexpected(SettingError{UnitInterval, "min_fuzzy_token_similarity"});

  PipelineSettings settings;
  // A default-constructed QueryParams supplies each query value that the input leaves unset.
  const QueryParams defaults;
  settings.query.max_edit_distance = input.max_edit_distance.value_or(defaults.max_edit_distance);
  settings.query.min_trigram_similarity =
      input.min_trigram_similarity.value_or(defaults.min_trigram_similarity);
  settings.query.max_candidates = input.max_candidates.value_or(defaults.max_candidates);
  // min_raw_score stays unset here rather than taking a default.
  settings.min_raw_score = input.min_raw_score;
  settings.abstention.enabled = input.abstention_enabled;
  settings.abstention.require_meaningful_token_evidence = input.require_meaningful_token_evidence;
  settings.abstention.reject_numeric_mismatch = input.reject_numeric_mismatch;
  settings.abstention.min_fuzzy_token_similarity =
      input.min_fuzzy_token_similarity.value_or(AbstentionParams{}.min_fuzzy_token_similarity);
  return settings;
}

// Code allows the fewest edits and needs the most trigram overlap (1 and 0.45), Other the most
// edits and the least overlap (3 and 0.15). All profiles share 100 candidates and a 0.01 score
// floor, and the abstention settings keep their defaults.
PipelineSettings field_resolver_settings(FieldSearchProfile profile) {
  PipelineSettings settings;
  switch (profile) {
    case FieldSearchProfile::Code:
      settings.query.max_edit_distance = 1;
      settings.query.min_trigram_similarity = 0.45;
      break;
    case FieldSearchProfile::Category:
      settings.query.max_edit_distance = 2;
      settings.query.min_trigram_similarity = 0.25;
      break;
    case FieldSearchProfile::Other:
      settings.query.max_edit_distance = 3;
      settings.query.min_trigram_similarity = 0.15;
      break;
  }
  settings.query.max_candidates = 100;
  settings.min_raw_score = 0.01;
  return settings;
}

}  // namespace korrimel::core
