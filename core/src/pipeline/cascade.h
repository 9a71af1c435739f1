// The settings one call of the cascade runs with, and the stages between its exact stage and its
// fuzzy stage. Internal to the resolver entries, which the engine's tests also call here on a
// pipeline's state.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "index/query_keys.h"
#include "korrimel/core/pipeline/prepared_query.h"
#include "korrimel/core/pipeline/prior_context.h"
#include "korrimel/core/pipeline/priors_in_force.h"
#include "korrimel/core/pipeline/request.h"
#include "korrimel/core/pipeline/response.h"
#include "pipeline/candidate_scoring.h"
#include "pipeline/pipeline_state.h"

namespace korrimel::core {

// The effective settings of one call: the call's overrides where given, else the pipeline's.
struct CallSettings {
  std::string_view query;  // as passed
  std::string folded;
  std::size_t top_n = 0;
  const QueryParams* query_params = nullptr;
  const MappingWeights* weights = nullptr;
  std::optional<LogisticContext> logistic;  // present when the pipeline scores logistically
  std::optional<double> minimum;
  bool explanations = false;
  PriorsInForce priors;
  const PreparedQuery* prepared_query = nullptr;

  const LogisticContext* context() const { return logistic ? &*logistic : nullptr; }
  // The call's prepared query side when it was made for the call's fold; else null.
  const PreparedQuery* shared_query() const {
    return prepared_query != nullptr && prepared_query->folded() == folded ? prepared_query
                                                                           : nullptr;
  }
};

// `priors` are the priors in force, already merged; the options' own prior fields are not read.
CallSettings call_settings(const PipelineState& pipeline, std::string_view query,
                           std::string folded, const ResolveOptions& options,
                           const PriorsInForce& priors);

// The options without their weights and query settings, so that the pipeline's apply; the priors
// are left out too (call_settings takes them apart).
inline ResolveOptions with_pipeline_scoring(const ResolveOptions& options) {
  ResolveOptions own;
  own.top_n = options.top_n;
  own.min_raw_score = options.min_raw_score;
  own.include_explanations = options.include_explanations;
  return own;
}

// The merge of the call's own priors after the stored ones (unchecked), when the call brings
// priors and none already in force; else none.
inline std::optional<PriorContext> merged_call_priors(const ResolveOptions& options) {
  if (!options.call_priors || options.priors_in_force) return std::nullopt;
  return merge_prior_context_unchecked(options.stored_priors, *options.call_priors);
}

// The priors in force given the options and, when the call brings its own, their merge, which
// must outlive the result.
inline PriorsInForce priors_in_force(const ResolveOptions& options,
                                     const std::optional<PriorContext>& merged) {
  if (options.priors_in_force) return *options.priors_in_force;
  if (options.call_priors) return merged ? &*merged : nullptr;
  return options.stored_priors;
}

// The entries of resolve.h over the pipeline's state.
ResolveResponse resolve_query(const PipelineState& pipeline, std::string_view query,
                              const ResolveOptions& options = {});
ResolveResponse resolve_exact(const PipelineState& pipeline, std::string_view query,
                              const ResolveOptions& options = {});
ResolveResponse resolve_code_tokens(const PipelineState& pipeline, std::string_view query,
                                    const ResolveOptions& options = {});
ResolveResponse resolve_anchor_token_query(const PipelineState& pipeline, std::string_view query,
                                           const ResolveOptions& options = {});

// The features of a folded text against itself, as similarity_features(text, text) gives them,
// without running the distance kernels.
FeatureVector self_similarity_features(std::string_view text);

// The cascade and the anchor-token entry given the priors in force.
ResolveResponse answer_query(const PipelineState& pipeline, std::string_view query,
                             const ResolveOptions& options, const PriorsInForce& priors);
ResolveResponse answer_anchor_token(const PipelineState& pipeline, std::string_view query,
                                    const ResolveOptions& options, const PriorsInForce& priors);

// The query side of the value scorer, of the abstention gate and of the fuzzy candidate search,
// each built on first need (or taken from the call's prepared query) and shared by the later
// stages of one call. The scorer and the lookup keys read the same acronym keys of the fold: the
// one built second takes them from the first.
class CallScorer {
 public:
  CallScorer(const CallSettings& call, const AbstentionParams& abstention)
      : call_(call), abstention_(abstention) {}
  const QueryScorer& get() {
    if (!scorer_) {
      const PreparedQuery* prepared = call_.shared_query();
      const FeatureScorer& features = prepared ? prepared->features()
                                      : own_keys_
                                          ? own_features_.emplace(call_.folded, own_keys_->acronyms)
                                          : own_features_.emplace(call_.folded);
      scorer_.emplace(features, *call_.weights, call_.context());
    }
    return *scorer_;
  }
  const AbstentionGate* gate() {
    if (gate_ == nullptr) {
      if (const PreparedQuery* prepared = call_.shared_query()) {
        gate_ = prepared->gate_for(abstention_);
      }
    }
    if (gate_ == nullptr) gate_ = &own_gate_.emplace(call_.folded, abstention_);
    return gate_;
  }
  // The lookup keys of the fold.
  const QueryKeys& keys() {
    if (const PreparedQuery* prepared = call_.shared_query()) return prepared->fuzzy_keys();
    if (!own_keys_) {
      if (own_features_) {
        own_keys_.emplace(call_.folded, own_features_->acronym_keys());
      } else {
        own_keys_.emplace(call_.folded);
      }
    }
    return *own_keys_;
  }

 private:
  const CallSettings& call_;
  const AbstentionParams& abstention_;
  std::optional<FeatureScorer> own_features_;  // when no prepared query serves the call
  std::optional<QueryKeys> own_keys_;          // likewise
  std::optional<QueryScorer> scorer_;
  const AbstentionGate* gate_ = nullptr;  // own_gate_ or the prepared one
  std::optional<AbstentionGate> own_gate_;
};

ResolveResponse rank_stage(const CallSettings& call, StageCandidates stage);

// The variant-map, code-key and code-token stages in their order: the ranked response of the
// first that scores a candidate, the empty response on a code-token mismatch, or none.
std::optional<ResolveResponse> run_variant_stages(const PipelineState& pipeline,
                                                  const CallSettings& call, CallScorer& scorer);

}  // namespace korrimel::core
