// Scoring of found candidates against the query: against a value and the alias it was found
// through (`score_value_with_aliases`), over lists of lookup candidates by their texts
// (`score_candidate_values`) or by a key derived from both sides (`score_candidate_keys`). Every
// accepted candidate becomes one ScoredCandidate per canonical value of its folded value.
// All operations only read the pipeline and never fail; results belong to the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "index/candidate.h"
#include "korrimel/core/config/weights.h"
#include "korrimel/core/pipeline/response.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/scoring/score.h"
#include "korrimel/core/similarity/feature_scorer.h"
#include "pipeline/pipeline_state.h"
#include "pipeline/value_traits.h"

namespace korrimel::core {

// The score of a query against one value and its optional alias.
struct ValueMatch {
  std::optional<std::string> matched_alias;  // present when reported under the alias
  FeatureVector features;
  double score = 0.0;
  std::string matched_text;  // the alias when matched_alias is present, else the value
};

// What a cascade stage hands to the ranking.
struct StageCandidates {
  std::vector<ScoredCandidate> candidates;  // one per canonical value of each accepted candidate
  std::vector<std::string> all_candidates;  // each canonical value once, in order of first sight
};

// Derives the key of a text; none when the text has no key.
using KeyFunction = std::optional<std::string> (*)(std::string_view);

// The text itself when it is not empty: the key of the stages keyed by the folded query.
std::optional<std::string> non_empty_string(std::string_view text);

// The query side of score_value_with_aliases, prepared once and applied to many candidates.
// Local to one query on one thread (its acronym form is computed on first need).
class QueryScorer {
 public:
  // `context` selects the logistic score; it is copied.
  QueryScorer(std::string_view query, const MappingWeights& weights,
              const LogisticContext* context);
  // The same over a feature scorer prepared elsewhere, borrowed while this one lives.
  QueryScorer(const FeatureScorer& features, const MappingWeights& weights,
              const LogisticContext* context);
  QueryScorer(const QueryScorer&) = delete;
  QueryScorer& operator=(const QueryScorer&) = delete;

  const std::string& query() const { return features_->query(); }
  FeatureVector features(std::string_view text) const { return features_->features(text); }
  double initialism(std::string_view text) const { return features_->initialism(text); }
  double initialism(const CandidateCodes& codes) const { return features_->initialism(codes); }
  // `codes`, when given, are CandidateCodes::of(text).
  PartialFeatures partial_features(std::string_view text,
                                   const CandidateCodes* codes = nullptr) const {
    return codes ? features_->partial_features(text, *codes) : features_->partial_features(text);
  }
  FeatureVector complete(std::string_view text, const PartialFeatures& partial) const {
    return features_->complete(text, partial);
  }
  // Bounds of the score of `partial` once complete; none when the weights do not allow them.
  std::optional<ScoreBounds> bounds(const PartialFeatures& partial) const;
  // The alias spells the query's acronym form: match() reports it with the acronym's own features.
  bool spells_acronym(std::string_view alias) const;
  double score(const FeatureVector& features) const;
  ValueMatch match(std::string_view value, std::optional<std::string_view> alias) const;

 private:
  const std::optional<std::string>& acronym() const;

  std::optional<FeatureScorer> own_features_;
  const FeatureScorer* features_;  // own_features_ or borrowed
  MappingWeights weights_;
  std::optional<LogisticContext> context_;
  bool monotone_;  // score_is_monotone of the weights and context, checked once for every bound
  mutable std::optional<std::optional<std::string>> acronym_;
};

// Which text of a candidate a verdict of the abstention gate is about.
enum class ReportedUnder : std::uint8_t { Value, Alias };

// What the abstention gate says of a candidate reported under `text` before it is scored: the
// gate reads only the exact and initialism features (the latter only for some queries). `traits`
// are those of `text` (ValueTraits::of its value id) or none.
bool passes_gate_unscored(const AbstentionGate& gate, const QueryScorer& scorer,
                          std::string_view text, ReportedUnder under,
                          const CandidateTraits& traits = {});

// Scores the query against the value and, when given, the alias; reports the candidate under the
// alias when the alias spells the query's acronym, or scores higher and is not a short or
// code-like text that differs from the query.
ValueMatch score_value_with_aliases(std::string_view query, std::string_view value,
                                    std::optional<std::string_view> alias,
                                    const MappingWeights& weights,
                                    const LogisticContext* context = nullptr);

// Accumulates the scored candidates and names of one stage.
class StageCollector {
 public:
  explicit StageCollector(const ValuesMap& values) : values_(values) {}

  // The canonical values listed under a folded value, or nothing.
  std::optional<CanonicalTexts> canonical_values(std::string_view folded) const;
  // One ScoredCandidate per canonical value; take() lists the names.
  void add(const CanonicalTexts& canonicals, const std::optional<std::string>& alias, double score,
           const FeatureVector& features);
  // The candidates and, each once in order of first sight, their names.
  StageCandidates take();
  // The candidates added so far, in order, for a caller that settles their scores later.
  std::vector<ScoredCandidate>& candidates() { return stage_.candidates; }

 private:
  const ValuesMap& values_;
  StageCandidates stage_;  // the names are listed by take()
};

// What a scored candidate must pass to be kept: a score not below `minimum` (equal or NaN passes;
// none keeps every score), and the abstention gate when there is one (prepared for the same
// query, and borrowed).
struct CandidateFilter {
  std::optional<double> minimum{};
  const AbstentionGate* gate = nullptr;
};

// Scores the value (and alias) of one candidate into the collector: skipped when the value is not
// listed in the pipeline or the filter refuses it.
void collect_value_match(StageCollector& collector, const QueryScorer& scorer,
                         std::string_view value, const std::optional<std::string>& alias,
                         const CandidateFilter& filter);
// The same for a value whose canonical values the caller already looked up (none: not listed).
void collect_value_match(StageCollector& collector, const QueryScorer& scorer,
                         const std::optional<CanonicalTexts>& canonicals, std::string_view value,
                         const std::optional<std::string>& alias, const CandidateFilter& filter);

// How a stage scores the candidates it found with a scorer of its own: scores below `minimum`
// are dropped (equal or NaN passes), and `context`, when given, selects the logistic score. It
// borrows the weights and the context for the call.
struct StageScoring {
  std::optional<double> minimum{};
  const MappingWeights& weights;
  const LogisticContext* context = nullptr;
};

// Whether the pipeline's abstention gate may refuse a scored candidate.
enum class Gating : std::uint8_t { Ungated, Gated };

// Scores each candidate whose value is listed in the pipeline with score_value_with_aliases and
// keeps what the filter passes; over the query alone, the gate is the pipeline's when gated.
StageCandidates score_candidate_values(const PipelineState& pipeline, const QueryScorer& scorer,
                                       const std::vector<Candidate>& candidates,
                                       const CandidateFilter& filter);
StageCandidates score_candidate_values(const PipelineState& pipeline, std::string_view query,
                                       const std::vector<Candidate>& candidates,
                                       const StageScoring& scoring, Gating gating);

// Scores the key of the query against the key of each candidate's alias (its value when it has
// none); a candidate without key is skipped, one below the minimum dropped. No abstention gate.
StageCandidates score_candidate_keys(const PipelineState& pipeline, std::string_view query,
                                     const std::vector<Candidate>& candidates,
                                     const StageScoring& scoring, KeyFunction key);

// Every canonical value of the pipeline once, ascending by bytes.
std::vector<std::string> sorted_values(const PipelineState& pipeline);

}  // namespace korrimel::core
