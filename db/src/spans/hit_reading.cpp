/*
 * Reads how each span hit's matched words meet the folded name it was matched through: exactly,
 * with the last word made singular, word for word with typos forgiven, or with the words in the
 * name's order. Most tests come in two forms: one folds the hit's value and alias itself, the
 * other takes a FoldedNames already built, so read_hits folds each hit once and runs every test
 * over the same strings. The word-for-word tests step through both word sequences together, skip
 * articles, and fail at the first pair that is not the same word typos aside. The rest are small
 * helpers over words and places that the span rules share.
 */
#include "spans/hit_reading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/context_text.h"
#include "spans/span_groups.h"
#include "text/english_words.h"
#include "text/plural_readings.h"
#include "text/singular_form.h"

namespace korrimel::catalog {
namespace {

// The alias the hit was matched through opens with one letter that opens a longer first word of
// the value: an initial ('a smith' of 'Ann Smith'), never an article.
bool opens_with_initial(std::string_view alias, const FoldedNames& folded) {
  // Only a matched alias can open with an initial; with none, `alias` is the value itself and the
  // test is off. A one-letter first word is a letter and a space at the front, as in "a smith".
  if (!folded.alias || alias.size() < 3 || alias[1] != ' ') return false;
  const std::string_view value = folded.value;
  // A value of one word has no longer first word to open, so npos gives false; with 'ann smith',
  // first_end is 3 and both open with 'a'.
  const std::size_t first_end = value.find(' ');
  return first_end != std::string_view::npos && first_end > 1 && value.front() == alias.front();
}

// Whether next_word passes over articles or returns them as words.
enum class Articles : std::uint8_t { Read, Skipped };

// The next word of the text, articles passed over where they are skipped.
std::optional<std::string_view> next_word(core::WhiteSpaceWords& words, Articles articles) {
  std::optional<std::string_view> word = words.next();
  while (word && articles == Articles::Skipped && is_article(*word)) word = words.next();
  return word;
}

}  // namespace

// A word made only of digits meets another word only when the two are equal, so '10245' is never a
// mistyped '10246' though one edit in five is within the threshold. An empty word counts as digits
// here, because all_of over nothing holds, so it too meets only itself.
bool same_word_typos_aside(std::string_view a, std::string_view b) {
  if (a == b) return true;
  const auto number = [](std::string_view w) {
    return std::ranges::all_of(w, core::is_ascii_digit);
  };
  return !number(a) && !number(b) && core::damerau_levenshtein_similarity(a, b) >= TYPO_SIMILARITY;
}

// The alias stays empty when the hit was matched through its value.
FoldedNames::FoldedNames(const CatalogCandidate& hit) : value(core::fold(hit.value())) {
  if (hit.scored.matched_alias) alias = core::fold(*hit.scored.matched_alias);
}

std::string matched_name(const CatalogCandidate& candidate) {
  return core::fold(candidate.scored.matched_alias ? *candidate.scored.matched_alias
                                                   : candidate.value());
}

bool names_exactly(const CatalogCandidate& candidate) {
  if (core::fold(candidate.value()) == candidate.matched_text) return true;
  return candidate.scored.matched_alias &&
         core::fold(*candidate.scored.matched_alias) == candidate.matched_text;
}

bool names_exactly(const CatalogCandidate& candidate, const FoldedNames& folded) {
  // An empty optional compares unequal to any text, so a hit without an alias is judged by its
  // value alone.
  return folded.value == candidate.matched_text || folded.alias == candidate.matched_text;
}

bool names_in_the_plural(const CatalogCandidate& candidate) {
  // This form folds the hit on each call; read_hits uses the other form to fold only once.
  return names_in_the_plural(candidate, FoldedNames(candidate));
}

bool names_in_the_plural(const CatalogCandidate& candidate, const FoldedNames& folded) {
  // Only the last word of a name is put in the plural ('noise complaints', 'tax cases').
  const std::string_view matched = candidate.matched_text;
  // The head keeps its trailing space so that it joins the singular directly: "noise complaints"
  // gives head "noise " and last "complaints". A text of one word gives an empty head and that
  // whole word as last.
  const std::size_t space = matched.rfind(' ');
  const std::string_view head = space == std::string_view::npos ? "" : matched.substr(0, space + 1);
  const std::string_view last = matched.substr(head.size());
  const auto named_by = [&](std::string_view singular) {
    const std::string named = std::string(head).append(singular);
    return folded.value == named || folded.alias == named;
  };
  const std::optional<std::string> singular = singular_form(last);
  if (singular && named_by(*singular)) return true;
  // A plural in "-es" may add only the "s" to a word that ends in "e" ('leases', 'cases').
  return last.ends_with("es") && named_by(last.substr(0, last.size() - 1));
}

bool matches_word_for_word(const CatalogCandidate& candidate) {
  return matches_word_for_word(candidate, FoldedNames(candidate));
}

bool matches_word_for_word(const CatalogCandidate& candidate, const FoldedNames& folded) {
  // The two texts are read word by word in step, without lists: the check runs for every hit.
  const std::string_view named = folded.name();
  // With an initial, the name's words are read even where they are articles, so its one-letter
  // first word must meet a word of the matched text rather than being passed over.
  const bool initial = opens_with_initial(named, folded);  // its one letter is a word too
  core::WhiteSpaceWords matched(candidate.matched_text), name(named);
  bool any = false;
  while (true) {
    const std::optional<std::string_view> word = next_word(matched, Articles::Skipped);
    const std::optional<std::string_view> other =
        next_word(name, initial ? Articles::Read : Articles::Skipped);
    // Both texts must run out together and at least one pair must have been compared, so a text of
    // nothing but articles writes no name.
    if (!word || !other) return any && !word && !other;
    if (!same_word_typos_aside(*word, *other)) return false;
    any = true;
  }
}

// The same walk as matches_word_for_word over words already split, with articles skipped on both
// sides and no exception for an initial.
bool writes_word_for_word(std::span<const std::string_view> words,
                          std::span<const std::string_view> named) {
  auto word = words.begin();
  auto name = named.begin();
  bool any = false;
  while (true) {
    word = std::find_if_not(word, words.end(), is_article);
    name = std::find_if_not(name, named.end(), is_article);
    if (word == words.end() || name == named.end())
      return any && word == words.end() && name == named.end();
    if (!same_word_typos_aside(*word++, *name++)) return false;
    any = true;
  }
}

bool keeps_word_order(const CatalogCandidate& candidate) {
  // Matched words that the name lacks are passed over. Each found word must stand after the last
  // one found: for '2049 kelrapra kelsun' against 'kelrapra kelsun 2049', '2049' is at place 2, so
  // next is 3, and 'kelrapra' at place 0 fails.
  const std::vector<std::string_view> matched = article_free_tokens(candidate.matched_text);
  const std::string named = matched_name(candidate);
  const std::vector<std::string_view> words = article_free_tokens(named);
  std::size_t next = 0;  // the value's words before it are taken
  for (const std::string_view w : matched) {
    const auto at = std::ranges::find(words, w);
    if (at == words.end()) continue;
    const auto place = static_cast<std::size_t>(at - words.begin());
    if (place < next) return false;
    next = place + 1;
  }
  return true;
}

bool names_word_for_word(const CatalogCandidate& candidate) {
  // Folds once for both tests.
  const FoldedNames folded(candidate);
  return names_exactly(candidate, folded) || matches_word_for_word(candidate, folded);
}

std::vector<HitReading> read_hits(const std::vector<CatalogCandidate>& hits,
                                  std::span<const std::string_view> tokens) {
  std::vector<HitReading> readings(hits.size());
  // Sized first: the views of each record point into its own string.
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const CatalogCandidate& hit = hits[i];
    HitReading& r = readings[i];
    FoldedNames folded(hit);
    r.exact = names_exactly(hit, folded);
    r.plural = names_in_the_plural(hit, folded);
    r.word_for_word = r.exact || matches_word_for_word(hit, folded);
    // The name is copied before the value is moved out, because folded.name() is a view of the
    // value when no alias was matched.
    r.name = folded.name();
    r.value = std::move(folded.value);
    // These views point into hit.matched_text, so the hits must outlive the readings.
    r.words = core::split_white_space(hit.matched_text);
    r.places = places_of(tokens, r.words);
    // These views point into this record's own value and name, which stay put because the vector
    // was sized before the loop.
    r.value_words = article_free_tokens(r.value);
    r.name_words = article_free_tokens(r.name);
  }
  return readings;
}

