/*
 * Runs the variant stages of the cascade and the two code-token entries over a pipeline's variant
 * index. A constant table fixes the order of the ten variant-map stages, the key of the query each
 * looks up, and how each scores what it finds. run_variant_stages walks that table, then the
 * code-key and code-token lookups, and ranks the first stage that keeps a candidate. The two visit
 * functions number their stages from the same table, so the stage numbers they report follow its
 * order. resolve_code_tokens and answer_anchor_token fold the query, look it up by code-like
 * tokens under the candidate budget, score and rank what they find, and answer with the empty
 * response at every early exit.
 */
#include <array>

#include "korrimel/core/normalize/code_key.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/qualifier.h"
#include "korrimel/core/pipeline/lookup_keys.h"
#include "korrimel/core/pipeline/resolve.h"
#include "korrimel/core/pipeline/variant_keys.h"
#include "korrimel/core/scoring/code_tokens.h"
#include "korrimel/core/unicode.h"
#include "pipeline/cascade.h"
#include "pipeline/code_lookup.h"
#include "pipeline/ranking.h"
#include "pipeline/variant_index.h"

namespace korrimel::core {

namespace {

// The key of the query a stage looks up: the folded query itself, or one of its VariantKeys.
using QueryKey = std::optional<std::string> VariantKeys::*;

// One variant-map stage: the key of the query (null: the folded query, never empty here), the map
// it is looked up in, and how the found candidates are scored (by key, or by their texts through
// the guarded value scorer).
struct VariantStage {
  // Member pointer into VariantKeys; an absent key there makes run_variant_stages skip the stage
  // for this query.
  QueryKey query_key;
  VariantMap VariantIndex::* map;
  // Otherwise the found candidates are scored by comparing this key of the folded query with this
  // key of each candidate's alias, or of its value when it has no alias.
  KeyFunction scoring_key;  // null: value scorer with the abstention gate
};

// These wrappers give each key function exactly the KeyFunction signature, so its address can
// stand in the constant table.
std::optional<std::string> qualifier_key(std::string_view text) {
  return canonicalize_qualifier_numbers(text);
}
std::optional<std::string> alphanumeric_key(std::string_view text) {
  return alphanumeric_code_key(text);
}
std::optional<std::string> code_key_of(std::string_view text) { return code_key(text); }

// The array order is the cascade order, and the visit functions below number stages by index in
// it. Reordering entries changes both which stage answers first and the stage numbers visitors
// report. Only the token-key stage goes through the value scorer and the abstention gate.
constexpr std::array<VariantStage, 10> VARIANT_STAGES = {{
    {&VariantKeys::qualifier, &VariantIndex::qualifier_map, qualifier_key},
    {nullptr, &VariantIndex::apostrophe_map, non_empty_string},
    {nullptr, &VariantIndex::punctuation_map, non_empty_string},
    {nullptr, &VariantIndex::ampersand_map, non_empty_string},
    {nullptr, &VariantIndex::legal_form_map, non_empty_string},
    {nullptr, &VariantIndex::parenthetical_map, non_empty_string},
    {nullptr, &VariantIndex::alias_marker_map, non_empty_string},
    {nullptr, &VariantIndex::transliteration_map, non_empty_string},
    {&VariantKeys::tokens, &VariantIndex::token_key_map, nullptr},
    {&VariantKeys::alphanumeric, &VariantIndex::alphanumeric_code_map, alphanumeric_key},
}};

// The result borrows the call's weights and its logistic context, so it must not outlive `call`.
StageScoring stage_scoring(const CallSettings& call) {
  return {.minimum = call.minimum, .weights = *call.weights, .context = call.context()};
}

StageCandidates score_by_key(const PipelineState& pipeline, const CallSettings& call,
                             const std::vector<Candidate>& candidates, KeyFunction key) {
  return score_candidate_keys(pipeline, call.folded, candidates, stage_scoring(call), key);
}

bool has_white_space(std::string_view text) {
  // The loop has no increment of its own: i moves only through next_scalar.
  for (std::size_t i = 0; i < text.size();) {
    if (is_white_space(next_scalar(text, i))) return true;
  }
  return false;
}

}  // namespace

// All keys of the fold are computed at once; a stage whose key comes out absent is skipped, not
// failed.
VariantKeys::VariantKeys(std::string_view folded)
    : qualifier(canonicalize_qualifier_numbers(folded)),
      tokens(value_tokens(folded)),
      alphanumeric(alphanumeric_code_key(folded)),
      code(code_key(folded)),
      code_tokens(code_like_tokens(folded)) {}

// The ranking gets the query as passed, not the folded one, and takes both lists by move.
ResolveResponse rank_stage(const CallSettings& call, StageCandidates stage) {
  return rank_candidates(call.query, std::move(stage.candidates), std::move(stage.all_candidates),
                         {.top_n = call.top_n,
                          .include_explanations = call.explanations,
                          .weights = *call.weights,
                          .priors = call.priors});
}

std::optional<ResolveResponse> run_variant_stages(const PipelineState& pipeline,
                                                  const CallSettings& call, CallScorer& scorer) {
  const VariantIndex& index = ensure_variant_index(pipeline);
  // Example: top_n 5 with max_candidates 0 gives max(32, 20) = 32; top_n 10 with max_candidates 50
  // gives 200.
  const std::uint64_t budget = candidate_budget(call.top_n, call.query_params->max_candidates);
  std::optional<VariantKeys> own;
  const PreparedQuery* prepared = call.shared_query();
  // The prepared keys are used only when they were made for this fold; otherwise `own` holds them
  // for the rest of the call.
  const VariantKeys& keys = prepared ? prepared->variant_keys() : own.emplace(call.folded);

  for (const VariantStage& stage : VARIANT_STAGES) {
    // A stage with a member key is skipped when that key is absent. A stage keyed by the folded
    // query is skipped when the fold is empty, so the key below is never empty.
    if (stage.query_key != nullptr ? !(keys.*stage.query_key) : call.folded.empty()) continue;
    const std::string_view key = stage.query_key ? *(keys.*stage.query_key) : call.folded;
    const VariantMap& map = index.*stage.map;
    const VariantList stored = map.find(key);
    // Stored lists hold no repeats and come in candidate order, so one longer than the budget is
    // passed over uncopied and a copy needs no sort.
    if (stored.empty() || stored.size() > budget) continue;
    std::vector<Candidate> candidates = stored.candidates();
    // scorer.get() and scorer.gate() build the query side lazily, so a call that ends in a
    // key-scored stage never builds the scorer or the gate.
    StageCandidates scored =
        stage.scoring_key != nullptr
            ? score_by_key(pipeline, call, candidates, stage.scoring_key)
            : score_candidate_values(pipeline, scorer.get(), candidates,
                                     {.minimum = call.minimum, .gate = scorer.gate()});
    // A stage whose candidates are all dropped by the minimum or the gate falls through to the
    // next stage instead of answering.
    if (!scored.candidates.empty()) return rank_stage(call, std::move(scored));
  }

  // Runs only after every map stage has kept nothing; a missing key or an over-budget list skips
  // this stage.
  if (auto candidates = lookup_by_code_key(index, keys.code, budget)) {
    StageCandidates scored = score_by_key(pipeline, call, *candidates, code_key_of);
    if (!scored.candidates.empty()) return rank_stage(call, std::move(scored));
  }

  // Unlike resolve_code_tokens, the token lists here do not include candidates filed under
  // canonical digits.
  CodeTokenLookup lookup = lookup_by_code_tokens(index, keys.code_tokens, budget, false);
  switch (lookup.outcome) {
    case CodeTokenLookup::Outcome::Found: {
      StageCandidates scored =
          score_candidate_values(pipeline, scorer.get(), lookup.candidates,
                                 {.minimum = call.minimum, .gate = scorer.gate()});
      if (!scored.candidates.empty()) return rank_stage(call, std::move(scored));
      break;
    }
    case CodeTokenLookup::Outcome::NoMatch:
      // A query whose code-like tokens share no stored candidate gets the empty response when both
      // abstention settings hold. This ends the cascade before the fuzzy stage instead of
      // returning none.
      if (pipeline.abstention.enabled && pipeline.abstention.reject_numeric_mismatch) {
        return empty_response(call.query);
      }
      break;
    // No code tokens, or more shared candidates than the budget, leaves the decision to the later
    // stages.
    case CodeTokenLookup::Outcome::NoCodeTokens:
    case CodeTokenLookup::Outcome::OverBudget:
      break;
  }
  return std::nullopt;
}

namespace {

// The stages of visit_*_lookup_keys: the exact lookup, each variant map in cascade order, then
// the code key and the code-like tokens.
constexpr std::size_t FIRST_VARIANT_STAGE = EXACT_LOOKUP_STAGE + 1;
constexpr std::size_t CODE_KEY_STAGE = FIRST_VARIANT_STAGE + VARIANT_STAGES.size();
constexpr std::size_t CODE_TOKEN_STAGE = CODE_KEY_STAGE + 1;

void visit_map_keys(const VariantMap& map, std::size_t stage, const LookupKeyVisit& visit) {
  for (std::size_t i = 0; i < map.size(); ++i) visit(stage, map.key_at(i));
}

}  // namespace

void visit_filed_lookup_keys(const MappingPipeline& pipeline, const LookupKeyVisit& visit) {
  const PipelineState& state = PipelineStateAccess::state(pipeline);
  // Exact keys are visited for every value, even when the BK-tree is empty.
  for (const ValuesMap::Entry& entry : state.values) visit(EXACT_LOOKUP_STAGE, entry.folded);
  // With an empty BK-tree, the visit returns before any variant index is built.
  if (state.index.bk_tree.empty()) return;
  const VariantIndex& index = ensure_variant_index(state);
  for (std::size_t stage = 0; stage < VARIANT_STAGES.size(); ++stage)
    visit_map_keys(index.*VARIANT_STAGES[stage].map, FIRST_VARIANT_STAGE + stage, visit);
  visit_map_keys(index.code_key_map, CODE_KEY_STAGE, visit);
  visit_map_keys(index.code_token_map, CODE_TOKEN_STAGE, visit);
}

void visit_query_lookup_keys(std::string_view folded, const VariantKeys& keys,
                             const LookupKeyVisit& visit) {
  visit(EXACT_LOOKUP_STAGE, folded);
  for (std::size_t stage = 0; stage < VARIANT_STAGES.size(); ++stage) {
    const QueryKey query_key = VARIANT_STAGES[stage].query_key;
    // This mirrors the choice at the top of run_variant_stages's loop, but ignores the budget and
    // the maps' contents.
    if (query_key == nullptr) {
      if (!folded.empty()) visit(FIRST_VARIANT_STAGE + stage, folded);
    } else if (const std::optional<std::string>& key = keys.*query_key) {
      visit(FIRST_VARIANT_STAGE + stage, *key);
    }
  }
  if (keys.code) visit(CODE_KEY_STAGE, *keys.code);
  for (const std::string& token : keys.code_tokens) visit(CODE_TOKEN_STAGE, token);
}

ResolveResponse resolve_code_tokens(const PipelineState& pipeline, std::string_view query,
                                    const ResolveOptions& options) {
  if (pipeline.index.bk_tree.empty()) return empty_response(query);
  std::string folded = fold(query);
  if (folded.empty()) return empty_response(query);
  // A fold with fewer than two whitespace-separated tokens gets the empty response here.
  if (split_white_space(folded).size() < 2) return empty_response(query);

  const VariantIndex& index = ensure_variant_index(pipeline);
  const std::uint64_t budget = candidate_budget(options.top_n, pipeline.query.max_candidates);
  // With true, each token's list also takes the candidates filed under that token's canonical
  // digits.
  CodeTokenLookup lookup = lookup_code_tokens(index, folded, budget, true);
  if (lookup.outcome != CodeTokenLookup::Outcome::Found) return empty_response(query);

  // The merged priors must live as long as `call`, because the priors in force may point into
  // them.
  const std::optional<PriorContext> merged = merged_call_priors(options);
  const CallSettings call =
      call_settings(pipeline, query, std::move(folded), with_pipeline_scoring(options),
                    priors_in_force(options, merged));
  StageCandidates scored = score_candidate_values(pipeline, call.folded, lookup.candidates,
                                                  stage_scoring(call), Gating::Gated);
  if (scored.candidates.empty()) return empty_response(query);
  return rank_stage(call, std::move(scored));
}

ResolveResponse resolve_anchor_token_query(const PipelineState& pipeline, std::string_view query,
                                           const ResolveOptions& options) {
  const std::optional<PriorContext> merged = merged_call_priors(options);
  return answer_anchor_token(pipeline, query, options, priors_in_force(options, merged));
}

ResolveResponse answer_anchor_token(const PipelineState& pipeline, std::string_view query,
                                    const ResolveOptions& options, const PriorsInForce& priors) {
  const std::size_t top_n = options.top_n;
  if (pipeline.index.bk_tree.empty()) return empty_response(query);
  const std::string folded = fold(query);
  // Only a single code-like token without white space is answered.
  if (folded.empty() || has_white_space(folded) || !is_code_like_token(folded)) {
    return empty_response(query);
  }
  const std::uint64_t budget = candidate_budget(top_n, pipeline.query.max_candidates);
  const VariantIndex& index = ensure_variant_index(pipeline);

  CodeTokenLookup lookup = lookup_code_tokens(index, folded, budget, false);
  std::vector<Candidate> candidates;
  if (lookup.outcome == CodeTokenLookup::Outcome::Found) {
    candidates = std::move(lookup.candidates);
  } else {
    const std::optional<std::string> digits = canonical_digits(folded);
    if (!digits) return empty_response(query);
    candidates = sorted_variant_candidates(index.canonical_digits_map, *digits);
    if (candidates.empty() || candidates.size() > budget) return empty_response(query);
  }

  // Built from the pipeline's weights and calibration in every case, but used only when the
  // pipeline scores logistically; it lives until scoring ends.
  const LogisticContext logistic{pipeline.weights, pipeline.calibration};
  // No minimum is set, so every score is kept, and the abstention gate is not consulted.
  StageCandidates scored = score_candidate_values(
      pipeline, folded, candidates,
      {.weights = pipeline.weights, .context = pipeline.use_logistic ? &logistic : nullptr},
      Gating::Ungated);
  if (scored.candidates.empty()) return empty_response(query);
  // top_n comes from the options, but explanations and weights come from the pipeline; the
  // options' weights are not read.
  return rank_candidates(query, std::move(scored.candidates), std::move(scored.all_candidates),
                         {.top_n = top_n,
                          .include_explanations = pipeline.include_explanations,
                          .weights = pipeline.weights,
                          .priors = priors});
}

}  // namespace korrimel::core
