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
  // Default 2: the BK-tree search radius, the largest edit distance the fuzzy search accepts.
  std::uint32_t max_edit_distance = 2;
  // Default 0.3, in [0, 1]: the lowest trigram similarity of a value the trigram search proposes.
  double min_trigram_similarity = 0.3;
  // Default 100, above 0: the cut of the fuzzy list and the base of the candidate budget.
  std::uint64_t max_candidates = 100;

  friend bool operator==(const QueryParams&, const QueryParams&) = default;
};

// Settings of the abstention gate and of the code-token mismatch refusal.
struct AbstentionParams {
  // Default true: candidates with weak evidence are dropped; false keeps every candidate.
  bool enabled = true;
  // Default true: abstain unless a meaningful word of the query (not an article, legal form,
  // number or filler) meets a word of the candidate.
  bool require_meaningful_token_evidence = true;
  // Default true: drop candidates whose numbers, qualifier numbers or letter-and-digit codes
  // disagree with the query's.
  bool reject_numeric_mismatch = true;
  // Default 0.8, in [0, 1]: how similar two meaningful words must be to count as meeting.
  double min_fuzzy_token_similarity = 0.8;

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
// Each field means what the field of the same name in QueryParams, PipelineSettings or
// AbstentionParams means; an absent one takes that record's default.
struct PipelineSettingsInput {
  std::optional<std::uint32_t> max_edit_distance;  // default absent: 2
  std::optional<double> min_trigram_similarity;    // default absent: 0.3
  std::optional<std::uint64_t> max_candidates;     // default absent: 100
  std::optional<double> min_raw_score;             // default absent: no minimum
  bool abstention_enabled = true;                  // AbstentionParams::enabled
  bool require_meaningful_token_evidence = true;
  bool reject_numeric_mismatch = true;
  std::optional<double> min_fuzzy_token_similarity;  // default absent: 0.8
};

// The per-build settings of a pipeline; everything else a builder sets is fixed.
struct PipelineSettings {
  // Default: QueryParams' defaults; the fuzzy search limits.
  QueryParams query;
  // Default absent (no minimum); finite and not negative: candidates whose raw score is below it
  // are not returned.
  std::optional<double> min_raw_score;
  // Default: AbstentionParams' defaults; the abstention gate.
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
