#include "pipeline/ranking.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/pipeline/prior_table.h"
#include "korrimel/core/pipeline/priors_in_force.h"
#include "korrimel/core/scoring/score.h"
#include "pipeline/first_of_each_name.h"

namespace korrimel::core {

namespace {

double non_negative_finite_or_zero(double x) { return std::isfinite(x) && x >= 0.0 ? x : 0.0; }

// How far below the best raw score the priors may raise a candidate (priors in force).
double prior_margin(const PriorsInForce& priors) {
  return non_negative_finite_or_zero(priors.settings().raw_score_margin);
}

// Raises the candidates near the best raw score by their values' priors; does not reorder. The
// table of a context is built only once the margin, boost and best score leave work to do.
void apply_priors(std::vector<ScoredCandidate>& candidates, const PriorsInForce& priors) {
  const double margin = prior_margin(priors);
  const double boost = non_negative_finite_or_zero(priors.settings().max_raw_score_boost);
  if (!(boost > 0.0)) return;
  double best = -INFINITY;
  for (const ScoredCandidate& c : candidates) {
    if (c.raw_score > best) best = c.raw_score;
  }
  if (!std::isfinite(best)) return;

  std::optional<PriorTable> built;
  const PriorTable* leading = priors.leading().get();
  const PriorTable* trailing = priors.trailing().get();
  if (const PriorContext* context = priors.context()) {
    leading = &built.emplace(context->priors, year_window(context->settings));
  }
  const auto empty = [](const PriorTable* t) { return t == nullptr || t->empty(); };
  if (empty(leading) && empty(trailing)) return;

  for (ScoredCandidate& c : candidates) {
    if (!(best - c.raw_score <= margin)) continue;
    const std::string folded = fold(c.name);
    const double* score = trailing ? trailing->find(folded) : nullptr;
    if (score == nullptr && leading) score = leading->find(folded);
    if (score == nullptr) continue;
    const double b = *score * boost;
    if (b > 0.0) {
      c.raw_score += b;
      c.prior_boost = b;
    }
  }
}

// The places of the candidates in the order std::stable_sort by `less` would leave them.
template <typename Less>
std::vector<std::uint32_t> stable_order(const std::vector<ScoredCandidate>& candidates, Less less) {
  std::vector<std::uint32_t> order(candidates.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = std::uint32_t(i);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return less(candidates[a], candidates[b]);
  });
  return order;
}

// std::stable_sort of the candidates by `less`, moving each (a large record) once: the sort runs
// over their positions.
template <typename Less>
void stable_sort_candidates(std::vector<ScoredCandidate>& candidates, Less less) {
  if (candidates.size() < 2) return;
  std::vector<ScoredCandidate> sorted;
  sorted.reserve(candidates.size());
  for (std::uint32_t i : stable_order(candidates, less)) sorted.push_back(std::move(candidates[i]));
  candidates = std::move(sorted);
}

// The first candidate of each name in `order` (places of `candidates`), in that order; only those
// records move.
std::vector<ScoredCandidate> leading_of_each_name(std::vector<ScoredCandidate>& candidates,
                                                  const std::vector<std::uint32_t>& order) {
  const std::vector<std::uint32_t> firsts =  // ranks into `order`
      first_of_each_name(order.size(), [&](std::uint32_t r) -> std::string_view {
        return candidates[order[r]].name;
      });
  std::vector<ScoredCandidate> out;
  out.reserve(firsts.size());
  for (const std::uint32_t r : firsts) out.push_back(std::move(candidates[order[r]]));
  return out;
}

void assign_confidences(std::vector<ScoredCandidate>& candidates) {
  double lo = INFINITY;
  double hi = -INFINITY;
  for (const ScoredCandidate& c : candidates) {
    if (c.raw_score < lo) lo = c.raw_score;
    if (c.raw_score > hi) hi = c.raw_score;
  }
  const bool flat = !(hi - lo >= CONFIDENCE_EPSILON);
  for (ScoredCandidate& c : candidates) {
    c.confidence = flat ? 1.0 : (c.raw_score - lo) / (hi - lo);
  }
}

// Sorts for the verdict and returns it; the list keeps the new order.
std::optional<ResolveAmbiguity> decide_ambiguity(std::vector<ScoredCandidate>& candidates) {
  if (candidates.size() < 2) return std::nullopt;
  stable_sort_candidates(candidates, [](const ScoredCandidate& a, const ScoredCandidate& b) {
    if (higher_score_first(a.confidence, b.confidence)) return true;
    if (higher_score_first(b.confidence, a.confidence)) return false;
    if (higher_score_first(a.raw_score, b.raw_score)) return true;
    if (higher_score_first(b.raw_score, a.raw_score)) return false;
    return a.name < b.name;
  });
  const ScoredCandidate& top = candidates[0];
  const ScoredCandidate& second = candidates[1];
  double gap = top.raw_score - second.raw_score;
  if (gap < 0.0) gap = 0.0;
  if (gap > AMBIGUITY_GAP) return std::nullopt;

  ResolveAmbiguity ambiguity;
  ambiguity.top_candidate = top.name;
  ambiguity.runner_up_candidate = second.name;
  ambiguity.raw_score_gap = gap;
  ambiguity.confidence_gap = std::max(0.0, top.confidence - second.confidence);
  std::size_t within = 0;
  for (const ScoredCandidate& c : candidates) {
    if (!(top.raw_score - c.raw_score <= AMBIGUITY_GAP)) break;
    ++within;
  }
  ambiguity.candidates_within_margin = within;
  ambiguity.raw_score_margin = AMBIGUITY_GAP;
  return ambiguity;
}

}  // namespace

double ranking_reach(const PriorsInForce& priors) {
  return priors.any() ? std::max(AMBIGUITY_GAP, prior_margin(priors)) : AMBIGUITY_GAP;
}

ResolveResponse rank_candidates(std::string_view query, std::vector<ScoredCandidate> scored,
                                std::vector<std::string> names, const RankingOptions& options) {
  const PriorsInForce& priors = options.priors;
  // The best candidate of each name, best first.
  std::vector<ScoredCandidate> kept = leading_of_each_name(
      scored, stable_order(scored, [](const ScoredCandidate& a, const ScoredCandidate& b) {
        if (higher_score_first(a.raw_score, b.raw_score)) return true;
        if (higher_score_first(b.raw_score, a.raw_score)) return false;
        return a.name < b.name;
      }));

  if (priors.any() && kept.size() >= 2) apply_priors(kept, priors);
  assign_confidences(kept);

  ResolveResponse response;
  response.query = std::string(query);
  response.ambiguity = decide_ambiguity(kept);
  response.ambiguous = response.ambiguity.has_value();

  if (kept.size() > options.top_n) kept.resize(options.top_n);
  if (options.include_explanations) {
    const MappingWeights& weights = options.weights;
    for (ScoredCandidate& c : kept) {
      c.explanation = explain_score(c.features, weights, agreement_bonus(c.features, weights),
                                    c.raw_score, c.confidence);
    }
  }
  response.candidates = std::move(kept);
  response.all_candidates = std::move(names);
  return response;
}

}  // namespace korrimel::core
