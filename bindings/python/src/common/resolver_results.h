// Engine results as Python dicts with fixed key orders (which callers see).
#pragma once

#include "common/py_ref.h"

#include <string_view>

#include "common/dict_builder.h"
#include "korrimel/core/pipeline/response.h"

namespace korrimel::python {

// The keys every candidate dict ends with, in order: "matched_alias" and "prior_boost" when the
// candidate has them, "features" when asked for, "explanation" when it carries one.
inline constexpr std::string_view SCORED_CANDIDATE_TAIL_KEYS[] = {
    "matched_alias",
    "prior_boost",
    "features",
    "explanation",
};
void add_scored_candidate_tail(DictBuilder& dict, const core::ScoredCandidate& candidate,
                               bool with_features);
PyRef resolver_response_to_dict(const core::ResolveResponse& response, bool with_features);
// The candidates of one response, in rank order, as a list of dicts.
PyRef candidate_list(const core::ResolveResponse& response, bool with_features);

}  // namespace korrimel::python
