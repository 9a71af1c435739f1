// Engine results as Python dicts with fixed key orders (which callers see).
#pragma once

#include "common/py_ref.h"

#include "korrimel/core/pipeline/response.h"

namespace korrimel::python {

PyRef features_to_dict(const core::FeatureVector& features);
PyRef explanation_to_dict(const core::ScoreExplanation& explanation);
PyRef resolver_candidate_to_dict(const core::ScoredCandidate& candidate, bool with_features);
PyRef resolver_response_to_dict(const core::ResolveResponse& response, bool with_features);
// The candidates of one response, in rank order, as a list of dicts.
PyRef candidate_list(const core::ResolveResponse& response, bool with_features);

}  // namespace korrimel::python
