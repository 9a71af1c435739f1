/*
 * Computes the facts of each ranked span hit and packs them into the 32-bit key the fitted
 * confidence table is looked up by. span_hit_facts walks the hits once, in ranked order, and
 * computes only the facts whose bits the caller's `read` mask selects. Facts that compare a hit
 * with others (rivals, spans, first values, readings) come from maps and lists built before or
 * during that walk, so a hit's facts can depend on the hits ranked before it. span_fact_key then
 * places each fact at the shift and width SPAN_FACT_FIELDS gives it.
 */
#include "spans/span_hit_facts.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/identifier_words.h"
#include "resolve/agreement.h"
#include "spans/hit_reading.h"
#include "spans/span_doubts.h"
#include "text/english_words.h"
#include "text/plural_readings.h"

namespace korrimel::catalog {
namespace {

// The fields follow each other, each after the one before, and fit the key.
static_assert([] {
  // Each field must start where the one before ends, with a nonzero width: evidence takes bits 0
  // to 4, guess bit 5, and so on up to holds_a_shorter_span at bit 29, ending at 30, which fits
  // the 32-bit key.
  std::uint32_t next = 0;
  for (const SpanFactField& field : SPAN_FACT_FIELDS) {
    if (field.shift != next || field.width == 0) return false;
    next += field.width;
  }
  return next <= 32;
}());

// Identifier columns are keys, entity names and locations are names, categories and booleans are
// categories, codes are codes; any other semantic type falls to Other.
SpanColumnRole role_of(SemanticType type) {
  switch (type) {
    case SemanticType::Identifier:
      return SpanColumnRole::Key;
    case SemanticType::EntityName:
    case SemanticType::Location:
      return SpanColumnRole::Name;
    case SemanticType::Category:
    case SemanticType::Boolean:
      return SpanColumnRole::Category;
    case SemanticType::Code:
      return SpanColumnRole::Code;
    default:
      return SpanColumnRole::Other;
  }
}

// A span left with no words once articles are dropped counts as not ordinary.
bool all_ordinary(std::string_view matched) {
  const std::vector<std::string_view> words = article_free_tokens(matched);
  return !words.empty() &&
         std::ranges::all_of(words, [](std::string_view w) { return is_english_word(w); });
}

// Every word of the span stands among the words of the value or the alias matched, as written.
bool words_as_written(const CatalogCandidate& hit) {
  // Words are compared exactly, so a span word read through a typo of the value's word fails this
  // fact.
  const std::string named = matched_name(hit);
  const std::vector<std::string_view> named_words = article_free_tokens(named);
  const std::vector<std::string_view> words = article_free_tokens(hit.matched_text);
  return !words.empty() && std::ranges::all_of(words, [&](std::string_view w) {
    return std::ranges::find(named_words, w) != named_words.end();
  });
}

// The span's last word is the plural of an ordinary English word, and the hit reads it so.
bool plural_of_ordinary(const CatalogCandidate& hit) {
  // The reading must differ from the word itself: 'orchards' read as 'orchard' counts, but a word
  // whose only English reading is itself does not.
  if (!names_in_the_plural(hit)) return false;
  const std::vector<std::string_view> words = article_free_tokens(hit.matched_text);
  return !words.empty() && any_plural_reading(words.back(), [&](std::string_view reading) {
    return reading != words.back() && is_english_word(reading);
  });
}

// A word of the text, outside the span, is a word of the hit's table or field in either number.
bool schema_word_written(const CatalogCandidate& hit, std::span<const std::string_view> tokens) {
  // The span's own words are skipped, so a schema word inside the span never sets this fact; only
  // a word elsewhere in the text does.
  const std::vector<std::string_view> own = article_free_tokens(hit.matched_text);
  const IdentifierWords table(hit.table), field(hit.field);
  return std::ranges::any_of(tokens, [&](std::string_view token) {
    if (std::ranges::find(own, token) != own.end()) return false;
    const auto same = [&](std::string_view word) { return same_in_either_number(token, word); };
    return table.any(same) || field.any(same);
  });
}

// The thresholds allow for floating-point error: 0.9995 lands in band 0, a cap of 0.75 reached by
// arithmetic in band 1, and 0.7 in band 2.
std::uint8_t row_band(double confidence) {
  if (confidence >= 0.999) return 0;
  return confidence >= 0.75 - 1e-9 ? 1 : 2;
}

// Characters that are not letters are skipped, so a text with no letters reads as NoCapital, and
// 'IBM 3' reads as NoSmallLetter.
SpanTextCase text_case(std::string_view text) {
  bool capital = false, small = false;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = core::next_scalar(text, i);
    if (!core::is_alphabetic(c)) continue;
    (core::is_uppercase(c) ? capital : small) = true;
  }
  if (!capital) return SpanTextCase::NoCapital;
  return small ? SpanTextCase::Mixed : SpanTextCase::NoSmallLetter;
}

// The field of that name, for packing; a name no field has does not compile.
consteval SpanFactField fact(std::string_view name) {
  for (const SpanFactField& field : SPAN_FACT_FIELDS)
    if (field.name == name) return field;
  throw "no fact of that name";
}

// The value is masked to the field's width before it is shifted, so it cannot spill into the next
// fact's bits: a value of 5 in a 2-bit field packs as 1.
constexpr std::uint32_t packed(SpanFactField field, std::uint32_t value) {
  return (value & ((1u << field.width) - 1u)) << field.shift;
}

}  // namespace

