/*
 * Turns one resolver field's scored values into catalog candidates. contradicts_text runs the
 * number, negation and token agreement checks, and any one that holds drops the value.
 * field_evidence gathers, once per field, the evidence that depends only on the field and the
 * call's context. evidenced_candidate copies that evidence, adds the value's own exact context
 * matches and alias evidence, then computes the ranking score. The FoldedValue overloads let a
 * caller fold the value once and share the fold between the checks and the evidence.
 */
#include "resolve/evidenced_candidate.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korrimel/catalog/resolve/catalog_resolve.h"
#include "korrimel/core/normalize/fold.h"
#include "resolve/agreement.h"
#include "resolve/catalog_resolve_steps.h"
#include "resolve/context_evidence.h"
#include "resolve/match_score.h"

namespace korrimel::catalog {
namespace {

std::optional<std::string_view> alias_of(const core::ScoredCandidate& scored) {
  // The view points into `scored`, so it is valid only while `scored` is unmoved.
  if (!scored.matched_alias) return std::nullopt;
  return std::string_view(*scored.matched_alias);
}

}  // namespace

bool contradicts_text(const CallText& text, const ResolverField& field,
                      const core::ScoredCandidate& scored) {
  return contradicts_text(text, field, scored, FoldedValue{core::fold(scored.name)});
}

bool contradicts_text(const CallText& text, const ResolverField& field,
                      const core::ScoredCandidate& scored, FoldedValue value) {
  const std::optional<std::string_view> alias = alias_of(scored);
  // Short-circuits in order: a number mismatch stops the call before the negation and token checks
  // run.
  return numbers_disagree(text, value, alias, field.semantic_type, field.field) ||
         negation_disagrees(text, value, alias) ||
         tokens_disagree(text, value, field.semantic_type, field.field_tokens, alias);
}

FieldEvidence field_evidence(const CatalogResolveIndex& index, const ResolveContext& context,
                             const FieldKeys& keys, const CallText& text) {
  return {match_preferred_target(context, index.joins(), keys),
          match_context_targets(context.context_values, index.joins(), keys),
          match_query_role_cues(text, keys)};
}

CatalogCandidate evidenced_candidate(const ResolverField& field, const FieldKeys& keys,
                                     const FieldEvidence& evidence, const ResolveContext& context,
                                     const CallText& text, core::ScoredCandidate scored) {
  // The fold is held here for the whole call that reads it.
  const std::string value_folded = core::fold(scored.name);
  return evidenced_candidate(field, keys, evidence, context, text, std::move(scored),
                             FoldedValue{value_folded});
}

CatalogCandidate evidenced_candidate(const ResolverField& field, const FieldKeys& keys,
                                     const FieldEvidence& evidence, const ResolveContext& context,
                                     const CallText& text, core::ScoredCandidate scored,
                                     FoldedValue value) {
  // A copy, so the shared field evidence stays unchanged for the field's other candidates.
  ContextValueEvidence context_evidence = evidence.context;
  const std::string_view value_folded = value.text;
  add_context_value_matches(context_evidence, context.context_values, value_folded);
  // This must run before `scored` is moved below: it reads both the name and the alias view into
  // `scored`.
  std::vector<FieldAlias> alias_evidence =
      lookup_alias_evidence(field, scored.name, alias_of(scored));
  const double alias_boost = alias_evidence_boost(alias_evidence, text.matched);
  // The four boosts passed are preferred target, context (with this value's exact matches), query
  // context and alias.
  const double ranking_score = score_query_against_value(
      scored, keys,
      {evidence.preferred.boost, context_evidence.boost, evidence.query_context.boost, alias_boost},
      text, value_folded);

  // `scored` is moved only here, after every read of it.
  CatalogCandidate c = field_candidate(field, std::move(scored), text.matched);
  c.preferred = evidence.preferred;
  c.context = std::move(context_evidence);
  c.query_context = evidence.query_context;
  c.alias_evidence = std::move(alias_evidence);
  c.alias_evidence_boost = alias_boost;
  c.ranking_score = ranking_score;
  return c;
}

}  // namespace korrimel::catalog