std::span<const std::size_t> places_covering(std::span<const std::size_t> places,
                                             std::size_t length, std::size_t at, std::size_t n) {
  // A run at place p covers the n words from `at` when p <= at and p + length >= at + n. For
  // length 3, at 5 and n 2, first is 4, so runs at 4 and 5 qualify and a run at 3 (covering words
  // 3 to 5) does not. The guard keeps the subtraction from wrapping below zero. When n > length,
  // first lies past `at` and the span is empty.
  const std::size_t first = at + n >= length ? at + n - length : 0;
  const auto begin = std::ranges::lower_bound(places, first);
  const auto end = std::ranges::upper_bound(begin, places.end(), at);
  return {begin, end};
}

bool is_ordinary_word(std::string_view word) {
  return any_plural_reading(word, [](std::string_view w) { return is_english_word(w); });
}

bool is_schema_word(std::string_view word, const SpanSchemaWords& schema) {
  return is_generic_edge_token(word) || schema.holds(word);
}

bool holds_span(std::span<const std::string_view> longer,
                std::span<const std::string_view> shorter) {
  // The longer span must hold strictly more words. Each word of the shorter one needs only to
  // appear somewhere in the longer, so a repeated word is matched by one copy.
  return longer.size() > shorter.size() && std::ranges::all_of(shorter, [&](std::string_view w) {
           return std::ranges::find(longer, w) != longer.end();
         });
}

}  // namespace korrimel::catalog
