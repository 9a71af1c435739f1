// How one resolver field's answer becomes catalog candidates, the same for a whole text and for
// each span of one: a scored value that contradicts the text is dropped, and each survivor gets
// its context and alias evidence and its ranking score. The context evidence that depends only on
// the field and the call's whole text is found once per field and copied into each candidate.
#pragma once

#include "korrimel/catalog/resolve/candidate.h"
#include "korrimel/catalog/resolve/resolve_context.h"
#include "korrimel/core/pipeline/request.h"
#include "resolve/call_text.h"
#include "resolve/catalog_resolve_index.h"
#include "resolve/field_keys.h"
#include "resolve/query_words.h"
#include "runtime/resolver_field.h"

namespace korrimel::catalog {

// The agreement checks, in their order; true drops the candidate.
bool contradicts_text(const CallText& text, const ResolverField& field,
                      const core::ScoredCandidate& scored);
// The same given the fold of the candidate's value, read once for the checks and the evidence.
bool contradicts_text(const CallText& text, const ResolverField& field,
                      const core::ScoredCandidate& scored, FoldedValue value);

// The context evidence shared by every candidate of one field.
struct FieldEvidence {
  PreferredTargetEvidence preferred;
  ContextValueEvidence context;
  QueryContextEvidence query_context;
};

// Reads only the context side of `text`: any span of the call gives the same.
FieldEvidence field_evidence(const CatalogResolveIndex& index, const ResolveContext& context,
                             const FieldKeys& keys, const CallText& text);

// The candidate of `scored`, matched by `text`, with its evidence and ranking score.
CatalogCandidate evidenced_candidate(const ResolverField& field, const FieldKeys& keys,
                                     const FieldEvidence& evidence, const ResolveContext& context,
                                     const CallText& text, core::ScoredCandidate scored);
// The same given the fold of the candidate's value.
CatalogCandidate evidenced_candidate(const ResolverField& field, const FieldKeys& keys,
                                     const FieldEvidence& evidence, const ResolveContext& context,
                                     const CallText& text, core::ScoredCandidate scored,
                                     FoldedValue value);

}  // namespace korrimel::catalog
