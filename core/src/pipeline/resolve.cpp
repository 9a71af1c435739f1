/*
 * Answers a query against a pipeline's state in stages. First comes an exact lookup of the folded
 * query, scored by its features against itself; then the variant stages; then a fuzzy index
 * search. Every stage's candidates go through rank_stage. call_settings lays the per-call options
 * over the pipeline's defaults. ResolveCall checks and merges the call's priors once and builds an
 * owned prior table, so its repeated resolve calls reuse both. The MappingPipeline overloads
 * forward to the same functions on the pipeline's state.
 */
#include "korrimel/core/pipeline/resolve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/phonetic/soundex.h"
#include "korrimel/core/pipeline/prior_table.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/scoring/score.h"
#include "korrimel/core/unicode.h"
#include "pipeline/bounded_collector.h"
#include "pipeline/candidate_scoring.h"
#include "pipeline/cascade.h"
#include "pipeline/fuzzy_search.h"
#include "pipeline/ranking.h"

namespace korrimel::core {

namespace {

// Sum of the squared counts of the text's character trigrams: each window adds 2c + 1, c being
// how often it was seen before. Names (every exact hit) fit a small open-addressed table.
std::uint64_t trigram_square_sum(std::string_view text) {
  constexpr std::size_t SLOTS = 256;  // a power of two, at least twice the windows it takes
  std::array<CharTrigram, SLOTS> keys;
  // A zero count marks an empty slot. keys is read only where the count is nonzero, because of the
  // short-circuit below, so its unset contents are never used.
  std::array<std::uint32_t, SLOTS> counts{};
  std::vector<CharTrigram> overflow;  // long texts: counted by sorting
  // The limit is in bytes, and scalars never outnumber bytes. At most 126 windows therefore fill
  // under half of the 256 slots, so a free slot always ends the probing.
  const bool small = text.size() <= SLOTS / 2;
  std::uint64_t sum = 0;
  char32_t a = 0;
  char32_t b = 0;
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = next_scalar(text, i);
    // The first two scalars only prime a and b. A text of fewer than three scalars has no windows
    // and sums to 0.
    if (seen++ >= 2) {
      const CharTrigram window = pack_char_trigram(a, b, c);
      if (small) {
        // The top bits of the product choose the starting slot, and linear probing then finds the
        // window or a free slot.
        std::size_t slot = std::size_t((window * 0x9e3779b97f4a7c15ULL) >> 56) & (SLOTS - 1);
        while (counts[slot] != 0 && keys[slot] != window) slot = (slot + 1) & (SLOTS - 1);
        keys[slot] = window;
        // For example, "aaaaa" has three equal windows, which add 1, 3 and 5, giving 9, or 3².
        sum += 2 * std::uint64_t(counts[slot]) + 1;
        ++counts[slot];
      } else {
        overflow.push_back(window);
      }
    }
    a = b;
    b = c;
  }
  // overflow is empty for small texts. Sorting groups equal windows, and each run of n windows
  // adds n², so two runs of 2 and 1 add 5.
  std::sort(overflow.begin(), overflow.end());
  for (std::size_t i = 0; i < overflow.size();) {
    std::size_t j = i;
    while (j < overflow.size() && overflow[j] == overflow[i]) ++j;
    sum += std::uint64_t(j - i) * (j - i);
    i = j;
  }
  return sum;
}

bool has_token(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // True at the first scalar that is not white space, so a text of only spaces has no token.
    if (!is_white_space(next_scalar(text, i))) return true;
  }
  return false;
}

}  // namespace

CallSettings call_settings(const PipelineState& pipeline, std::string_view query,
                           std::string folded, const ResolveOptions& options,
                           const PriorsInForce& priors) {
  CallSettings call;
  call.query = query;
  call.folded = std::move(folded);
  call.top_n = options.top_n;
  // These pointers borrow from options or from pipeline, so both must outlive the returned
  // settings.
  call.query_params = options.query_params ? &*options.query_params : &pipeline.query;
  call.weights = options.weights ? &*options.weights : &pipeline.weights;
  // The logistic context uses the chosen weights, including an override from options, and is set
  // only when the pipeline uses logistic scoring.
  if (pipeline.use_logistic) call.logistic = LogisticContext{*call.weights, pipeline.calibration};
  // A minimum in options replaces the pipeline's. Otherwise the pipeline's applies, which may
  // itself be none.
  call.minimum = options.min_raw_score ? options.min_raw_score : pipeline.min_raw_score;
  call.explanations = options.include_explanations.value_or(pipeline.include_explanations);
  call.priors = priors;
  call.prepared_query = options.prepared_query;
  return call;
}