// Words are stored as words - 1, so the range 1 to 3 fits in 2 bits as 0 to 2; each fact is ORed
// in at its own bits.
std::uint32_t span_fact_key(const SpanHitFacts& facts) {
  return packed(fact("evidence"), static_cast<std::uint32_t>(facts.evidence)) |
         packed(fact("guess"), facts.guess) | packed(fact("doubted"), facts.doubted) |
         packed(fact("written_as_stored"), facts.written_as_stored) |
         packed(fact("ordinary_words"), facts.ordinary_words) |
         packed(fact("words_as_written"), facts.words_as_written) |
         packed(fact("plural_of_ordinary"), facts.plural_of_ordinary) |
         packed(fact("role"), static_cast<std::uint32_t>(facts.role)) |
         packed(fact("schema_word_written"), facts.schema_word_written) |
         packed(fact("rivals"), facts.rivals) | packed(fact("alias"), facts.alias) |
         packed(fact("below_zero"), facts.below_zero) |
         packed(fact("words"), static_cast<std::uint32_t>(facts.words - 1)) |
         packed(fact("row_band"), facts.row_band) |
         packed(fact("leads_over_its_words"), facts.leads_over_its_words) |
         packed(fact("text_case"), static_cast<std::uint32_t>(facts.text_case)) |
         packed(fact("ranked_place"), facts.ranked_place) |
         packed(fact("inside_an_earlier_span"), facts.inside_an_earlier_span) |
         packed(fact("holds_a_shorter_span"), facts.holds_a_shorter_span);
}

