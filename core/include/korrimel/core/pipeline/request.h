// What a caller passes to the engine per call: the queries with their per-call overrides and the
// priors in force. The engine applies no range check to a request's values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korrimel/core/pipeline/settings.h"
#include "korrimel/core/pipeline/weights.h"

namespace korrimel::core {

// A prior score of one value, optionally valid only for a span of years.
struct ValuePrior {
  std::string value;  // compared after folding
  double score = 0.0;
  std::optional<std::int32_t> valid_from_year;
  std::optional<std::int32_t> valid_to_year;

  friend bool operator==(const ValuePrior&, const ValuePrior&) = default;
};

// Priors and their settings for one call.
struct PriorContext {
  std::vector<ValuePrior> priors;
  std::optional<std::int32_t> context_year;
  std::optional<std::int32_t> context_start_year;
  std::optional<std::int32_t> context_end_year;
  double raw_score_margin = 0.5;      // only candidates this close to the best get a boost
  double max_raw_score_boost = 0.75;  // a prior's score times this is the boost

  friend bool operator==(const PriorContext&, const PriorContext&) = default;
};

// One batch call. Present overrides replace the pipeline's settings for this call only.
struct ResolveRequest {
  std::vector<std::string> queries;  // answered in this order
  std::size_t top_n = 5;             // at most this many candidates per response; 0 gives none
  std::optional<bool> include_explanations;
  std::optional<double> min_raw_score;
  std::optional<MappingWeights> weights;
  std::optional<QueryParams> query;
  std::optional<PriorContext> prior_context;
};

}  // namespace korrimel::core
