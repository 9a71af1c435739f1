// The query entries of the resolver engine. `resolve_query` runs the cascade: the exact folded
// value, then the variant, token and code maps of the VariantIndex, then the fuzzy search, and
// ranks the candidates of the first stage that scores any. The narrow entries run one stage alone.
// Every entry reads the pipeline through a const reference (the variant index may be built once
// on the way), returns a fresh response and never fails.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "korrimel/core/pipeline/pipeline.h"
#include "korrimel/core/pipeline/prior_table.h"
#include "korrimel/core/pipeline/request.h"
#include "korrimel/core/pipeline/response.h"
#include "korrimel/core/similarity/feature_scorer.h"

namespace korrimel::core {

// Present overrides replace the pipeline's weights, minimum raw score, query settings and
// explanations flag for this call only. `prior_context` may be none.
ResolveResponse resolve_query(const MappingPipeline& pipeline, std::string_view query,
                              std::size_t top_n,
                              const std::optional<MappingWeights>& weights = std::nullopt,
                              std::optional<double> min_raw_score = std::nullopt,
                              const std::optional<QueryParams>& query_params = std::nullopt,
                              std::optional<bool> include_explanations = std::nullopt,
                              RankingPriors prior_context = {});

// The exact stage alone, with the pipeline's weights: the empty response unless the folded query
// is a value scoring at least the minimum.
ResolveResponse resolve_exact(const MappingPipeline& pipeline, std::string_view query,
                              std::size_t top_n,
                              std::optional<bool> include_explanations = std::nullopt,
                              std::optional<double> min_raw_score = std::nullopt,
                              RankingPriors prior_context = {});

// One response per query, in order, each as if asked alone through resolve_query.
std::vector<ResolveResponse> resolve_batch(const MappingPipeline& pipeline, ResolveRequest request);

// The code-token stage alone, for a query of two or more words; its all-digit tokens also match
// by canonical digits. The empty response for any other outcome.
ResolveResponse resolve_code_tokens(const MappingPipeline& pipeline, std::string_view query,
                                    std::size_t top_n,
                                    std::optional<bool> include_explanations = std::nullopt,
                                    std::optional<double> min_raw_score = std::nullopt,
                                    RankingPriors prior_context = {});

// A query of one code-like token, found through the code-token map or, for an all-digit query,
// its canonical digits; scored without minimum or abstention guards.
ResolveResponse resolve_anchor_token_query(const MappingPipeline& pipeline, std::string_view query,
                                           std::size_t top_n, RankingPriors prior_context = {});

// The features of a folded text against itself, as similarity_features(text, text) gives them,
// without running the distance kernels.
FeatureVector self_similarity_features(std::string_view text);

}  // namespace korrimel::core
