// What a caller passes to the engine per call: the queries with their per-call overrides and the
// priors in force. The engine applies no range check to a request's values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korrimel/core/config/settings.h"
#include "korrimel/core/config/weights.h"

namespace korrimel::core {

// How priors move a ranking unless the caller says otherwise: only candidates within the margin of
// the best raw score get a boost, and a prior's score times the maximum boost is that boost.
inline constexpr double DEFAULT_RAW_SCORE_MARGIN = 0.5;
inline constexpr double DEFAULT_MAX_RAW_SCORE_BOOST = 0.75;

// A prior score of one value, optionally valid only for a span of years.
struct ValuePrior {
  std::string value;  // compared after folding
  double score = 0.0;
  std::optional<std::int32_t> valid_from_year;
  std::optional<std::int32_t> valid_to_year;

  friend bool operator==(const ValuePrior&, const ValuePrior&) = default;
};

// How priors apply in one call: the year or window of years they are read in, and the margins
// that bound their boost. The one record of these settings: every layer that carries them (the
// engine's contexts, the catalog's calls, both Python classes) holds this.
struct PriorSettings {
  // Default absent: the year the text belongs to; priors whose years include it apply.
  std::optional<std::int32_t> context_year = std::nullopt;
  // Default absent: the first and last years of the window the text belongs to, used only
  // together; the window then replaces context_year.
  std::optional<std::int32_t> context_start_year = std::nullopt;
  std::optional<std::int32_t> context_end_year = std::nullopt;
  // Default 0.5 (DEFAULT_RAW_SCORE_MARGIN): only candidates whose raw score is within this distance
  // of the best one receive a prior boost.
  double raw_score_margin = DEFAULT_RAW_SCORE_MARGIN;
  // Default 0.75 (DEFAULT_MAX_RAW_SCORE_BOOST): what a prior of score 1.0 adds to a raw score; 0
  // turns priors off.
  double max_raw_score_boost = DEFAULT_MAX_RAW_SCORE_BOOST;

  friend bool operator==(const PriorSettings&, const PriorSettings&) = default;
};

// A list of priors with the settings it is read under: a resolver's stored priors (default
// settings), a call's own priors with the call's settings as given, or their merge (see
// prior_context.h), whose years are applied.
struct PriorContext {
  std::vector<ValuePrior> priors;
  PriorSettings settings;

  friend bool operator==(const PriorContext&, const PriorContext&) = default;
};

class PriorsInForce;  // priors_in_force.h
class PreparedQuery;  // prepared_query.h

// Everything one resolve call may set. Present overrides replace the pipeline's settings for this
// call only.
// Whether a call runs the cascade's fuzzy stage when the stages before it find nothing.
enum class FuzzyStage : std::uint8_t { Run, Skip };

struct ResolveOptions {
  // Default 5: at most this many candidates per response; 0 gives none.
  std::size_t top_n = 5;
  // Default absent: the pipeline's feature weights of the raw score; present, this call's.
  std::optional<MappingWeights> weights = std::nullopt;
  // Default absent: the pipeline's minimum raw score; present, this call's.
  std::optional<double> min_raw_score = std::nullopt;
  // Default absent: the pipeline's fuzzy search limits; present, this call's.
  std::optional<QueryParams> query_params = std::nullopt;
  // Default absent: the pipeline's setting (false unless set); true adds each candidate's
  // features and score explanation.
  std::optional<bool> include_explanations = std::nullopt;
  // The resolver's stored priors, borrowed for the call; null when there are none.
  const PriorContext* stored_priors = nullptr;
  // Without call priors the call answers with the stored priors as stored; with them, with the
  // stored list followed by the call's, under the call's settings (see prior_context.h).
  std::optional<PriorContext> call_priors = std::nullopt;
  // Priors the caller has already put in force (see priors_in_force.h), borrowed for the call: when
  // present they are the priors ranking reads and the two fields above are not read.
  const PriorsInForce* priors_in_force = nullptr;
  // The query side made once for several pipelines (prepared_query.h), borrowed for the call;
  // used where its fold is the query's.
  const PreparedQuery* prepared_query = nullptr;
  // Default Run. Skip is for a caller that has proven the abstention gate refuses the query under
  // every text of the pipeline a fuzzy candidate may be reported under (token_meeting_keys.h):
  // the fuzzy stage, which would find nothing, is not run.
  FuzzyStage fuzzy_stage = FuzzyStage::Run;
};

}  // namespace korrimel::core
