#include "korrimel/core/pipeline/resolve.h"

#include <algorithm>
#include <cmath>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/phonetic/soundex.h"
#include "korrimel/core/pipeline/candidate_scoring.h"
#include "korrimel/core/pipeline/fuzzy_search.h"
#include "korrimel/core/pipeline/ranking.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/scoring/score.h"
#include "korrimel/core/unicode.h"
#include "pipeline/cascade.h"

namespace korrimel::core {

namespace {

// Sum of the squared counts of the text's character trigrams.
std::uint64_t trigram_square_sum(std::string_view text) {
  const std::u32string scalars = to_scalars(text);
  if (scalars.size() < 3) return 0;
  std::vector<CharTrigram> windows;
  windows.reserve(scalars.size() - 2);
  for (std::size_t i = 0; i + 2 < scalars.size(); ++i) {
    windows.push_back(pack_char_trigram(scalars[i], scalars[i + 1], scalars[i + 2]));
  }
  std::sort(windows.begin(), windows.end());
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < windows.size();) {
    std::size_t j = i;
    while (j < windows.size() && windows[j] == windows[i]) ++j;
    sum += std::uint64_t(j - i) * (j - i);
    i = j;
  }
  return sum;
}

CallSettings call_settings(const MappingPipeline& pipeline, std::string_view query,
                           std::string folded, std::size_t top_n,
                           const std::optional<MappingWeights>& weights,
                           std::optional<double> min_raw_score,
                           const std::optional<QueryParams>& query_params,
                           std::optional<bool> include_explanations,
                           const PriorContext* prior_context) {
  CallSettings call;
  call.query = query;
  call.folded = std::move(folded);
  call.top_n = top_n;
  call.query_params = query_params ? &*query_params : &pipeline.query;
  call.weights = weights ? &*weights : &pipeline.weights;
  if (pipeline.use_logistic) call.logistic = LogisticContext{*call.weights, pipeline.calibration};
  call.minimum = min_raw_score ? min_raw_score : pipeline.min_raw_score;
  call.explanations = include_explanations.value_or(pipeline.include_explanations);
  call.priors = prior_context;
  return call;
}

// Every canonical value of the folded query, sharing the score of the query against itself.
StageCandidates exact_stage(const ValuesMap& values, const std::vector<std::string>& canonicals,
                            const FeatureVector& features, double score) {
  // A long list (one text given many times) takes the hashed name set.
  if (canonicals.size() > 8) {
    StageCollector collector(values);
    collector.add(canonicals, std::nullopt, score, features);
    return collector.take();
  }
  StageCandidates stage;
  stage.candidates.reserve(canonicals.size());
  for (const std::string& name : canonicals) {
    if (std::find(stage.all_candidates.begin(), stage.all_candidates.end(), name) ==
        stage.all_candidates.end()) {
      stage.all_candidates.push_back(name);
    }
    ScoredCandidate scored;
    scored.name = name;
    scored.raw_score = score;
    scored.features = features;
    stage.candidates.push_back(std::move(scored));
  }
  return stage;
}

ResolveResponse fuzzy_stage(const MappingPipeline& pipeline, const CallSettings& call,
                            CallScorer& scorer) {
  const std::vector<FuzzyCandidate> found =
      search_candidates(pipeline.index, call.folded, *call.query_params);
  StageCollector collector(pipeline.values);
  for (const FuzzyCandidate& candidate : found) {
    const std::vector<std::string>* canonicals = collector.canonical_values(candidate.term);
    if (canonicals == nullptr) continue;
    std::optional<std::string_view> alias;
    if (candidate.alias) alias = *candidate.alias;
    const QueryScorer& query_scorer = scorer.get();
    const ValueMatch match = query_scorer.match(candidate.term, alias);
    if (call.minimum && match.score < *call.minimum) continue;
    if (!passes_abstention(call.folded, match.matched_text, match.features,
                           match.matched_alias.has_value(), pipeline.abstention)) {
      continue;
    }
    collector.add(*canonicals, match.matched_alias, match.score, match.features);
  }
  return rank_stage(call, collector.take());
}

}  // namespace

