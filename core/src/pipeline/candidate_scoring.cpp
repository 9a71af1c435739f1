/*
 * Scores candidate values against one query and gathers them into a stage's candidate list.
 * QueryScorer pairs a FeatureScorer, either owned or borrowed, with mapping weights and an
 * optional logistic context. Its match() decides whether a candidate is reported under its value
 * or under its alias. collect_value_match first asks the abstention gate, through GateVerdicts,
 * about every text the candidate could be reported under, and only then scores it. It then filters
 * by the minimum and the gate's verdict on the reported text, and adds one ScoredCandidate per
 * canonical name. score_candidate_keys instead compares keys derived by a key function, and
 * sorted_values lists every canonical name once.
 */
#include "pipeline/candidate_scoring.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/scoring/abstention.h"
#include "korrimel/core/scoring/score.h"
#include "korrimel/core/unicode.h"
#include "pipeline/first_of_each_name.h"

namespace korrimel::core {

namespace {

// No ASCII lowercase letter and at least one alphabetic character.
bool has_upper_shape(std::u32string_view compact) {
  bool alphabetic = false;
  for (char32_t c : compact) {
    if (c >= U'a' && c <= U'z') return false;
    // ASCII characters are tested with is_ascii_alpha and others with is_alphabetic, so "AB12" has
    // upper shape while "12" does not, having no letter.
    if (c < 128 ? is_ascii_alpha(char(c)) : is_alphabetic(c)) alphabetic = true;
  }
  return alphabetic;
}

// A short or code-like alias is only trusted when the query spells it exactly: scoring higher
// than its value is too easy for a handful of characters.
bool is_code_like_or_short_alias(std::u32string_view compact, std::size_t compact_bytes,
                                 bool alias_has_space) {
  const bool upper = has_upper_shape(compact);
  bool digit = false;
  bool separator = false;
  for (char32_t c : compact) {
    if (c >= U'0' && c <= U'9') digit = true;
    if (c == U'#' || c == U'-' || c == U'.' || c == U'/' || c == U'_') separator = true;
  }
  // A digit beside a separator or an all-upper shape reads as a code, as with "A-12" or "B12".
  if (digit && (separator || upper)) return true;
  // compact_bytes counts UTF-8 bytes, so non-ASCII capitals use up the 8-byte limit faster than
  // their scalar count suggests.
  if (upper && compact_bytes < 9) return true;
  // One word of at most five scalars, all letters, counts as short: "paris" does, "paris2" and
  // "new york" do not.
  if (!alias_has_space && compact.size() <= 5) {
    return std::all_of(compact.begin(), compact.end(), [](char32_t c) {
      return c < 128 ? is_ascii_alpha(char(c)) : is_alphabetic(c);
    });
  }
  return false;
}

// What the abstention gate says of a candidate under each text QueryScorer::match may report it
// under: its value (without alias), its alias with the alias's features, or its alias under the
// spelled acronym (exact = 1, which the gate always passes). Each verdict is computed once, the
// alias's only when needed.
class GateVerdicts {
 public:
  GateVerdicts(const QueryScorer& scorer, const AbstentionGate& gate, std::string_view value,
               std::optional<std::string_view> alias)
      : scorer_(scorer), gate_(gate), alias_(alias) {
    // The value's verdict is computed at once, while the spelled acronym needs no gate call since
    // it always passes.
    value_ = verdict(value, ReportedUnder::Value);
    spelled_ = alias && scorer.spells_acronym(*alias);
  }

  // Some text may pass.
  bool any() { return value_ || spelled_ || alias_passes(); }

  // The verdict of the gate on what match() reported.
  bool reported(const ValueMatch& match) {
    // A candidate reported under its alias carries the alias's features, so exact = 1 (an exact
    // alias or the spelled acronym) passes without asking the gate.
    if (!match.matched_alias) return value_;
    return match.features.exact >= 1.0 || alias_passes();
  }

