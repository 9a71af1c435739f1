#include "spans/span_confidence.h"

#include <algorithm>
#include <functional>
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
  // Too few list elements of these facts may have been fitted for a cell; one is an alias that the
  // cell's splitting derived, and is read as one rather than kept unmeasured.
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
  // A reader takes the list as ordered by trust: the surer hit first, hits as sure in the order
  // of the ranking. The ranking's first hit is a fact of its cell, so it keeps its lead where it
  // is right more often than its kind.
  std::ranges::stable_sort(kept, std::greater{},
                           [&](std::size_t i) { return hits[i].scored.confidence; });
  std::vector<CatalogCandidate> ranked;
  std::vector<SpanHitFacts> ranked_facts;
  ranked.reserve(kept.size());
  ranked_facts.reserve(kept.size());
  for (const std::size_t i : kept) {
    ranked.push_back(std::move(hits[i]));
    ranked_facts.push_back(facts[i]);
  }
  hits = std::move(ranked);
  facts = std::move(ranked_facts);
}

}  // namespace korrimel::catalog
