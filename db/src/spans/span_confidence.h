// The confidence of a span hit: the share of right hits among the hits of its facts
// (span_hit_facts.h), read from a fitted table, by default span_confidence_table.h, caps the
// confidence its evidence row allows. The share never raises it: kinds of hits measured surer than
// their row on some catalogs were not on others. Facts the table holds no cell for, at any of its
// levels, keep their row's confidence. Pure.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "spans/span_confidence_table.h"
#include "spans/span_evidence.h"
#include "spans/span_hit_facts.h"

namespace korrimel::catalog {

// A hit at least this sure is confident: it names its words word for word (typos aside) and
// nothing the catalog knows doubts it. The list is read in three bands: confident, unsure down to
// RETURNED_CONFIDENCE_FLOOR (span_evidence.h), and guesses below it.
inline constexpr double CONFIDENT_SPAN_HIT = 0.9;

struct SpanConfidenceTable {
  std::span<const std::uint32_t> levels;      // the masks of the levels, finest first
  std::span<const SpanConfidenceCell> cells;  // sorted by level, then key
  double floor = 0.0;                         // a hit fitted below it is not returned
};

// The table bench/span_eval/fit_confidence.py wrote.
inline constexpr SpanConfidenceTable FITTED_SPAN_CONFIDENCE{
    SPAN_CONFIDENCE_LEVELS, SPAN_CONFIDENCE_CELLS, SPAN_CONFIDENCE_FLOOR};

// The facts a table's levels read: the others need not be computed to find a hit's cell.
constexpr std::uint32_t span_facts_read(const SpanConfidenceTable& table) {
  std::uint32_t read = 0;
  for (const std::uint32_t level : table.levels) read |= level;
  return read;
}

// A table fitted on `facts` and `evidence` (the layout its header records) reads the hits of the
// layout of `rows`, by default today's, alike: each fact it was fitted on has the same bits now,
// and each evidence row it knows has the same number. A fact or row appended since has no cell,
// and a hit of it keeps its row's confidence until a refit; one inserted before others, which
// renumbers them, breaks this.
constexpr bool fitted_on_this_layout(std::span<const SpanFittedFact> facts,
                                     std::span<const std::string_view> evidence,
                                     std::span<const SpanEvidenceRule> rows = SPAN_EVIDENCE_RULES) {
  for (const SpanFittedFact& fitted : facts) {
    const auto now = std::ranges::find(SPAN_FACT_FIELDS, fitted.name, &SpanFactField::name);
    if (now == SPAN_FACT_FIELDS.end() || now->shift != fitted.shift || now->width != fitted.width)
      return false;
  }
  if (evidence.size() > rows.size()) return false;
  for (std::size_t i = 0; i < evidence.size(); ++i)
    if (evidence[i] != rows[i].name) return false;
  return true;
}

// The row's confidence `unfitted`, capped by the fitted share right of hits of these facts from
// the finest level of the table that holds a cell for them.
double fitted_confidence(const SpanHitFacts& facts, double unfitted,
                         const SpanConfidenceTable& table = FITTED_SPAN_CONFIDENCE);

// Caps each hit's confidence by its fitted share, removes the hits whose kind the fit found right
// less often than the table's floor, and orders the hits by their fitted confidence, hits as sure
// in the order they came; but a copy of a hit, the same folded value over the same words in
// another column, follows the other hits of its band of trust. `facts` is the hits' facts, in
// their order, and is kept in step. A table without cells changes nothing.
void apply_fitted_confidence(std::vector<CatalogCandidate>& hits, std::vector<SpanHitFacts>& facts,
                             const SpanConfidenceTable& table = FITTED_SPAN_CONFIDENCE);

}  // namespace korrimel::catalog
