// What lowers a span hit: the doubts the search reads in the text or in the other hits, as it
// reconciles their overlaps (span_hit_rules.h) and, for OtherSpelling, as it ranks them
// (doubt_other_spellings, span_evidence.h). A doubted hit keeps the tier and standing its evidence
// gave it; its confidence falls to the cap of its doubt, so the surer hits then go before it
// (order_by_sureness, span_evidence.h), and the doubt is recorded on the hit, for the fitted
// confidence to read (span_hit_facts.h). A new doubt gets a row here. Pure.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "korrimel/catalog/resolve/candidate.h"

namespace korrimel::catalog {

enum class SpanDoubt : std::uint8_t {
  // One part of a personal name that is an ordinary English word, beside no other part (the last
  // name 'Hedge' in "a hedge by the school gate"): the word, or someone else of that name, as
  // often.
  OrdinaryNamePart,
  // The words read as a mistyped value where another value is written as itself (the last name
  // 'Tamsyn' for "Tamsin Quaife renewed" beside the first name 'Tamsin').
  TypoOfNamedWords,
  // A derived alias that the same words match for several values of the field (the teams 'Harlow
  // Rovers' and 'Denby United' in "how did The Otters play", both nicknamed 'The Otters').
  SharedAlias,
  // A piece of a longer name the text writes, which another hit names (the town 'Pellham' in
  // "teachers at Pellham Ridge" beside the school 'Pellham Ridge Academy').
  PieceOfLongerName,
  // A one-word value that is an ordinary English word, written as that word where the case says
  // nothing (a text all in small letters or all in capitals, a capital that only opens a
  // sentence): the status 'Dormant' in "list the dormant members". The word names the value as
  // often as it is only the word.
  CaselessOrdinaryWord,
  // One word read as the plural of a one-word value that is an ordinary English word (the tier
  // 'Trustee' in "how many Trustees renewed"): the plural names the things in general as often as
  // the value.
  PluralOfOrdinaryWord,
  // One part of a personal name read through a changed letter, beside no other part (the stored
  // 'Maren' in "Marin called twice"): names are spelt many ways, and the text may name someone
  // else.
  LoneMistypedNamePart,
  // Matched through an alias, at a score below zero ('Acme Corp' through its alias 'Acme', scored
  // so): the engine's own scoring finds the match less likely than not.
  UnlikelyAlias,
  // The same name stored in several places, spelt otherwise in each, where the text writes the
  // other spelling as stored, case and marks included (the supplier 'Lumio' in "LUMIO lamps"
  // beside the brand stored 'LUMIO'): the text means the one it writes.
  OtherSpelling,
  // An initialism derived from a value that is an ordinary English word, written where the text
  // does not set it apart in capitals ('hat' for 'Harbor Ash Traders' in "where is my hat"): the
  // word is far more often only the word.
  OrdinaryWordInitialism,
  // A short number standing alone, with no word of its value's table or field and no other value
  // of its table right before it ('45' of a course number in "my locker is 45"; not in
  // "course 45"): a number names many things, and the hits reached through it are as unsure.
  BareNumber,
  // A name written right before a decimal (the brand 'Velmor' in "Velmor 4.2"): the text names a
  // numbered model, which the catalog may lack, and the name only as its maker.
  BeforeDecimal,
  // Words that several values of a code column hold but none whole, read as a partial hit of each
  // (the prefix 'BKG-2021' of every booking number of that year): they name none of those codes.
  SharedCodePart,
};

struct SpanDoubtRule {
  SpanDoubt doubt;
  double confidence_cap;  // the most a hit so doubted is returned with
};

// Each is right about as often as a partial match, so none is confident; a part several codes
// share is a guess at most, and so below what a partial hit is returned with.
inline constexpr std::array<SpanDoubtRule, 13> SPAN_DOUBT_RULES = {{
    {SpanDoubt::OrdinaryNamePart, 0.75},
    {SpanDoubt::TypoOfNamedWords, 0.75},
    {SpanDoubt::SharedAlias, 0.75},
    {SpanDoubt::PieceOfLongerName, 0.75},
    {SpanDoubt::CaselessOrdinaryWord, 0.75},
    {SpanDoubt::PluralOfOrdinaryWord, 0.75},
    {SpanDoubt::LoneMistypedNamePart, 0.75},
    {SpanDoubt::UnlikelyAlias, 0.75},
    {SpanDoubt::OtherSpelling, 0.75},
    {SpanDoubt::OrdinaryWordInitialism, 0.75},
    {SpanDoubt::BareNumber, 0.75},
    {SpanDoubt::BeforeDecimal, 0.75},
    {SpanDoubt::SharedCodePart, 0.5},
}};

static_assert([] {
  for (std::size_t i = 0; i < SPAN_DOUBT_RULES.size(); ++i)
    if (static_cast<std::size_t>(SPAN_DOUBT_RULES[i].doubt) != i) return false;
  return true;
}());

// Each doubt has a bit of SpanHitRead::doubts.
static_assert(SPAN_DOUBT_RULES.size() <= 16);

constexpr std::uint16_t span_doubt_bit(SpanDoubt doubt) {
  return static_cast<std::uint16_t>(1u << static_cast<unsigned>(doubt));
}

// Lowers the hit's confidence to the cap of the doubt, and records the doubt on the hit.
inline void lower_for_doubt(CatalogCandidate& hit, SpanDoubt doubt) {
  hit.scored.confidence = std::min(
      hit.scored.confidence, SPAN_DOUBT_RULES[static_cast<std::size_t>(doubt)].confidence_cap);
  hit.span_read.doubts |= span_doubt_bit(doubt);
}

// Some doubt lowered the hit.
inline bool doubted(const CatalogCandidate& hit) { return hit.span_read.doubts != 0; }

}  // namespace korrimel::catalog
