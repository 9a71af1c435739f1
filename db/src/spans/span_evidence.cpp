#include "spans/span_evidence.h"

#include <algorithm>

#include "aliases/alias_kinds.h"
#include "korrimel/core/normalize/fold.h"
#include "spans/code_suffix.h"
#include "spans/span_hit_rules.h"

namespace korrimel::catalog {

// The table is read by position.
static_assert([] {
  for (std::size_t i = 0; i < SPAN_EVIDENCE_RULES.size(); ++i)
    if (static_cast<std::size_t>(SPAN_EVIDENCE_RULES[i].evidence) != i) return false;
  return true;
}());

SpanEvidence span_evidence(const CatalogCandidate& hit) {
  if (core::fold(hit.value()) == hit.matched_text) return SpanEvidence::AsItself;
  if (names_exactly(hit)) {
    const bool given = std::ranges::any_of(hit.alias_evidence, [](const FieldAlias& alias) {
      return alias.source_field == alias_kind::CALLER_ENTRY;
    });
    return given ? SpanEvidence::CallerAlias : SpanEvidence::DerivedAlias;
  }
  if (matches_word_for_word(hit))
    return names_in_the_plural(hit) ? SpanEvidence::Plural : SpanEvidence::WordForWord;
  return is_numeric_code(hit.matched_text) ? SpanEvidence::CodeNumber : SpanEvidence::Partial;
}

bool leads_by_evidence(const CatalogCandidate& hit) {
  return span_evidence_rule(span_evidence(hit)).tier == 0;
}

void cap_confidence(CatalogCandidate& hit, SpanEvidence evidence) {
  hit.scored.confidence =
      std::min(hit.scored.confidence, span_evidence_rule(evidence).confidence_cap);
}

void cap_confidence_by_evidence(std::vector<CatalogCandidate>& hits) {
  for (CatalogCandidate& hit : hits) cap_confidence(hit, span_evidence(hit));
}

}  // namespace korrimel::catalog