namespace {

// Every canonical value of the folded query, sharing the score of the query against itself.
StageCandidates exact_stage(const ValuesMap& values, const CanonicalTexts& canonicals,
                            const FeatureVector& features, double score) {
  // A long list (one text given many times) takes the collector, whose names are listed by a sort.
  if (canonicals.size() > 8) {
    StageCollector collector(values);
    collector.add(canonicals, std::nullopt, score, features);
    return collector.take();
  }
  StageCandidates stage;
  stage.candidates.reserve(canonicals.size());
  // Repeated names still each become a candidate, while all_candidates lists each name once in
  // first-seen order. The linear search is bounded by the eight-item limit above.
  for (const std::string_view name : canonicals) {
    if (std::find(stage.all_candidates.begin(), stage.all_candidates.end(), name) ==
        stage.all_candidates.end()) {
      stage.all_candidates.emplace_back(name);
    }
    ScoredCandidate scored;
    scored.name = name;
    scored.raw_score = score;
    scored.features = features;
    stage.candidates.push_back(std::move(scored));
  }
  return stage;
}

ResolveResponse fuzzy_stage(const PipelineState& pipeline, const CallSettings& call,
                            CallScorer& scorer) {
  // The keys of a fold that other pipelines look up too are made once, with the prepared query.
  const std::vector<FuzzyCandidate> found =
      search_candidates(pipeline.index, scorer.keys(), *call.query_params);
  // The query's scorer and gate are prepared only for a query with candidates.
  if (found.empty()) return rank_stage(call, {});
  // The collector gets the minimum score and a cut of top_n widened by the ranking reach, which
  // covers the priors' margin when priors are in force.
  BoundedCollector collector(pipeline.values, scorer.get(), scorer.gate(), call.minimum,
                             RankingCut{call.top_n, ranking_reach(call.priors)});
  // The id-to-canonicals map is fetched once, outside the loop.
  const CanonicalsById& canonicals = pipeline.canonicals_of_ids();
  for (const FuzzyCandidate& candidate : found) {
    collector.add(pipeline.canonicals_of_id(canonicals, candidate.value_id), candidate.term,
                  candidate.alias, pipeline.value_traits.of(candidate.value_id));
  }
  return rank_stage(call, collector.take());
}

}  // namespace

FeatureVector self_similarity_features(std::string_view text) {
  // Every distance is 0 and every overlap full; what remains depends on the text's tokens, its
  // Soundex code, its initialisms and the rounding of the cosine's denominator.
  const bool tokens = has_token(text);
  FeatureVector f;
  f.exact = 1.0;
  f.levenshtein = 1.0;
  f.jaro_winkler = 1.0;
  // A text made only of white space has no tokens, so both token-based features are 0.
  f.token_overlap = tokens ? 1.0 : 0.0;
  f.trigram = 1.0;
  f.phonetic = tokens ? 1.0 : 0.0;
  f.soundex = soundex_code(text).empty() ? 0.0 : 1.0;
  f.initialism = initialism_similarity(text, text) ? 1.0 : 0.0;
  f.damerau_levenshtein = 1.0;
  f.lcs_ratio = 1.0;
  const std::uint64_t squares = trigram_square_sum(text);
  // With no trigram windows, meaning fewer than three scalars, the cosine is taken as 1.
  if (squares == 0) {
    f.ngram_cosine = 1.0;
  } else {
    const double root = std::sqrt(static_cast<double>(squares));
    // The ratio shows how the denominator rounds. For example, squares 2 gives sqrt(2)² =
    // 2.0000000000000004, a ratio just under 1. The clamp keeps it within 0 to 1.
    f.ngram_cosine = std::clamp(static_cast<double>(squares) / (root * root), 0.0, 1.0);
  }
  f.prefix_suffix = 1.0;
  return f;
}

ResolveResponse answer_query(const PipelineState& pipeline, std::string_view query,
                             const ResolveOptions& options, const PriorsInForce& priors) {
  // An empty index answers every query with an empty response before any folding.
  if (pipeline.index.bk_tree.empty()) return empty_response(query);
  // A prepared query made for this very text has folded it already.
  const PreparedQuery* prepared = options.prepared_query;
  // The prepared fold is reused only when the prepared text equals this query; otherwise the query
  // is folded here.
  std::string folded =
      prepared != nullptr && prepared->query() == query ? prepared->folded() : fold(query);
  if (folded.empty()) return empty_response(query);
  const CallSettings call = call_settings(pipeline, query, std::move(folded), options, priors);

  const PreparedQuery* shared = call.shared_query();
  // With a shared prepared query, the lookup reuses the fold's precomputed hash.
  if (const auto exact = shared ? pipeline.values.find(call.folded, shared->folded_hash())
                                : pipeline.values.find(call.folded)) {
    const FeatureVector features = self_similarity_features(call.folded);
    const double score = linear_score(features, *call.weights, call.context());
    // A score below the minimum does not end the call. The query then goes on to the variant and
    // fuzzy stages.
    if (!call.minimum || score >= *call.minimum) {
      return rank_stage(call, exact_stage(pipeline.values, *exact, features, score));
    }
  }

  // One scorer serves both the variant stages and the fuzzy stage.
  CallScorer scorer(call, pipeline.abstention);
  if (std::optional<ResolveResponse> answered = run_variant_stages(pipeline, call, scorer)) {
    return std::move(*answered);
  }
  // Skipping the fuzzy stage still goes through rank_stage, with no candidates.
  if (options.fuzzy_stage == FuzzyStage::Skip) return rank_stage(call, {});
  return fuzzy_stage(pipeline, call, scorer);
}

