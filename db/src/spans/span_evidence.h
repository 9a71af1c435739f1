// How a span hit names its value, and what that is worth: one table, read by the span search for
// the rank tier of every hit (hits of a lower tier come first, whatever their scores), its
// standing among the hits over the same words (a lower standing first) and the highest confidence
// it may be returned with. A new way of naming a value gets a row here, and a branch in
// span_evidence where it is told apart. Pure.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"

namespace korrimel::catalog {

class HitColumns;

enum class SpanEvidence : std::uint8_t {
  AsItself,      // the value's fold is the span
  CallerAlias,   // an alias the caller gave is the span
  DerivedAlias,  // an alias a generator derived is the span
  // A generated synonym is the span: another word for a status, not the value's own.
  GeneratedSynonym,
  // One piece, cut at its delimiters, of a compound value ('nginx' of 'library/nginx').
  CompoundPart,
  // One element, written whole, of a cell of a list column ('acetaminophen' of 'paracetamol;
  // acetaminophen; APAP'): a name of the value in its own right.
  ListElement,
  // One ordinary English word cut off a longer value ('orchards' of 'Quillon Orchards').
  OrdinaryWordAlias,
  Plural,       // the value or an alias, with the span's last word in the plural
  WordForWord,  // every word of the span is a word of the value and back, typos aside
  CodeNumber,   // a bare number standing for a code that ends in it
  Partial,      // the span and the value share only some of their words
  // The value is its own table's or field's word ('Judge' of judges.title): a text writing it
  // mostly names the table ('which judge'), not the row.
  SchemaWordValue,
  // Rests on ordinary words whose case says nothing, each a word of the value or its alias
  // ('southwest' of 'Southwest Airlines' in a text all in small letters).
  Guess,
  // The same, but a word only looks like a word of the value ('data' for 'Datia').
  LookAlikeGuess,
  // The span and the value share only words of one letter ('n' of 'Niamh Choi', through its
  // alias 'n choi').
  LettersOnly,
};

// A hit less sure than this is not returned, whatever its evidence: such hits were right fewer
// than one time in fifty on catalogs nobody tuned the search on.
inline constexpr double RETURNED_CONFIDENCE_FLOOR = 0.5;

struct SpanEvidenceRule {
  SpanEvidence evidence;
  // The fitted table records the rows it was fitted on by these names, so that a row inserted
  // before others, which renumbers them, is caught (span_confidence.h).
  std::string_view name;
  std::uint8_t tier;      // 0 leads, 1 follows, 2 comes after every other hit
  std::uint8_t standing;  // among hits over the same words
  double confidence_cap;
  // Returned by default: a kind of hit right less than one time in ten on catalogs nobody tuned
  // the search on is not.
  bool returned = true;
  // The least confidence it is returned with.
  double returned_from = RETURNED_CONFIDENCE_FLOOR;
};

inline constexpr std::array<SpanEvidenceRule, 15> SPAN_EVIDENCE_RULES = {{
    {SpanEvidence::AsItself, "AsItself", 0, 0, 1.0},
    {SpanEvidence::CallerAlias, "CallerAlias", 0, 0, 1.0},
    {SpanEvidence::DerivedAlias, "DerivedAlias", 0, 1, 1.0},
    {SpanEvidence::GeneratedSynonym, "GeneratedSynonym", 1, 2, 0.75},
    // Right about one time in sixty: the piece is as often a value of its own, or no value.
    {SpanEvidence::CompoundPart, "CompoundPart", 1, 2, 0.75, false},
    {SpanEvidence::ListElement, "ListElement", 0, 1, 1.0},
    {SpanEvidence::OrdinaryWordAlias, "OrdinaryWordAlias", 1, 2, 0.75},
    {SpanEvidence::Plural, "Plural", 0, 1, 1.0},
    {SpanEvidence::WordForWord, "WordForWord", 0, 1, 1.0},
    {SpanEvidence::CodeNumber, "CodeNumber", 1, 2, 0.75},
    // Returned only at its cap: below it, where the span's own resolution was unsure too, it was
    // never right on catalogs nobody tuned the search on.
    {SpanEvidence::Partial, "Partial", 1, 2, 0.75, true, 0.75},
    {SpanEvidence::SchemaWordValue, "SchemaWordValue", 1, 2, 0.75},
    {SpanEvidence::Guess, "Guess", 2, 3, 0.5},
    {SpanEvidence::LookAlikeGuess, "LookAlikeGuess", 2, 3, 0.5, false},
    // Never right: a letter is no evidence of a name.
    {SpanEvidence::LettersOnly, "LettersOnly", 1, 2, 0.75, false},
}};

// Each row stands at its evidence's number, the table's order asserted: a row inserted before
// others renumbers them and carries its name to its place, so the names after it move too.
constexpr bool in_evidence_order(std::span<const SpanEvidenceRule> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (static_cast<std::size_t>(rows[i].evidence) != i) return false;
  return true;
}

constexpr const SpanEvidenceRule& span_evidence_rule(SpanEvidence evidence) {
  return SPAN_EVIDENCE_RULES[static_cast<std::size_t>(evidence)];
}

// The evidence of a hit as its span found it (a guess is decided by the words' reach, not here).
SpanEvidence span_evidence(const CatalogCandidate& hit);

// Records the evidence on the hit (SpanHitRead::evidence), which the search's stages then read
// instead of reading the hit again.
void record_evidence(CatalogCandidate& hit, SpanEvidence evidence);

// The evidence recorded on the hit; a hit no search recorded it on (one made by a single
// resolution) is read now.
SpanEvidence evidence_of(const CatalogCandidate& hit);

// The hit was matched through a derived alias that names its value no more than a word of the
// value would: a generated synonym, a piece of a compound value, or an ordinary English word cut
// off it. Such an alias is not the value written as itself.
bool named_by_weak_alias(const CatalogCandidate& hit);

// Matched through an alias that another column of the row lent it (its source is that column, not
// a rule that derived the alias from the value, nor the caller).
bool lent_by_another_column(const CatalogCandidate& hit);

// Over the same words (equal matched texts), reorders the hits of a ranked list: first a value the
// text writes exactly as stored, case included, then by the standing of each hit's evidence, then
// a longer value the words open before one that holds them later ('osprey' for 'Osprey Logistics'
// before 'Halden Osprey': a name written in part is written by its first words); each hit
// otherwise keeps its place among the others. Equal hits, one folded value alike in both and
// equally sure, in several columns, then come in one order among the places they hold, whatever
// order they came in: first the hit whose table and field the text names more of
// (HitColumns::named_parts), then by ranking score, then in the catalog's order of its fields
// (HitColumns::catalog_place). Their confidence stays equal: nothing here says one is surer.
void order_over_same_words(std::vector<CatalogCandidate>& ranked, std::string_view text,
                           const HitColumns& columns);

// Orders the first `count` hits of a ranked list by confidence, the surer first, each keeping its
// order among hits as sure as it, but for a hit over more words that holds every word of an
// equally sure hit before it, and is named by its value, not through an alias another column lent
// it: it goes before
// that hit, since it names more of what the text wrote ('hollowmere 3' for 'The Hollowmere 3: Ash
// Tide' before 'hollowmere' for the franchise 'The Hollowmere'); that move is made within the
// search's lead (search_widths.h) alone, which keeps the hits a call of the default top_n returns.
void order_by_sureness(std::vector<CatalogCandidate>& ranked, std::size_t count);

// The hit's evidence is of the leading tier.
bool leads_by_evidence(const CatalogCandidate& hit);

// Where the value stands in the text, between word boundaries: the start of each place.
std::vector<std::size_t> written_places(std::string_view text, std::string_view value);

// The value stands in the text exactly as stored, case included, between word boundaries.
bool written_as_stored(std::string_view text, std::string_view value);

// The kind of guess a hit on ordinary words is.
SpanEvidence guess_evidence(const CatalogCandidate& guess);

// Removes the hits whose evidence is not returned and those less sure than their evidence is
// returned from.
void drop_unreturned(std::vector<CatalogCandidate>& hits);

// The same for guesses, whose evidence is their kind of guess.
void drop_unreturned_guesses(std::vector<CatalogCandidate>& guesses);

// Reads the evidence of each hit as its span found it, records it on the hit and lowers the hit's
// confidence to its cap: done once, where the hits join the search.
void read_evidence(std::vector<CatalogCandidate>& hits);

// The same for one hit, read again where its words or its column change.
void read_evidence(CatalogCandidate& hit);

// Makes the hit a guess on ordinary words: records its kind of guess on it, read by that kind from
// here on, and lowers its confidence to the cap of that kind.
void read_as_guess(CatalogCandidate& hit);

}  // namespace korrimel::catalog
