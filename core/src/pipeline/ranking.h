// Ranking of the scored candidates of the stage that answered a query: one candidate per name,
// value priors within a window of years, confidences, the ambiguity verdict, explanations and the
// cut to top_n. Pure; never fails.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/config/weights.h"
#include "korrimel/core/pipeline/priors_in_force.h"
#include "korrimel/core/pipeline/request.h"
#include "korrimel/core/pipeline/response.h"

namespace korrimel::core {

// Raw scores spanning less than this all get confidence 1.
inline constexpr double CONFIDENCE_EPSILON = 2.220446049250313e-16;

// How far below the best raw score a candidate still bears on the ranked answer other than as
// the lowest score: the ambiguity gap, or the priors' margin when priors are in force and it is
// wider. A candidate further below that is outside the top_n neither moves nor shows.
double ranking_reach(const PriorsInForce& priors);

// How the ranked answer is cut, explained and weighed. It borrows the weights and the priors
// (which may be none) for the call.
struct RankingOptions {
  std::size_t top_n;
  bool include_explanations = false;
  const MappingWeights& weights;
  const PriorsInForce& priors;
};

// `names` becomes all_candidates unchanged.
ResolveResponse rank_candidates(std::string_view query, std::vector<ScoredCandidate> scored,
                                std::vector<std::string> names, const RankingOptions& options);

}  // namespace korrimel::core
