#include "spans/span_evidence.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "aliases/alias_kinds.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/identifier_words.h"
#include "resolve/agreement.h"
#include "runtime/identifier_values.h"
#include "spans/code_suffix.h"
#include "spans/hit_columns.h"
#include "spans/hit_reading.h"
#include "spans/search_widths.h"
#include "text/english_words.h"
#include "text/plural_readings.h"

namespace korrimel::catalog {
namespace {

// The table is read by position.
static_assert(in_evidence_order(SPAN_EVIDENCE_RULES));

// Every row has a number a hit can record, apart from the number of none.
static_assert(SPAN_EVIDENCE_RULES.size() <= SpanHitRead::UNREAD);

// Every row has a name of its own.
static_assert([] {
  for (std::size_t i = 0; i < SPAN_EVIDENCE_RULES.size(); ++i) {
    if (SPAN_EVIDENCE_RULES[i].name.empty()) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (SPAN_EVIDENCE_RULES[j].name == SPAN_EVIDENCE_RULES[i].name) return false;
  }
  return true;
}());

bool any_kind(const CatalogCandidate& hit, std::string_view kind) {
  return std::ranges::any_of(hit.alias_evidence,
                             [&](const FieldAlias& alias) { return alias.source_field == kind; });
}

// What the alias the hit was matched through is worth, or none when it is the caller's or a
// derived alias as good as the value.
std::optional<SpanEvidence> weak_alias_evidence(const CatalogCandidate& hit) {
  if (!hit.scored.matched_alias || hit.alias_evidence.empty() ||
      any_kind(hit, alias_kind::CALLER_ENTRY))
    return std::nullopt;
  if (std::ranges::all_of(hit.alias_evidence, [](const FieldAlias& alias) {
        return alias.source_field == alias_kind::STATUS;
      }))
    return SpanEvidence::GeneratedSynonym;
  const std::string alias = core::fold(*hit.scored.matched_alias);
  const std::string value = core::fold(hit.value());
  const std::vector<std::string_view> alias_words = article_free_tokens(alias);
  const std::vector<std::string_view> value_words = article_free_tokens(value);
  const bool part = !alias_words.empty() && alias_words.size() < value_words.size() &&
                    std::ranges::all_of(
                        alias_words,
                        [&](std::string_view w) {
                          return std::ranges::find(value_words, w) != value_words.end();
                        });
  if (part && any_kind(hit, alias_kind::DELIMITER)) return SpanEvidence::CompoundPart;
  // An ordinary word in the plural is as ordinary ('orchards', 'floods').
  if (part && alias_words.size() == 1 &&
      any_plural_reading(alias_words.front(),
                         [](std::string_view w) { return is_english_word(w); }))
    return SpanEvidence::OrdinaryWordAlias;
  return std::nullopt;
}

// Lowers the hit's confidence to the cap of the evidence given.
void cap_confidence(CatalogCandidate& hit, SpanEvidence evidence) {
  hit.scored.confidence =
      std::min(hit.scored.confidence, span_evidence_rule(evidence).confidence_cap);
}

// A hit of the evidence given is returned: its kind is, and it is sure enough for its kind.
bool returned(const CatalogCandidate& hit, SpanEvidence evidence) {
  const SpanEvidenceRule& rule = span_evidence_rule(evidence);
  return rule.returned && hit.scored.confidence >= rule.returned_from;
}

// The span shares a word of one letter with the value (or the alias matched), and no longer word
// even nearly, nor in part: 'p10405 c' shares '10405' with 'P-10405-C', written apart.
bool shares_only_letters(const CatalogCandidate& hit, const FoldedNames& folded) {
  const std::vector<std::string_view> named_words = article_free_tokens(folded.name());
  bool letter = false;
  for (const std::string_view w : article_free_tokens(hit.matched_text)) {
    if (w.size() == 1) {
      letter = letter || std::ranges::find(named_words, w) != named_words.end();
      continue;
    }
    if (std::ranges::any_of(named_words, [&](std::string_view v) {
          return v.size() > 1 && (tokens_near_match(w, v) || w.find(v) != std::string_view::npos ||
                                  v.find(w) != std::string_view::npos);
        }))
      return false;
  }
  return letter;
}

// Every word of the value is a word of its own table's or field's name, in either number.
bool value_is_own_schema_word(const CatalogCandidate& hit) {
  const std::string value = core::fold(hit.value());
  const std::vector<std::string_view> value_words = article_free_tokens(value);
  const IdentifierWords table(hit.table), field(hit.field);
  return !value_words.empty() && std::ranges::all_of(value_words, [&](std::string_view word) {
    const auto same = [&](std::string_view schema_word) {
      return same_in_either_number(word, schema_word);
    };
    return table.any(same) || field.any(same);
  });
}

// An id written in another of the forms people write it in ('ISO 9001' for 'ISO9001': the same
// letters and digits, split or joined otherwise) is the id itself, not a span sharing some of its
// words, however the hit was found.
bool id_in_another_form(const CatalogCandidate& hit, const FoldedNames& folded) {
  return hit.semantic_type == SemanticType::Identifier && !hit.matched_by_alias() &&
         identifier_lookup_key(hit.matched_text) == identifier_lookup_key(folded.value);
}

// The evidence of the words alone, before what the value's table and field say of them.
SpanEvidence evidence_of_words(const CatalogCandidate& hit) {
  const FoldedNames folded(hit);
  if (folded.value == hit.matched_text || id_in_another_form(hit, folded))
    return SpanEvidence::AsItself;
  const bool exact = names_exactly(hit, folded);
  if (exact || matches_word_for_word(hit, folded)) {
    if (const std::optional<SpanEvidence> weak = weak_alias_evidence(hit)) return *weak;
    if (exact) {
      if (any_kind(hit, alias_kind::CALLER_ENTRY) || hit.alias_evidence.empty())
        return SpanEvidence::CallerAlias;
      return any_kind(hit, alias_kind::LIST_ELEMENT) ? SpanEvidence::ListElement
                                                     : SpanEvidence::DerivedAlias;
    }
    return names_in_the_plural(hit, folded) ? SpanEvidence::Plural : SpanEvidence::WordForWord;
  }
  if (is_numeric_code(hit.matched_text)) return SpanEvidence::CodeNumber;
  return shares_only_letters(hit, folded) ? SpanEvidence::LettersOnly : SpanEvidence::Partial;
}

// What the order over the same words reads of one hit.
struct SameWordsRead {
  bool unwritten;  // the text does not write the value as stored, case included
  std::uint8_t standing;
  // The words do not open a longer value: a name written in part is written by its first words
  // ('harwell' for 'Harwell Freight' rather than for 'Port of Harwell').
  bool not_opening;
  std::string value;  // folded
};

// Among the hits over one matched text, in the order given, each class of equal hits (one folded
// value, alike in both other reads and equally sure) takes the places its members hold, in the
// one order of equal hits (order_over_same_words).
void order_equal_hits(std::vector<std::size_t>& order, const std::vector<CatalogCandidate>& hits,
                      const std::vector<SameWordsRead>& reads, const HitColumns& columns) {
  const auto equal = [&](std::size_t a, std::size_t b) {
    return reads[a].unwritten == reads[b].unwritten && reads[a].standing == reads[b].standing &&
           reads[a].not_opening == reads[b].not_opening && reads[a].value == reads[b].value &&
           hits[a].scored.confidence == hits[b].scored.confidence;
  };
  using Key = std::tuple<int, double, double, std::pair<std::size_t, std::size_t>>;
  std::vector<bool> placed(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (placed[k]) continue;
    std::vector<std::size_t> slots;
    for (std::size_t m = k; m < order.size(); ++m)
      if (!placed[m] && equal(order[k], order[m])) slots.push_back(m);
    for (const std::size_t m : slots) placed[m] = true;
    if (slots.size() < 2) continue;
    std::vector<std::pair<Key, std::size_t>> members;
    for (const std::size_t m : slots) {
      const CatalogCandidate& hit = hits[order[m]];
      members.emplace_back(Key(-columns.named_parts(hit), -hit.ranking_score, -hit.scored.raw_score,
                               columns.catalog_place(hit)),
                           order[m]);
    }
    std::ranges::stable_sort(members, {}, [](const auto& member) { return member.first; });
    for (std::size_t n = 0; n < slots.size(); ++n) order[slots[n]] = members[n].second;
  }
}

}  // namespace

std::vector<std::size_t> written_places(std::string_view text, std::string_view value) {
  std::vector<std::size_t> places;
  if (value.empty()) return places;
  const auto boundary = [](char c) { return !core::is_ascii_alnum(c); };
  for (std::size_t at = text.find(value); at != std::string_view::npos;
       at = text.find(value, at + 1)) {
    const std::size_t end = at + value.size();
    if ((at == 0 || boundary(text[at - 1])) && (end == text.size() || boundary(text[end])))
      places.push_back(at);
  }
  return places;
}

bool written_as_stored(std::string_view text, std::string_view value) {
  return !written_places(text, value).empty();
}

bool named_by_weak_alias(const CatalogCandidate& hit) {
  return weak_alias_evidence(hit).has_value();
}

SpanEvidence span_evidence(const CatalogCandidate& hit) {
  const SpanEvidence words = evidence_of_words(hit);
  // What the table and field say only doubts a hit the words alone would lead with; the caller's
  // alias is the caller's word.
  if (span_evidence_rule(words).tier != 0 || words == SpanEvidence::CallerAlias) return words;
  if (value_is_own_schema_word(hit)) return SpanEvidence::SchemaWordValue;
  return words;
}

void order_over_same_words(std::vector<CatalogCandidate>& ranked, std::string_view text,
                           const HitColumns& columns) {
  std::vector<SameWordsRead> reads;
  reads.reserve(ranked.size());
  for (const CatalogCandidate& hit : ranked) {
    std::string value = core::fold(hit.value());
    const bool opens = opens_longer_value(article_free_tokens(hit.matched_text), value);
    reads.push_back({!written_as_stored(text, hit.value()),
                     span_evidence_rule(evidence_of(hit)).standing, !opens, std::move(value)});
  }
  std::map<std::string_view, std::vector<std::size_t>> places;
  for (std::size_t i = 0; i < ranked.size(); ++i) places[ranked[i].matched_text].push_back(i);
  std::vector<CatalogCandidate> ordered(ranked.size());
  for (const auto& [matched, at] : places) {
    std::vector<std::size_t> order = at;
    std::ranges::stable_sort(order, {}, [&](std::size_t i) {
      return std::tuple(reads[i].unwritten, reads[i].standing, reads[i].not_opening);
    });
    order_equal_hits(order, ranked, reads, columns);
    for (std::size_t k = 0; k < at.size(); ++k) ordered[at[k]] = std::move(ranked[order[k]]);
  }
  ranked = std::move(ordered);
}

bool lent_by_another_column(const CatalogCandidate& hit) {
  return hit.matched_by_alias() &&
         std::ranges::any_of(hit.alias_evidence, [](const FieldAlias& alias) {
           return alias.source_field != alias_kind::CALLER_ENTRY &&
                  std::ranges::find(alias_kind::ALL, alias.source_field) == alias_kind::ALL.end();
         });
}

void order_by_sureness(std::vector<CatalogCandidate>& ranked, std::size_t count) {
  const std::size_t sorted = std::min(count, ranked.size());
  const auto at_place = [&](std::size_t place) {
    return ranked.begin() + static_cast<std::ptrdiff_t>(place);
  };
  std::stable_sort(ranked.begin(), at_place(sorted),
                   [](const CatalogCandidate& a, const CatalogCandidate& b) {
                     return a.scored.confidence > b.scored.confidence;
                   });
  const auto holds_more = [](const CatalogCandidate& longer, const CatalogCandidate& shorter) {
    const std::vector<std::string_view> words = core::split_white_space(longer.matched_text);
    const std::vector<std::string_view> held = core::split_white_space(shorter.matched_text);
    return !lent_by_another_column(longer) && holds_span(words, held);
  };
  // Within the lead only: a hit from behind it moves up by its confidence alone, so that a call of
  // the default top_n gets the hits it got by confidence, in this order.
  const auto lead_end = at_place(std::min<std::size_t>(sorted, LEAD_WIDTH));
  for (auto at = ranked.begin(); at != lead_end; ++at) {
    const auto before = std::find_if(ranked.begin(), at, [&](const CatalogCandidate& earlier) {
      return earlier.scored.confidence == at->scored.confidence && holds_more(*at, earlier);
    });
    if (before != at) std::rotate(before, at, at + 1);
  }
}

SpanEvidence guess_evidence(const CatalogCandidate& guess) {
  const std::string named = matched_name(guess);
  const std::vector<std::string_view> named_words = article_free_tokens(named);
  const bool whole_words = std::ranges::all_of(
      article_free_tokens(guess.matched_text),
      [&](std::string_view w) { return std::ranges::find(named_words, w) != named_words.end(); });
  return whole_words ? SpanEvidence::Guess : SpanEvidence::LookAlikeGuess;
}

void drop_unreturned_guesses(std::vector<CatalogCandidate>& guesses) {
  std::erase_if(guesses,
                [](const CatalogCandidate& guess) { return !returned(guess, evidence_of(guess)); });
}

void drop_unreturned(std::vector<CatalogCandidate>& hits) {
  std::erase_if(hits, [](const CatalogCandidate& hit) { return !returned(hit, evidence_of(hit)); });
}

bool leads_by_evidence(const CatalogCandidate& hit) {
  return span_evidence_rule(evidence_of(hit)).tier == 0;
}

void record_evidence(CatalogCandidate& hit, SpanEvidence evidence) {
  hit.span_read.evidence = static_cast<std::uint8_t>(evidence);
}

SpanEvidence evidence_of(const CatalogCandidate& hit) {
  if (hit.span_read.evidence == SpanHitRead::UNREAD) return span_evidence(hit);
  return static_cast<SpanEvidence>(hit.span_read.evidence);
}

void read_as_guess(CatalogCandidate& hit) {
  const SpanEvidence kind = guess_evidence(hit);
  record_evidence(hit, kind);
  cap_confidence(hit, kind);
}

void read_evidence(CatalogCandidate& hit) {
  const SpanEvidence evidence = span_evidence(hit);
  record_evidence(hit, evidence);
  cap_confidence(hit, evidence);
}

void read_evidence(std::vector<CatalogCandidate>& hits) {
  for (CatalogCandidate& hit : hits) read_evidence(hit);
}

}  // namespace korrimel::catalog