 private:
  bool verdict(std::string_view text, ReportedUnder under) const {
    return passes_gate_unscored(gate_, scorer_, text, under);
  }
  bool alias_passes() {
    if (!alias_) return false;
    // The alias verdict is asked of the gate at most once and cached as Pass or Refuse.
    if (alias_verdict_ == Verdict::Unknown) {
      alias_verdict_ = verdict(*alias_, ReportedUnder::Alias) ? Verdict::Pass : Verdict::Refuse;
    }
    return alias_verdict_ == Verdict::Pass;
  }

  const QueryScorer& scorer_;
  const AbstentionGate& gate_;
  std::optional<std::string_view> alias_;
  bool value_ = false;
  bool spelled_ = false;
  enum class Verdict : std::uint8_t { Unknown, Pass, Refuse };
  Verdict alias_verdict_ = Verdict::Unknown;
};

}  // namespace

bool passes_gate_unscored(const AbstentionGate& gate, const QueryScorer& scorer,
                          std::string_view text, ReportedUnder under,
                          const CandidateTraits& traits) {
  FeatureVector features;
  // Only exact and initialism are filled, the other features stay at their defaults; exact is a
  // byte-for-byte comparison with the query.
  features.exact = scorer.query() == text ? 1.0 : 0.0;
  if (gate.reads_initialism()) {
    // Precomputed codes from the traits are used when present, otherwise the initialism is derived
    // from the text itself.
    features.initialism = traits.codes ? scorer.initialism(*traits.codes) : scorer.initialism(text);
  }
  return gate.passes(text, features, under == ReportedUnder::Alias, traits.tokens);
}

// Empty text gives no string rather than an empty one.
std::optional<std::string> non_empty_string(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

// Builds and owns a FeatureScorer for the query, and features_ points at it; monotone_ is decided
// once and controls whether bounds() can give anything.
QueryScorer::QueryScorer(std::string_view query, const MappingWeights& weights,
                         const LogisticContext* context)
    : own_features_(std::in_place, query),
      features_(&*own_features_),
      weights_(weights),
      monotone_(score_is_monotone(weights, context)) {
  if (context != nullptr) context_ = *context;
}

QueryScorer::QueryScorer(const FeatureScorer& features, const MappingWeights& weights,
                         const LogisticContext* context)
    : features_(&features), weights_(weights), monotone_(score_is_monotone(weights, context)) {
  if (context != nullptr) context_ = *context;
}

double QueryScorer::score(const FeatureVector& features) const {
  return linear_score(features, weights_, context_ ? &*context_ : nullptr);
}

// Without a monotone score no bounds are given, and BoundedCollector then scores the candidate
// exactly.
std::optional<ScoreBounds> QueryScorer::bounds(const PartialFeatures& partial) const {
  if (!monotone_) return std::nullopt;
  return monotone_score_bounds(partial_feature_bounds(partial), weights_,
                               context_ ? &*context_ : nullptr);
}

const std::optional<std::string>& QueryScorer::acronym() const {
  // The acronym form is computed on first use and cached, including the case where the query has
  // none.
  if (!acronym_) acronym_ = acronym_form(query());
  return *acronym_;
}

bool QueryScorer::spells_acronym(std::string_view alias) const {
  const std::optional<std::string>& acr = acronym();
  // The alias is checked against the query's single acronym, passed as a one-element span.
  return acr && has_initialism_variant(std::span<const std::string>(&*acr, 1), alias);
}

ValueMatch QueryScorer::match(std::string_view value, std::optional<std::string_view> alias) const {
  ValueMatch result;
  result.features = features(value);
  result.score = score(result.features);
  if (!alias) {
    result.matched_text = std::string(value);
    return result;
  }
  const FeatureVector alias_features = features(*alias);
  const double alias_score = score(alias_features);
  // Both lambdas move result out, so each return path calls exactly one of them.
  auto alias_result = [&] {
    result.matched_alias = std::string(*alias);
    result.features = alias_features;
    result.score = alias_score;
    result.matched_text = std::string(*alias);
    return std::move(result);
  };
  auto value_result = [&] {
    result.matched_text = std::string(value);
    return std::move(result);
  };

  // An alias that spells the query's acronym is always reported under the alias with the spelled
  // features, scored at the greater of the spelled and alias scores.
  if (spells_acronym(*alias)) {
    const std::string& acr = *acronym();
    FeatureVector spelled = similarity_features(acr, acr);
    spelled.initialism = 1.0;
    const double spelled_score = score(spelled);
    double best = spelled_score;
    // The x != x tests catch NaN: a NaN spelled score yields to the alias score, and a NaN alias
    // score never replaces the spelled one. For example, spelled 0.7 and alias 0.9 give 0.9.
    if (best != best || (alias_score == alias_score && alias_score > best)) best = alias_score;
    result.matched_alias = std::string(*alias);
    result.features = spelled;
    result.score = best;
    result.matched_text = std::string(*alias);
    return result;
  }
  // The alias takes over only when strictly better; ties and NaN scores keep the value.
  if (!(alias_score > result.score)) return value_result();

  std::u32string compact;
  std::size_t compact_bytes = 0;
  bool has_space = false;
  // White space is dropped from the compact form; next_scalar advances i past one UTF-8 scalar,
  // whose byte count is added to compact_bytes.
  for (std::size_t i = 0; i < alias->size();) {
    const std::size_t start = i;
    const char32_t c = next_scalar(*alias, i);
    if (is_white_space(c)) {
      has_space = true;
      continue;
    }
    compact.push_back(c);
    compact_bytes += i - start;
  }
  // An alias made only of white space, or of 13 or more scalars, is reported on its better score
  // alone.
  if (compact.empty() || compact.size() >= 13) return alias_result();
  if (is_code_like_or_short_alias(compact, compact_bytes, has_space)) {
    // A short or code-like alias is reported only when it equals the query exactly; otherwise the
    // value stands, despite the alias's higher score.
    return *alias == query() ? alias_result() : value_result();
  }
  return alias_result();
}

ValueMatch score_value_with_aliases(std::string_view query, std::string_view value,
                                    std::optional<std::string_view> alias,
                                    const MappingWeights& weights, const LogisticContext* context) {
  return QueryScorer(query, weights, context).match(value, alias);
}

std::optional<CanonicalTexts> StageCollector::canonical_values(std::string_view folded) const {
  return values_.find(folded);
}

void StageCollector::add(const CanonicalTexts& canonicals, const std::optional<std::string>& alias,
                         double score, const FeatureVector& features) {
  // One candidate per canonical name, all with the same score and features, at consecutive
  // indices; BoundedCollector relies on that run when it records first and count.
  for (const std::string_view name : canonicals) {
    ScoredCandidate& scored = stage_.candidates.emplace_back();
    scored.name = name;
    scored.raw_score = score;
    scored.matched_alias = alias;
    scored.features = features;
  }
}

StageCandidates StageCollector::take() {
  const std::vector<ScoredCandidate>& candidates = stage_.candidates;
  // first_of_each_name picks one index per name, so all_candidates lists each name once.
  const std::vector<std::uint32_t> firsts = first_of_each_name(
      candidates.size(), [&](std::uint32_t i) -> std::string_view { return candidates[i].name; });
  stage_.all_candidates.reserve(firsts.size());
  for (const std::uint32_t i : firsts) stage_.all_candidates.emplace_back(candidates[i].name);
  // stage_ is moved out, leaving the collector without its candidates.
  return std::move(stage_);
}

void collect_value_match(StageCollector& collector, const QueryScorer& scorer,
                         std::string_view value, const std::optional<std::string>& alias,
                         const CandidateFilter& filter) {
  // Looks up the canonical names of the value here, then defers to the overload that takes them.
  collect_value_match(collector, scorer, collector.canonical_values(value), value, alias, filter);
}

void collect_value_match(StageCollector& collector, const QueryScorer& scorer,
                         const std::optional<CanonicalTexts>& canonicals, std::string_view value,
                         const std::optional<std::string>& alias, const CandidateFilter& filter) {
  if (!canonicals) return;
  std::optional<std::string_view> alias_text;
  if (alias) alias_text = *alias;
  // The gate reads only the reported text and its exact and initialism features, so it is asked
  // first about every text the candidate may be reported under; most candidates are refused
  // under all of them and need no score. A match under the spelled acronym has exact = 1 and
  // always passes.
  std::optional<GateVerdicts> verdicts;
  if (filter.gate != nullptr) {
    verdicts.emplace(scorer, *filter.gate, value, alias_text);
    // When no text could pass the gate, the candidate is dropped before any scoring.
    if (!verdicts->any()) return;
  }
  const ValueMatch match = scorer.match(value, alias_text);
  // Both the minimum and the gate refuse outright, so checking the cheap minimum first changes no
  // result.
  if (filter.minimum && match.score < *filter.minimum) return;
  if (verdicts && !verdicts->reported(match)) return;
  collector.add(*canonicals, match.matched_alias, match.score, match.features);
}

StageCandidates score_candidate_values(const PipelineState& pipeline, const QueryScorer& scorer,
                                       const std::vector<Candidate>& candidates,
                                       const CandidateFilter& filter) {
  StageCollector collector(pipeline.values);
  for (const Candidate& candidate : candidates) {
    collect_value_match(collector, scorer, candidate.value, candidate.alias, filter);
  }
  return collector.take();
}

StageCandidates score_candidate_values(const PipelineState& pipeline, std::string_view query,
                                       const std::vector<Candidate>& candidates,
                                       const StageScoring& scoring, Gating gating) {
  std::optional<AbstentionGate> prepared;
  // A gate is built for this call only, from the query and the pipeline's abstention settings.
  if (gating == Gating::Gated) prepared.emplace(query, pipeline.abstention);
  return score_candidate_values(
      pipeline, QueryScorer(query, scoring.weights, scoring.context), candidates,
      {.minimum = scoring.minimum, .gate = prepared ? &*prepared : nullptr});
}

StageCandidates score_candidate_keys(const PipelineState& pipeline, std::string_view query,
                                     const std::vector<Candidate>& candidates,
                                     const StageScoring& scoring, KeyFunction key) {
  const std::optional<std::string> query_key = key(query);
  // A query with no key yields an empty stage and nothing is scored.
  if (!query_key) return {};
  StageCollector collector(pipeline.values);
  std::optional<FeatureScorer> scorer;
  for (const Candidate& candidate : candidates) {
    const std::optional<CanonicalTexts> canonicals = collector.canonical_values(candidate.value);
    if (!canonicals) continue;
    const std::optional<std::string> candidate_key =
        key(candidate.alias ? std::string_view(*candidate.alias) : candidate.value);
    if (!candidate_key) continue;
    // The FeatureScorer for the query key is built only once some candidate has both canonicals
    // and a key.
    if (!scorer) scorer.emplace(*query_key);
    const FeatureVector features = scorer->features(*candidate_key);
    const double score = linear_score(features, scoring.weights, scoring.context);
    if (scoring.minimum && score < *scoring.minimum) continue;
    collector.add(*canonicals, candidate.alias, score, features);
  }
  return collector.take();
}

std::vector<std::string> sorted_values(const PipelineState& pipeline) {
  std::vector<std::string> names;
  for (const auto& [folded, canonicals] : pipeline.values) {
    for (const std::string_view name : canonicals) names.emplace_back(name);
  }
  // Sorting then unique removes a name listed under several folded keys, so each appears once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::vector<std::string> sorted_values(const MappingPipeline& pipeline) {
  return sorted_values(PipelineStateAccess::state(pipeline));
}

}  // namespace korrimel::core