FeatureVector self_similarity_features(std::string_view text) {
  // Every distance is 0 and every overlap full; what remains depends on the text's tokens, its
  // Soundex code, its initialisms and the rounding of the cosine's denominator.
  const bool has_token = !split_white_space(text).empty();
  FeatureVector f;
  f.exact = 1.0;
  f.levenshtein = 1.0;
  f.jaro_winkler = 1.0;
  f.token_overlap = has_token ? 1.0 : 0.0;
  f.trigram = 1.0;
  f.phonetic = has_token ? 1.0 : 0.0;
  f.soundex = soundex_code(text).empty() ? 0.0 : 1.0;
  f.initialism = initialism_similarity(text, text) ? 1.0 : 0.0;
  f.damerau_levenshtein = 1.0;
  f.lcs_ratio = 1.0;
  const std::uint64_t squares = trigram_square_sum(text);
  if (squares == 0) {
    f.ngram_cosine = 1.0;
  } else {
    const double root = std::sqrt(static_cast<double>(squares));
    f.ngram_cosine = std::clamp(static_cast<double>(squares) / (root * root), 0.0, 1.0);
  }
  f.prefix_suffix = 1.0;
  return f;
}

ResolveResponse resolve_query(const MappingPipeline& pipeline, std::string_view query,
                              std::size_t top_n, const std::optional<MappingWeights>& weights,
                              std::optional<double> min_raw_score,
                              const std::optional<QueryParams>& query_params,
                              std::optional<bool> include_explanations,
                              const PriorContext* prior_context) {
  if (pipeline.index.bk_tree.empty()) return empty_response(query);
  std::string folded = fold(query);
  if (folded.empty()) return empty_response(query);
  const CallSettings call =
      call_settings(pipeline, query, std::move(folded), top_n, weights, min_raw_score,
                    query_params, include_explanations, prior_context);

  if (auto exact = pipeline.values.find(call.folded); exact != pipeline.values.end()) {
    const FeatureVector features = self_similarity_features(call.folded);
    const double score = linear_score(features, *call.weights, call.context());
    if (!call.minimum || score >= *call.minimum) {
      return rank_stage(call, exact_stage(pipeline.values, exact->second, features, score));
    }
  }

  CallScorer scorer(call);
  if (std::optional<ResolveResponse> answered = run_variant_stages(pipeline, call, scorer)) {
    return std::move(*answered);
  }
  return fuzzy_stage(pipeline, call, scorer);
}

ResolveResponse resolve_exact(const MappingPipeline& pipeline, std::string_view query,
                              std::size_t top_n, std::optional<bool> include_explanations,
                              std::optional<double> min_raw_score,
                              const PriorContext* prior_context) {
  if (pipeline.index.bk_tree.empty()) return empty_response(query);
  std::string folded = fold(query);
  if (folded.empty()) return empty_response(query);
  auto exact = pipeline.values.find(folded);
  if (exact == pipeline.values.end()) return empty_response(query);
  const CallSettings call =
      call_settings(pipeline, query, std::move(folded), top_n, std::nullopt, min_raw_score,
                    std::nullopt, include_explanations, prior_context);
  const FeatureVector features = self_similarity_features(call.folded);
  const double score = linear_score(features, *call.weights, call.context());
  if (call.minimum && score < *call.minimum) return empty_response(query);
  return rank_stage(call, exact_stage(pipeline.values, exact->second, features, score));
}

std::vector<ResolveResponse> resolve_batch(const MappingPipeline& pipeline,
                                           ResolveRequest request) {
  std::vector<ResolveResponse> responses;
  responses.reserve(request.queries.size());
  const PriorContext* priors = request.prior_context ? &*request.prior_context : nullptr;
  for (const std::string& query : request.queries) {
    responses.push_back(resolve_query(pipeline, query, request.top_n, request.weights,
                                      request.min_raw_score, request.query,
                                      request.include_explanations, priors));
  }
  return responses;
}

}  // namespace korrimel::core