ResolveResponse resolve_query(const PipelineState& pipeline, std::string_view query,
                              const ResolveOptions& options) {
  const std::optional<PriorContext> merged = merged_call_priors(options);
  return answer_query(pipeline, query, options, priors_in_force(options, merged));
}

ResolveResponse resolve_exact(const PipelineState& pipeline, std::string_view query,
                              const ResolveOptions& options) {
  // Only an exact hit can answer. An empty index, an empty fold, a miss or a score below the
  // minimum each returns an empty response, and the variant and fuzzy stages never run.
  if (pipeline.index.bk_tree.empty()) return empty_response(query);
  std::string folded = fold(query);
  if (folded.empty()) return empty_response(query);
  const std::optional<CanonicalTexts> exact = pipeline.values.find(folded);
  if (!exact) return empty_response(query);
  // Priors are merged only after an exact hit has been found.
  const std::optional<PriorContext> merged = merged_call_priors(options);
  const CallSettings call =
      call_settings(pipeline, query, std::move(folded), with_pipeline_scoring(options),
                    priors_in_force(options, merged));
  const FeatureVector features = self_similarity_features(call.folded);
  const double score = linear_score(features, *call.weights, call.context());
  if (call.minimum && score < *call.minimum) return empty_response(query);
  return rank_stage(call, exact_stage(pipeline.values, *exact, features, score));
}

ResolveResponse resolve_query(const MappingPipeline& pipeline, std::string_view query,
                              const ResolveOptions& options) {
  return resolve_query(PipelineStateAccess::state(pipeline), query, options);
}

ResolveResponse resolve_exact(const MappingPipeline& pipeline, std::string_view query,
                              const ResolveOptions& options) {
  return resolve_exact(PipelineStateAccess::state(pipeline), query, options);
}

ResolveResponse resolve_code_tokens(const MappingPipeline& pipeline, std::string_view query,
                                    const ResolveOptions& options) {
  return resolve_code_tokens(PipelineStateAccess::state(pipeline), query, options);
}

ResolveResponse resolve_anchor_token_query(const MappingPipeline& pipeline, std::string_view query,
                                           const ResolveOptions& options) {
  return resolve_anchor_token_query(PipelineStateAccess::state(pipeline), query, options);
}

std::expected<ResolveCall, SettingError> ResolveCall::prepare(const MappingPipeline& pipeline,
                                                              ResolveOptions options) {
  std::optional<PriorContext> merged;
  // The call's priors are merged and checked only when no priors in force were given. An invalid
  // margin or boost is returned as the error.
  if (options.call_priors && !options.priors_in_force) {
    auto checked =
        merge_prior_context(options.stored_priors, std::move(options.call_priors->priors),
                            options.call_priors->settings);
    if (!checked) return std::unexpected(checked.error());
    merged = std::move(*checked);
    // The moved-from list is cleared so its contents are defined as empty.
    options.call_priors->priors.clear();
  }
  ResolveCall call(PipelineStateAccess::state(pipeline), std::move(options), std::move(merged));
  const PriorsInForce priors = call.priors();
  // A table is built only for a context that has at least one prior. Otherwise priors() falls back
  // to computing them from the options.
  if (const PriorContext* context = priors.context(); context && !context->priors.empty()) {
    // Owned, not borrowed from the merge: the call is moved to its caller.
    call.tabled_.emplace(
        context->settings,
        std::make_shared<const PriorTable>(context->priors, year_window(context->settings)),
        nullptr);
  }
  return call;
}

PriorsInForce ResolveCall::priors() const {
  // Without a prepared table, the priors in force are worked out again on each call.
  return tabled_ ? *tabled_ : priors_in_force(options_, merged_);
}

ResolveResponse ResolveCall::resolve(std::string_view query) const {
  return answer_query(*pipeline_, query, options_, priors());
}

ResolveResponse ResolveCall::resolve_anchor_token(std::string_view query) const {
  return answer_anchor_token(*pipeline_, query, options_, priors());
}

}  // namespace korrimel::core
