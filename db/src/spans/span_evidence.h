// How a span hit names its value, and what that is worth: one table, read by the span search for
// the rank tier of every hit (hits of a lower tier come first, whatever their scores) and the
// highest confidence it may be returned with. A new way of naming a value gets a row here, and a
// branch in span_evidence where it is told apart. Pure.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"

namespace korrimel::catalog {

enum class SpanEvidence : std::uint8_t {
  AsItself,      // the value's fold is the span
  CallerAlias,   // an alias the caller gave is the span
  DerivedAlias,  // an alias a generator derived is the span
  Plural,        // the value or an alias, with the span's last word in the plural
  WordForWord,   // every word of the span is a word of the value and back, typos aside
  CodeNumber,    // a bare number standing for a code that ends in it
  Partial,       // the span and the value share only some of their words
  Guess,         // rests on ordinary words whose case says nothing
};

struct SpanEvidenceRule {
  SpanEvidence evidence;
  std::uint8_t tier;  // 0 leads, 1 follows, 2 comes after every other hit
  double confidence_cap;
};

inline constexpr std::array<SpanEvidenceRule, 8> SPAN_EVIDENCE_RULES = {{
    {SpanEvidence::AsItself, 0, 1.0},
    {SpanEvidence::CallerAlias, 0, 1.0},
    {SpanEvidence::DerivedAlias, 0, 1.0},
    {SpanEvidence::Plural, 0, 1.0},
    {SpanEvidence::WordForWord, 0, 1.0},
    {SpanEvidence::CodeNumber, 1, 0.75},
    {SpanEvidence::Partial, 1, 0.75},
    {SpanEvidence::Guess, 2, 0.5},
}};

constexpr const SpanEvidenceRule& span_evidence_rule(SpanEvidence evidence) {
  return SPAN_EVIDENCE_RULES[static_cast<std::size_t>(evidence)];
}

// The evidence of a hit as its span found it (a guess is decided by the words' reach, not here).
SpanEvidence span_evidence(const CatalogCandidate& hit);

// The hit's evidence is of the leading tier.
bool leads_by_evidence(const CatalogCandidate& hit);

// Lowers each hit's confidence to the cap of its evidence.
void cap_confidence_by_evidence(std::vector<CatalogCandidate>& hits);

// Lowers the hit's confidence to the cap of the evidence given.
void cap_confidence(CatalogCandidate& hit, SpanEvidence evidence);

}  // namespace korrimel::catalog
