/*
 * Turns resolver responses into Python dicts built key by key with DictBuilder. A response dict
 * holds the query, a list of candidate dicts, the names of all candidates, the ambiguous flag, and
 * an ambiguity dict or None. Each candidate dict starts with name, raw_score and confidence, then
 * gets the optional tail from `add_scored_candidate_tail`, which nests the feature and explanation
 * dicts. The keys are made once and reused by every call.
 */
#include "common/resolver_results.h"

#include <array>
#include <utility>

#include "common/args.h"
#include "common/dict_builder.h"
#include "common/list_of.h"
#include "korrimel/core/similarity/metric_names.h"

namespace korrimel::python {
namespace {

// The shared keys. Callers see keys in the order of the set calls below, not the order of this
// list.
Key k_name{"name"}, k_raw_score{"raw_score"}, k_confidence{"confidence"}, k_metrics{"metrics"},
    k_metric{"metric"}, k_value{"value"}, k_weight{"weight"}, k_contribution{"contribution"},
    k_multi_bonus{"multi_bonus"}, k_final_score{"final_score"}, k_query{"query"},
    k_candidates{"candidates"}, k_all_candidates{"all_candidates"}, k_ambiguous{"ambiguous"},
    k_ambiguity{"ambiguity"}, k_top_candidate{"top_candidate"}, k_runner_up{"runner_up_candidate"},
    k_raw_score_gap{"raw_score_gap"}, k_confidence_gap{"confidence_gap"},
    k_within_margin{"candidates_within_margin"}, k_raw_score_margin{"raw_score_margin"};

// One interned key per metric name, in the core's metric order; made on first use under the
// interpreter lock every caller holds (see Key).
std::array<Key, core::METRIC_COUNT>& feature_keys() {
  // A static local, built on first call. The index pack constructs the array in one expression,
  // one Key per index from 0 to METRIC_COUNT-1, each from `METRIC_NAMES[I]`.
  static std::array<Key, core::METRIC_COUNT> keys = [] {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return std::array<Key, core::METRIC_COUNT>{Key{core::METRIC_NAMES[I].data()}...};
    }(std::make_index_sequence<core::METRIC_COUNT>{});
  }();
  return keys;
}

PyRef ambiguity_to_dict(const core::ResolveAmbiguity& a) {
  return DictBuilder()
      .set_str(k_top_candidate, a.top_candidate)
      .set_str(k_runner_up, a.runner_up_candidate)
      .set(k_raw_score_gap, a.raw_score_gap)
      .set(k_confidence_gap, a.confidence_gap)
      .set_int(k_within_margin, a.candidates_within_margin)
      .set(k_raw_score_margin, a.raw_score_margin)
      .finish();
}

PyRef explanation_to_dict(const core::ScoreExplanation& e) {
  PyRef metrics = list_of(e.metrics, [](const core::MetricContribution& m) {
    return DictBuilder()
        .set_str(k_metric, m.metric)
        .set(k_value, m.value)
        .set(k_weight, m.weight)
        .set(k_contribution, m.contribution)
        .finish();
  });
  return DictBuilder()
      .set(k_metrics, std::move(metrics))
      .set(k_multi_bonus, e.multi_bonus)
      .set(k_raw_score, e.raw_score)
      .set(k_final_score, e.final_score)
      .finish();
}

PyRef features_to_dict(const core::FeatureVector& features) {
  // Value i goes under the i-th metric name, so the feature values must come in the core's metric
  // order. Reading `keys[i]` needs at most METRIC_COUNT values.
  auto values = features.values();
  auto& keys = feature_keys();
  DictBuilder dict;
  for (std::size_t i = 0; i < values.size(); ++i) dict.set(keys[i], values[i]);
  return dict.finish();
}

PyRef resolver_candidate_to_dict(const core::ScoredCandidate& c, bool with_features) {
  DictBuilder dict;
  // These three head keys come first, and the tail keys follow in the order of
  // `SCORED_CANDIDATE_TAIL_KEYS`.
  dict.set_str(k_name, c.name).set(k_raw_score, c.raw_score).set(k_confidence, c.confidence);
  add_scored_candidate_tail(dict, c, with_features);
  return dict.finish();
}

// The tail keys, read below by the names listed in `SCORED_CANDIDATE_TAIL_KEYS`.
KeyTable<SCORED_CANDIDATE_TAIL_KEYS> tail_keys;

}  // namespace

void add_scored_candidate_tail(DictBuilder& dict, const core::ScoredCandidate& c,
                               bool with_features) {
  KeyTable<SCORED_CANDIDATE_TAIL_KEYS>& k = tail_keys;
  // Each tail key is set only when it applies. For example, a candidate with no alias, no boost
  // and no explanation, converted with `with_features` false, gets only the three head keys.
  if (c.matched_alias) dict.set_str(k["matched_alias"], *c.matched_alias);
  if (c.prior_boost) dict.set(k["prior_boost"], *c.prior_boost);
  if (with_features) dict.set(k["features"], features_to_dict(c.features));
  if (c.explanation) dict.set(k["explanation"], explanation_to_dict(*c.explanation));
}

PyRef candidate_list(const core::ResolveResponse& response, bool with_features) {
  return list_of(response.candidates, [&](const core::ScoredCandidate& c) {
    return resolver_candidate_to_dict(c, with_features);
  });
}

PyRef resolver_response_to_dict(const core::ResolveResponse& response, bool with_features) {
  // Both lists are built before the dict is started. If either fails, an empty PyRef is returned
  // and no partial dict is made.
  PyRef candidates = candidate_list(response, with_features);
  if (!candidates) return {};
  PyRef all = list_of(response.all_candidates, make_str);
  if (!all) return {};
  DictBuilder dict;
  dict.set_str(k_query, response.query)
      .set(k_candidates, std::move(candidates))
      .set(k_all_candidates, std::move(all))
      .set(k_ambiguous, response.ambiguous);
  // The ambiguity key is always present: it holds None when the response carries no ambiguity
  // details, so callers can index it without checking first.
  if (response.ambiguity) {
    dict.set(k_ambiguity, ambiguity_to_dict(*response.ambiguity));
  } else {
    dict.set_none(k_ambiguity);
  }
  return dict.finish();
}

}  // namespace korrimel::python
