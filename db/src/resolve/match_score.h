// Query-value match scoring: puts the candidates of different field resolvers on one scale.
// The ranking score starts from the engine's raw score, is adjusted for how the value was matched
// (canonically or through an alias, and what the alias looks like), gains word-overlap and fuzzy
// word terms, gains or loses terms for the field's name and type, and adds the evidence boosts.
// Pure; never fails.
#pragma once

#include <string_view>

#include "korrimel/core/pipeline/response.h"
#include "resolve/call_text.h"
#include "resolve/field_keys.h"

namespace korrimel::catalog {

// The four boosts computed before the score, in the order they are added.
struct EvidenceBoosts {
  double preferred_target = 0.0;
  double context_values = 0.0;
  double query_cues = 0.0;
  double alias_evidence = 0.0;
};

// The ranking score of one engine candidate of the field, for the call's matched and context
// texts.
double score_query_against_value(const core::ScoredCandidate& candidate, const FieldKeys& field,
                                 const EvidenceBoosts& boosts, const CallText& text);
// The same with the candidate's value already folded (`value_folded` is core::fold of its name).
double score_query_against_value(const core::ScoredCandidate& candidate, const FieldKeys& field,
                                 const EvidenceBoosts& boosts, const CallText& text,
                                 std::string_view value_folded);

}  // namespace korrimel::catalog
