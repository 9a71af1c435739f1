#include "pipeline/bounded_collector.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace korrimel::core {

BoundedCollector::BoundedCollector(const ValuesMap& values, const QueryScorer& scorer,
                                   const AbstentionGate* gate, std::optional<double> minimum,
                                   RankingCut cut)
    : collector_(values), scorer_(scorer), gate_(gate), minimum_(minimum), cut_(cut) {}

void BoundedCollector::add(const std::optional<CanonicalTexts>& canonicals, std::string_view value,
                           const std::optional<std::string>& alias, const CandidateTraits& traits) {
  if (!canonicals) return;
  if (alias) {
    collect_value_match(collector_, scorer_, canonicals, value, alias,
                        {.minimum = minimum_, .gate = gate_});
    return;
  }
  if (gate_ != nullptr &&
      !passes_gate_unscored(*gate_, scorer_, value, ReportedUnder::Value, traits))
    return;
  const PartialFeatures partial = scorer_.partial_features(value, traits.codes);
  const std::optional<ScoreBounds> bounds = scorer_.bounds(partial);
  if (!bounds) {
    add_exact(*canonicals, value, partial);
    return;
  }
  if (minimum_ && bounds->upper < *minimum_) return;
  if (minimum_ && !(bounds->lower >= *minimum_)) {
    add_exact(*canonicals, value, partial);
    return;
  }
  pending_.push_back(
      Pending{collector_.candidates().size(), canonicals->size(), value, partial, *bounds});
  collector_.add(*canonicals, std::nullopt, bounds->lower, partial.features);
}

void BoundedCollector::add_exact(const CanonicalTexts& canonicals, std::string_view value,
                                 const PartialFeatures& partial) {
  const FeatureVector features = scorer_.complete(value, partial);
  const double score = scorer_.score(features);
  if (minimum_ && score < *minimum_) return;
  collector_.add(canonicals, std::nullopt, score, features);
}

void BoundedCollector::settle(Pending& pending) {
  const FeatureVector features = scorer_.complete(pending.value, pending.partial);
  const double score = scorer_.score(features);
  std::vector<ScoredCandidate>& candidates = collector_.candidates();
  for (std::size_t i = pending.first; i < pending.first + pending.count; ++i) {
    candidates[i].raw_score = score;
    candidates[i].features = features;
  }
}

StageCandidates BoundedCollector::take() {
  if (pending_.empty()) return collector_.take();
  std::vector<ScoredCandidate>& candidates = collector_.candidates();
  // The bounds of each candidate's score, exact where it is scored, beside its name.
  struct Named {
    std::string_view name;
    std::size_t at;  // its place among the candidates
    ScoreBounds bounds;
  };
  std::vector<Named> named(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    named[i] = {candidates[i].name, i, {candidates[i].raw_score, candidates[i].raw_score}};
  }
  for (const Pending& p : pending_) {
    for (std::size_t i = p.first; i < p.first + p.count; ++i) named[i].bounds = p.bounds;
  }
  // Ranking keeps the best candidate of each name: its score lies between the greatest lower and
  // the greatest upper bound of the name's candidates. Sorted by name, each name's candidates
  // stand together, in the order they were collected; one sorted list costs one allocation where
  // a map of names took one a name.
  std::ranges::sort(named, {}, [](const Named& n) { return std::pair(n.name, n.at); });

  // Exact scores are finite here (the weights allowed bounds), so plain comparisons hold. No name
  // is kept when every pending value lists no canonical value: then there is nothing to settle.
  std::vector<double> lowers;
  lowers.reserve(named.size());
  double least_upper = INFINITY;
  double best_lower = -INFINITY;
  for (std::size_t i = 0; i < named.size();) {
    ScoreBounds b = named[i].bounds;
    for (++i; i < named.size() && named[i].name == named[i - 1].name; ++i) {
      b.lower = std::max(b.lower, named[i].bounds.lower);
      b.upper = std::max(b.upper, named[i].bounds.upper);
    }
    lowers.push_back(b.lower);
    least_upper = std::min(least_upper, b.upper);
    best_lower = std::max(best_lower, b.lower);
  }
  // Below the top_n-th best lower bound, top_n other names rank ahead.
  double cut = -INFINITY;
  if (cut_.top_n == 0) {
    cut = INFINITY;
  } else if (cut_.top_n <= lowers.size()) {
    std::nth_element(lowers.begin(), lowers.begin() + std::ptrdiff_t(cut_.top_n - 1), lowers.end(),
                     std::greater<>());
    cut = lowers[cut_.top_n - 1];
  }
  for (Pending& p : pending_) {
    const bool hidden = p.bounds.upper < cut && best_lower - p.bounds.upper > cut_.reach &&
                        p.bounds.lower > least_upper;
    if (!hidden) settle(p);
  }
  pending_.clear();
  return collector_.take();
}

}  // namespace korrimel::core
