// The settings one call of the cascade runs with, and the stages between its exact stage and its
// fuzzy stage. Internal to the resolver entries.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "korrimel/core/pipeline/candidate_scoring.h"
#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/prior_table.h"
#include "korrimel/core/pipeline/request.h"
#include "korrimel/core/pipeline/response.h"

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
  RankingPriors priors;

  const LogisticContext* context() const { return logistic ? &*logistic : nullptr; }
};

CallSettings call_settings(const MappingPipeline& pipeline, std::string_view query,
                           std::string folded, std::size_t top_n,
                           const std::optional<MappingWeights>& weights,
                           std::optional<double> min_raw_score,
                           const std::optional<QueryParams>& query_params,
                           std::optional<bool> include_explanations, RankingPriors prior_context);

// The query side of the value scorer and of the abstention gate, each built on first need and
// shared by the later stages of one call.
class CallScorer {
 public:
  CallScorer(const CallSettings& call, const AbstentionParams& abstention)
      : call_(call), abstention_(abstention) {}
  const QueryScorer& get() {
    if (!scorer_) scorer_.emplace(call_.folded, *call_.weights, call_.context());
    return *scorer_;
  }
  const AbstentionGate* gate() {
    if (!gate_) gate_.emplace(call_.folded, abstention_);
    return &*gate_;
  }

 private:
  const CallSettings& call_;
  const AbstentionParams& abstention_;
  std::optional<QueryScorer> scorer_;
  std::optional<AbstentionGate> gate_;
};

ResolveResponse rank_stage(const CallSettings& call, StageCandidates stage);

// The variant-map, code-key and code-token stages in their order: the ranked response of the
// first that scores a candidate, the empty response on a code-token mismatch, or none.
std::optional<ResolveResponse> run_variant_stages(const MappingPipeline& pipeline,
                                                  const CallSettings& call, CallScorer& scorer);

}  // namespace korrimel::core