std::vector<SpanHitFacts> span_hit_facts(std::span<const CatalogCandidate> hits,
                                         std::size_t guesses_from, std::string_view text,
                                         std::span<const std::string_view> tokens,
                                         std::uint32_t read) {
  // A fact is read when any of its bits is set in `read`; EVERY_SPAN_FACT reads all of them.
  const auto reads = [&](std::string_view name) { return (read & span_fact_mask(name)) != 0; };
  // For each matched text, the distinct (table, field, folded value) triples over it, gathered
  // from all hits, so a hit's rivals include hits ranked after it.
  std::map<std::string_view, std::set<std::tuple<std::string_view, std::string_view, std::string>>>
      over_words;
  if (reads("rivals"))
    for (const CatalogCandidate& hit : hits)
      over_words[hit.matched_text].emplace(hit.table, hit.field, core::fold(hit.value()));
  // The case is read once for the whole text and given to every hit; when it is not read, every
  // hit keeps Mixed.
  const SpanTextCase written_case = reads("text_case") ? text_case(text) : SpanTextCase::Mixed;
  // Per span, the folded value of the first hit over it: the same value in another column leads
  // with it, so equal hits keep one confidence.
  std::map<std::string_view, std::string> first_over_words;
  // The words of each hit's span, where a fact compares the spans.
  std::vector<std::vector<std::string_view>> spans;
  // Split once, in hit order, so spans[i] belongs to hits[i]; the list is left empty when neither
  // span fact is read.
  if (reads("inside_an_earlier_span") || reads("holds_a_shorter_span"))
    for (const CatalogCandidate& hit : hits)
      spans.push_back(core::split_white_space(hit.matched_text));
  // The readings, a value over some words, in the order the ranking first puts them.
  std::vector<std::pair<std::string_view, std::string>> readings;
  std::vector<SpanHitFacts> out;
  out.reserve(hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const CatalogCandidate& hit = hits[i];
    SpanHitFacts facts;
    facts.guess = i >= guesses_from;
    facts.evidence = evidence_of(hit);
    if (reads("doubted")) facts.doubted = doubted(hit);
    if (reads("written_as_stored")) facts.written_as_stored = written_as_stored(text, hit.value());
    if (reads("ordinary_words")) facts.ordinary_words = all_ordinary(hit.matched_text);
    if (reads("words_as_written")) facts.words_as_written = words_as_written(hit);
    if (reads("plural_of_ordinary")) facts.plural_of_ordinary = plural_of_ordinary(hit);
    if (reads("role")) facts.role = role_of(hit.semantic_type);
    if (reads("schema_word_written")) facts.schema_word_written = schema_word_written(hit, tokens);
    // The hit's own triple is taken away and the rest capped at 2: four distinct triples over
    // 'acme' give 3, packed as 2.
    if (reads("rivals"))
      facts.rivals = static_cast<std::uint8_t>(
          std::min<std::size_t>(over_words[hit.matched_text].size() - 1, 2));
    facts.alias = hit.matched_by_alias();
    facts.below_zero = hit.scored.raw_score < 0.0;
    // A span of articles alone counts as 1 word, and a span of five words counts as 3.
    if (reads("words"))
      facts.words = static_cast<std::uint8_t>(
          std::clamp<std::size_t>(article_free_tokens(hit.matched_text).size(), 1, 3));
    facts.row_band = row_band(hit.scored.confidence);
    // The first hit over some words records its folded value; a later hit over the same words
    // leads only when its folded value is the same, that is, the same value in another column.
    if (reads("leads_over_its_words")) {
      std::string folded = core::fold(hit.value());
      const auto [first, inserted] = first_over_words.try_emplace(hit.matched_text, folded);
      facts.leads_over_its_words = inserted || first->second == folded;
    }
    facts.text_case = written_case;
    // Readings are kept in first-seen order, and a repeated reading takes the place of its first
    // occurrence: readings A, B, A in another column, C get places 0, 1, 0, 2.
    if (reads("ranked_place")) {
      std::pair<std::string_view, std::string> reading(hit.matched_text, core::fold(hit.value()));
      auto at = std::ranges::find(readings, reading);
      if (at == readings.end()) at = readings.insert(at, std::move(reading));
      facts.ranked_place = static_cast<std::uint8_t>(
          std::min<std::ptrdiff_t>(std::distance(readings.begin(), at), 2));
    }
    // Only hits ranked before this one are checked, as holds_span judges them.
    if (reads("inside_an_earlier_span"))
      facts.inside_an_earlier_span =
          std::any_of(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(i),
                      [&](const std::vector<std::string_view>& earlier) {
                        return holds_span(earlier, spans[i]);
                      });
    // Every hit is checked, ranked before or after this one.
    if (reads("holds_a_shorter_span"))
      facts.holds_a_shorter_span = std::ranges::any_of(
          spans,
          [&](const std::vector<std::string_view>& other) { return holds_span(spans[i], other); });
    out.push_back(facts);
  }
  return out;
}

}  // namespace korrimel::catalog
