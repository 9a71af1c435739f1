#include "spans/span_confidence.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace korrimel::catalog {
namespace {

static_assert(std::ranges::is_sorted(SPAN_CONFIDENCE_CELLS, {}, [](const SpanConfidenceCell& c) {
  return std::pair(c.level, c.key);
}));

// The written table was fitted on the facts and evidence rows of today's layout; where this fails,
// a fact or row was inserted before others, and the table must be refitted (doc/architecture.md).
static_assert(fitted_on_this_layout(SPAN_CONFIDENCE_FACTS, SPAN_CONFIDENCE_EVIDENCE),
              "span_confidence_table.h was fitted on another layout of the facts: refit it");

// The fitted share of hits of these facts, from the finest level that holds a cell for them.
std::optional<double> fitted_share(const SpanHitFacts& facts, const SpanConfidenceTable& table) {
  const std::uint32_t key = span_fact_key(facts);
  for (std::size_t level = 0; level < table.levels.size(); ++level) {
    const std::pair wanted(static_cast<std::uint8_t>(level), key & table.levels[level]);
    const auto cell = std::ranges::lower_bound(
        table.cells, wanted, {},
        [](const SpanConfidenceCell& c) { return std::pair(c.level, c.key); });
    if (cell != table.cells.end() && cell->level == wanted.first && cell->key == wanted.second)
      return cell->share;
  }
  return std::nullopt;
}

}  // namespace

double fitted_confidence(const SpanHitFacts& facts, double unfitted,
                         const SpanConfidenceTable& table) {
  std::optional<double> share = fitted_share(facts, table);
  // Too few list elements were among the hits fitted for a cell of their own; one is an alias
  // that the cell's splitting derived, and is read as one rather than kept unmeasured.
  if (!share && facts.evidence == SpanEvidence::ListElement) {
    SpanHitFacts derived = facts;
    derived.evidence = SpanEvidence::DerivedAlias;
    share = fitted_share(derived, table);
  }
  return share ? std::min(unfitted, *share) : unfitted;
}

void apply_fitted_confidence(std::vector<CatalogCandidate>& hits, std::vector<SpanHitFacts>& facts,
                             const SpanConfidenceTable& table) {
  // Not fitted: the confidences and the order stay as the evidence rows left them.
  if (table.cells.empty()) return;
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    hits[i].scored.confidence = fitted_confidence(facts[i], hits[i].scored.confidence, table);
    if (hits[i].scored.confidence >= table.floor) kept.push_back(i);
  }
  // Over the same words, the places those hits hold are refilled in order of confidence.
  std::map<std::string_view, std::vector<std::size_t>> places;
  for (std::size_t k = 0; k < kept.size(); ++k) places[hits[kept[k]].matched_text].push_back(k);
  std::vector<std::size_t> order(kept.size());
  for (const auto& [matched, at] : places) {
    std::vector<std::size_t> by_confidence = at;
    std::ranges::stable_sort(by_confidence, std::greater{},
                             [&](std::size_t k) { return hits[kept[k]].scored.confidence; });
    for (std::size_t n = 0; n < at.size(); ++n) order[at[n]] = kept[by_confidence[n]];
  }
  std::vector<CatalogCandidate> ranked;
  std::vector<SpanHitFacts> ranked_facts;
  ranked.reserve(order.size());
  ranked_facts.reserve(order.size());
  for (const std::size_t i : order) {
    ranked.push_back(std::move(hits[i]));
    ranked_facts.push_back(facts[i]);
  }
  hits = std::move(ranked);
  facts = std::move(ranked_facts);
}

}  // namespace korrimel::catalog
