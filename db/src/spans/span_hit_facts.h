// SpanHitFacts: what the span search knows of one hit once its hits are ranked, computed once per
// hit: the evidence row, how the text writes it, the column it is in, what else the text and the
// other hits say. A hit's confidence is the share of right hits among hits of the same facts
// (span_confidence.h); the fitting script reads the same record (span_search_facts.h). Pure.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korrimel/catalog/resolve/candidate.h"
#include "spans/span_evidence.h"

namespace korrimel::catalog {

// What the column is to its table, from the profiler's type of it.
enum class SpanColumnRole : std::uint8_t { Key, Name, Category, Code, Other };

// How the caller's text writes its letters: the case says the most where it mixes them.
enum class SpanTextCase : std::uint8_t { Mixed, NoCapital, NoSmallLetter };

struct SpanHitFacts {
  SpanEvidence evidence = SpanEvidence::AsItself;  // its row, or its kind of guess
  bool guess = false;              // on ordinary words, ranked after every other hit
  bool doubted = false;            // a doubt was read on it, as recorded on the hit (span_doubts.h)
  bool written_as_stored = false;  // the text writes the value as stored, case included
  bool ordinary_words = false;     // every word of the span is an ordinary English word
  // Every word of the span is a word of the value or of the alias matched as written, none read
  // through a changed letter.
  bool words_as_written = false;
  bool plural_of_ordinary = false;  // read through the plural of an ordinary English word
  SpanColumnRole role = SpanColumnRole::Other;
  bool schema_word_written = false;  // the text writes a word of the hit's table or field
  std::uint8_t rivals = 0;           // other values over the same words, at most 2
  bool alias = false;                // matched through an alias
  bool below_zero = false;           // its score is below zero
  std::uint8_t words = 1;            // of the span, 1 to 3 (3: three or more)
  // The band of the confidence its evidence row and the doubts left it: 0 at 1.0, 1 from 0.75,
  // 2 below.
  std::uint8_t row_band = 0;
  // No hit ranked before it stands over the same words of the text, but the same value in
  // another column.
  bool leads_over_its_words = false;
  SpanTextCase text_case = SpanTextCase::Mixed;
  // Its place in the ranking, before the fitted confidence orders the hits: 0 first, 1 second, 2
  // later, counting the readings (a value over some words) so that the same value in another column
  // shares the place of the first. The ranking's first hit is right more often than its kind.
  std::uint8_t ranked_place = 0;
  // A hit ranked before it stands over more words of the text, its own among them: it reads a
  // piece of what the ranking read whole.
  bool inside_an_earlier_span = false;
  // Another hit stands over fewer words of the text, all of them among its own.
  bool holds_a_shorter_span = false;
};

// One fact of the packed key: its name, as the fitting script reads it, and its bits.
struct SpanFactField {
  std::string_view name;
  std::uint8_t shift;
  std::uint8_t width;
};

// The fitted table is keyed by these bits (span_confidence.h checks it was fitted on them): a new
// fact is appended, at bits no other holds, and the table refitted.
inline constexpr std::array<SpanFactField, 19> SPAN_FACT_FIELDS = {{
    {"evidence", 0, 5},
    {"guess", 5, 1},
    {"doubted", 6, 1},
    {"written_as_stored", 7, 1},
    {"ordinary_words", 8, 1},
    {"words_as_written", 9, 1},
    {"plural_of_ordinary", 10, 1},
    {"role", 11, 3},
    {"schema_word_written", 14, 1},
    {"rivals", 15, 2},
    {"alias", 17, 1},
    {"below_zero", 18, 1},
    {"words", 19, 2},
    {"row_band", 21, 2},
    {"leads_over_its_words", 23, 1},
    {"text_case", 24, 2},
    {"ranked_place", 26, 2},
    {"inside_an_earlier_span", 28, 1},
    {"holds_a_shorter_span", 29, 1},
}};

// The bits of the named fact in the packed key; none for a name no fact has.
constexpr std::uint32_t span_fact_mask(std::string_view name) {
  for (const SpanFactField& field : SPAN_FACT_FIELDS)
    if (field.name == name) return ((1u << field.width) - 1u) << field.shift;
  return 0;
}

// The facts packed by SPAN_FACT_FIELDS.
std::uint32_t span_fact_key(const SpanHitFacts& facts);

// Every fact, for the fitting script; a search reads only the facts its table's levels mask.
inline constexpr std::uint32_t EVERY_SPAN_FACT = ~0u;

// The facts of every hit of a ranked list, in its order; `guesses_from` is the place of its first
// guess on ordinary words. `text` is the caller's text as given, `tokens` its folded words. A
// fact whose bits `read` leaves out is not computed and keeps its default; the evidence row and
// whether the hit is a guess always are.
std::vector<SpanHitFacts> span_hit_facts(std::span<const CatalogCandidate> hits,
                                         std::size_t guesses_from, std::string_view text,
                                         std::span<const std::string_view> tokens,
                                         std::uint32_t read = EVERY_SPAN_FACT);

}  // namespace korrimel::catalog
