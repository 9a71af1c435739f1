// The settings records of a MappingPipeline besides its weights: fuzzy-search limits, abstention
// guards and the composite index's three-valued mode, with the defaults both builders use and the
// checks of the EntityResolver build.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "korrimel/core/config/setting_error.h"

namespace korrimel::core {

// Fuzzy search limits and the base of the candidate budget.
struct QueryParams {
  std::uint32_t max_edit_distance = 2;  // BK-tree search radius
  double min_trigram_similarity = 0.3;  // trigram filter, in [0, 1]
  std::uint64_t max_candidates = 100;   // cut of the fuzzy list and candidate budget base

  friend bool operator==(const QueryParams&, const QueryParams&) = default;
};

// Settings of the abstention gate and of the code-token mismatch refusal.
struct AbstentionParams {
  bool enabled = true;
  bool require_meaningful_token_evidence = true;
  bool reject_numeric_mismatch = true;
  double min_fuzzy_token_similarity = 0.8;  // in [0, 1]

  friend bool operator==(const AbstentionParams&, const AbstentionParams&) = default;
};

// How the fuzzy search merges the hits of the sub-indexes; both builders use Union.
enum class CandidateSourceMode : std::uint32_t {
  Union = 0,
  Intersection = 1,
  EditDistanceGate = 2
};

// "{name} must be between 0.0 and 1.0" and "{name} must be a finite non-negative number": the two
// shared message templates of range checks on floating-point arguments.
std::string unit_interval_message(std::string_view name);
std::string finite_non_negative_message(std::string_view name);

// Finite and not below 0; -0.0 passes.
bool is_finite_non_negative(double x);

// The EntityResolver build's settings as its caller passed them (absent = not given).
struct PipelineSettingsInput {
  std::optional<std::uint32_t> max_edit_distance;
  std::optional<double> min_trigram_similarity;
  std::optional<std::uint64_t> max_candidates;
  std::optional<double> min_raw_score;
  bool abstention_enabled = true;
  bool require_meaningful_token_evidence = true;
  bool reject_numeric_mismatch = true;
  std::optional<double> min_fuzzy_token_similarity;
};

// The per-build settings of a pipeline; everything else a builder sets is fixed.
struct PipelineSettings {
  QueryParams query;
  std::optional<double> min_raw_score;  // absent = no minimum
  AbstentionParams abstention;

  friend bool operator==(const PipelineSettings&, const PipelineSettings&) = default;
};

// Checks the given settings in the fixed order min_trigram_similarity, max_candidates,
// min_raw_score, min_fuzzy_token_similarity, then fills the defaults; the error names the first
// refused setting.
std::expected<PipelineSettings, SettingError> check_pipeline_settings(
    const PipelineSettingsInput& input);

// The semantic types that steer a catalog field resolver's search limits.
enum class FieldSearchProfile : std::uint8_t { Code, Category, Other };

// Settings of a catalog field's resolver: edit distance and trigram minimum by the field's type
// (Code 1 / 0.45, Category 2 / 0.25, any other 3 / 0.15), 100 candidates, minimum raw score 0.01,
// every abstention guard on at 0.8.
PipelineSettings field_resolver_settings(FieldSearchProfile profile);

}  // namespace korrimel::core
