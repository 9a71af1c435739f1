#include "spans/span_confidence.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "korrimel/core/normalize/fold.h"
#include "spans/span_evidence.h"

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

// The band of trust a confidence is read in: confident, unsure, a guess. Shares within one band
// differ by the kinds of hits measured, not by what a reader does with them.
int trust_band(double confidence) {
  if (confidence >= CONFIDENT_SPAN_HIT) return 0;
  return confidence >= RETURNED_CONFIDENCE_FLOOR ? 1 : 2;
}

// The same value over the same words in another column is no new reading of the text: within a
// band of trust each such copy follows the band's other readings, so that a short list is not
// spent on one reading named again. `order` is by confidence; a reading's first hit is its
// surest, and no hit moves to another band.
void order_copies_after_readings(const std::vector<CatalogCandidate>& hits,
                                 std::vector<std::size_t>& order) {
  std::set<std::pair<std::string_view, std::string>> readings;
  std::vector<bool> copy(hits.size(), false);
  for (const std::size_t i : order)
    copy[i] = !readings.emplace(hits[i].matched_text, core::fold(hits[i].value())).second;
  std::ranges::stable_sort(order, {}, [&](std::size_t i) {
    return std::pair(trust_band(hits[i].scored.confidence), copy[i]);
  });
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
  order_copies_after_readings(hits, kept);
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
