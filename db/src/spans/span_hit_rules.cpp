#include "spans/span_hit_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "aliases/alias_kinds.h"
#include "aliases/mining/person_name_field.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/identifier_words.h"
#include "resolve/agreement.h"
#include "resolve/context_text.h"
#include "spans/number_label_words.h"
#include "spans/span_doubts.h"
#include "spans/span_groups.h"
#include "spans/written_words.h"
#include "text/english_compounds.h"
#include "text/english_words.h"
#include "text/numerals.h"
#include "text/plural_readings.h"

namespace korrimel::catalog {
namespace {

// Removes the candidates flagged, keeping the order of the others.
void erase_flagged(std::vector<CatalogCandidate>& list, const std::vector<bool>& flagged) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!flagged[i]) {
      if (next != i) list[next] = std::move(list[i]);
      ++next;
    }
  list.resize(next);
}

// The marks a word ends in that folding drops ('+' of 'B+', '#' of 'C#'), after the punctuation
// that closes a sentence or a clause.
std::string_view trailing_marks(std::string_view word) {
  while (!word.empty() &&
         std::string_view(".,;:!?\"')]").find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  std::size_t start = word.size();
  while (start > 0) {
    const char c = word[start - 1];
    if (core::is_ascii_alnum(c) || static_cast<unsigned char>(c) >= 0x80 || c == ' ') break;
    --start;
  }
  return word.substr(start);
}

// An ordinary English word in either number.
bool is_ordinary_word(std::string_view word) {
  return any_plural_reading(word, [](std::string_view w) { return is_english_word(w); });
}

// Written in small letters with a capital after the first letter ('YouTube', 'eBay').
bool capital_inside(std::string_view value) {
  const bool small = std::ranges::any_of(value, [](char c) { return c >= 'a' && c <= 'z'; });
  return small && value.size() > 1 &&
         std::ranges::any_of(value.substr(1), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Two ordinary English words run together, in either number.
bool is_ordinary_compound(std::string_view word) {
  return any_plural_reading(word, [](std::string_view w) { return joins_two_english_words(w); });
}

// Two or more words, each a word of the value as written and in the value's order, not all of
// them ordinary English words.
bool distinctive_words_in_order(const std::vector<std::string_view>& words,
                                const std::vector<std::string_view>& value_words) {
  if (words.size() < 2) return false;
  auto from = value_words.begin();
  for (const std::string_view w : words) {
    from = std::find(from, value_words.end(), w);
    if (from == value_words.end()) return false;
    ++from;
  }
  return !std::ranges::all_of(words, is_ordinary_word);
}

// The values the text's hits name over the same words are one, or a few of one field.
inline constexpr std::size_t FEW_VALUES_OF_ONE_FIELD = 3;

// The span's words stand as a run in the value's words, opening with the value's first word where
// the span opens with a silent word, and closing with its last where the span closes with one.
bool edge_run_of(std::span<const std::string_view> words, const std::vector<bool>& silent,
                 std::string_view named) {
  const std::vector<std::string_view> value_words = core::split_white_space(named);
  if (words.size() > value_words.size()) return false;
  for (std::size_t at = 0; at + words.size() <= value_words.size(); ++at) {
    if (silent.front() && at != 0) break;
    if (silent.back() && at + words.size() != value_words.size()) continue;
    if (std::ranges::equal(words, std::span(value_words).subspan(at, words.size()))) return true;
  }
  return false;
}

// Of the ascending places of a run of `length` words, those from which it covers the `n` words at
// `at`: found by search, since a text can hold a run at thousands of places.
std::span<const std::size_t> places_covering(std::span<const std::size_t> places,
                                             std::size_t length, std::size_t at, std::size_t n) {
  const std::size_t first = at + n >= length ? at + n - length : 0;
  const auto begin = std::ranges::lower_bound(places, first);
  const auto end = std::ranges::upper_bound(begin, places.end(), at);
  return {begin, end};
}

// A schema word or a generic schema noun, either also with a plural ending cut.
bool is_schema_word(std::string_view word, const SpanSchemaWords& schema) {
  return is_generic_edge_token(word) || schema.holds(word);
}

}  // namespace

void drop_touching_hits(std::vector<CatalogCandidate>& hits,
                        std::span<const std::string_view> words, const std::vector<bool>& silent,
                        const SpanSchemaWords& schema) {
  const bool silent_edge = words.size() >= 2 && (silent.front() || silent.back());
  const bool all_schema = std::ranges::all_of(
      words, [&](std::string_view word) { return is_schema_word(word, schema); });
  std::erase_if(hits, [&](const CatalogCandidate& hit) {
    if (names_exactly(hit)) return false;
    if (all_schema) return true;
    const std::string named = matched_name(hit);
    const std::vector<std::string_view> named_words = article_free_tokens(named);
    // A silent edge the value writes as its own word is the value's where the hit matches word
    // for word ('off for the winter' for 'Off for Winter'), or where the span is a run of the
    // value's words that a silent edge opens or closes as the value does ('out n about' of
    // 'Out-N-About Tours', not 'on relay' of 'queue stuck on relay').
    if (silent_edge) {
      const auto own = [&](std::size_t i) {
        return !silent[i] || std::ranges::find(named_words, words[i]) != named_words.end();
      };
      return !(own(0) && own(words.size() - 1) &&
               (matches_word_for_word(hit) || edge_run_of(words, silent, named)));
    }
    bool anchored = false, beyond_schema = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (silent[i] && named == words[i]) return true;
      const bool meets = std::ranges::any_of(
          named_words, [&](std::string_view w) { return tokens_near_match(words[i], w); });
      anchored = anchored || meets;
      beyond_schema = beyond_schema || (meets && !is_schema_word(words[i], schema));
    }
    return anchored && !beyond_schema;
  });
}

namespace {

// What the rules over named words read of one hit; the views point into its matched text and
// `name`.
struct NamedWordsRead {
  std::string name;                          // matched_name: the alias matched, or else the value
  std::vector<std::string_view> words;       // of the matched text
  std::vector<std::string_view> name_words;  // the name's words without articles
  std::vector<std::size_t> places;
  bool exact = false, names_word_for_word = false;
};

// The hits and guesses read once for both rules over named words, and the words the
// word-for-word hits name as written, and those they name only as typos. The views point into the
// matched texts and the reads: nothing may move while they are in use.
struct NamedWordsReading {
  std::vector<NamedWordsRead> hits, guesses;
  std::unordered_set<std::string_view> named_as_written, named_as_typos;
};

NamedWordsReading read_named_words(const std::vector<CatalogCandidate>& hits,
                                   const std::vector<CatalogCandidate>& guesses,
                                   std::span<const std::string_view> tokens) {
  const auto read = [&](const CatalogCandidate& c, bool may_name) {
    NamedWordsRead r;
    r.name = matched_name(c);
    r.words = core::split_white_space(c.matched_text);
    r.places = places_of(tokens, r.words);
    r.exact = may_name && names_exactly(c);
    r.names_word_for_word = r.exact || (may_name && matches_word_for_word(c));
    return r;
  };
  NamedWordsReading reading;
  // Reserved first: the views of each read point into its own string.
  reading.hits.reserve(hits.size());
  reading.guesses.reserve(guesses.size());
  for (const CatalogCandidate& c : hits) reading.hits.push_back(read(c, true));
  for (const CatalogCandidate& c : guesses) reading.guesses.push_back(read(c, false));
  for (std::vector<NamedWordsRead>* reads : {&reading.hits, &reading.guesses})
    for (NamedWordsRead& r : *reads) r.name_words = article_free_tokens(r.name);
  for (const NamedWordsRead& r : reading.hits)
    if (r.names_word_for_word)
      for (const std::string_view w : r.words)
        (r.exact || std::ranges::find(r.name_words, w) != r.name_words.end()
             ? reading.named_as_written
             : reading.named_as_typos)
            .insert(w);
  return reading;
}

// The longer hit reads through a changed letter a word that another hit names as written: the
// longer name is the one mistyped, and leaves the exact hits inside it ('nancy dravik' for 'Nancy
// Dravic' beside the first name 'Nancy' and the last name 'Dravik').
bool misreads_named_word(const NamedWordsRead& longer, const NamedWordsReading& reading) {
  return !longer.exact && std::ranges::any_of(longer.words, [&](std::string_view w) {
    return reading.named_as_written.contains(w) &&
           std::ranges::find(longer.name_words, w) == longer.name_words.end();
  });
}

// The first rule: each word-for-word hit that stands inside a longer word-for-word hit at every
// place it stands, but for an exact hit inside a longer one that misreads a named word. It reads
// only word-for-word hits, so it decides alike before or after the second rule.
std::vector<bool> names_inside_longer_names(const NamedWordsReading& reading) {
  const std::vector<NamedWordsRead>& reads = reading.hits;
  const auto inside_longer = [&](const NamedWordsRead& r) {
    if (r.places.empty()) return false;
    std::vector<const NamedWordsRead*> longers;
    for (const NamedWordsRead& longer : reads)
      if (longer.names_word_for_word && longer.words.size() > r.words.size() &&
          !(r.exact && misreads_named_word(longer, reading)))
        longers.push_back(&longer);
    return std::ranges::all_of(r.places, [&](std::size_t at) {
      return std::ranges::any_of(longers, [&](const NamedWordsRead* longer) {
        return !places_covering(longer->places, longer->words.size(), at, r.words.size()).empty();
      });
    });
  };
  std::vector<bool> inside(reads.size(), false);
  for (std::size_t i = 0; i < reads.size(); ++i)
    inside[i] = reads[i].names_word_for_word && inside_longer(reads[i]);
  return inside;
}

// The hits that join distinctive words of their value in its order ('dunmore municipal' for
// 'Dunmore Municipal Court' beside the city 'Dunmore' and the level 'Municipal'), which name them
// better than the hits that name them apart: where no word-for-word hit names them together, and
// the hits joining the same words name one value, or a few of one field.
std::vector<bool> joining_hits(const std::vector<CatalogCandidate>& hits,
                               const std::vector<NamedWordsRead>& reads) {
  std::vector<bool> joins(hits.size(), false);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const std::vector<std::string_view> words = article_free_tokens(hits[i].matched_text);
    joins[i] =
        !reads[i].names_word_for_word && distinctive_words_in_order(words, reads[i].name_words) &&
        std::ranges::none_of(reads, [&](const NamedWordsRead& other) {
          return other.names_word_for_word && std::ranges::all_of(words, [&](std::string_view w) {
                   return std::ranges::find(other.words, w) != other.words.end();
                 });
        });
  }
  const auto joins_few_values = [&](std::size_t i) {
    std::set<std::string_view> joined;
    std::set<std::pair<std::string_view, std::string_view>> fields;
    for (std::size_t j = 0; j < hits.size(); ++j)
      if (joins[j] && hits[j].matched_text == hits[i].matched_text) {
        joined.insert(reads[j].name);
        fields.emplace(hits[j].table, hits[j].field);
      }
    return joined.size() == 1 || (joined.size() <= FEW_VALUES_OF_ONE_FIELD && fields.size() == 1);
  };
  std::vector<bool> joined(hits.size(), false);
  for (std::size_t i = 0; i < hits.size(); ++i) joined[i] = joins[i] && joins_few_values(i);
  return joined;
}

// The second rule: each hit or guess, not word for word, whose words are all words of
// word-for-word hits but for words that neither meet its value nor name anything, unless it joins
// words (`joined`). It reads only word-for-word hits besides the one it decides, so it decides
// alike before or after the first rule.
std::vector<bool> hits_on_words_named_elsewhere(const std::vector<NamedWordsRead>& reads,
                                                const std::vector<bool>& joined,
                                                const NamedWordsReading& reading,
                                                const std::vector<bool>& silent,
                                                const SpanSchemaWords& schema) {
  // A word that names nothing here: a function word where it stands, or a schema word.
  const auto names_nothing = [&](const NamedWordsRead& r, std::size_t k) {
    if (is_schema_word(r.words[k], schema)) return true;
    return !r.places.empty() && std::ranges::all_of(r.places, [&](std::size_t at) {
      return at + k < silent.size() && silent[at + k];
    });
  };
  const auto shadowed = [&](const NamedWordsRead& r) {
    // Words all named exactly leave the hit nothing of its own, whether they meet its value or
    // not ('holland' for 'Netherlands Antilles' beside 'NL' through 'Holland').
    bool meets_any = false, all_named = true;
    for (std::size_t k = 0; k < r.words.size(); ++k) {
      const std::string_view w = r.words[k];
      const bool meets = std::ranges::any_of(r.name_words, [&](std::string_view v) {
        return w == v || (w.size() >= 3 && v.size() >= 3 && tokens_near_match(w, v));
      });
      meets_any = meets_any || meets;
      all_named = all_named && reading.named_as_written.contains(w);
      // A word the hit's value holds as written is better read as that value than as a typo of
      // another ('ethiopian' for 'Ethiopian Airlines' rather than 'Ethiopia').
      if (reading.named_as_written.contains(w) ||
          (reading.named_as_typos.contains(w) &&
           std::ranges::find(r.name_words, w) == r.name_words.end()))
        continue;
      if (meets || !names_nothing(r, k)) return false;
    }
    return meets_any || all_named;
  };
  std::vector<bool> drop(reads.size(), false);
  for (std::size_t i = 0; i < reads.size(); ++i)
    drop[i] = !reads[i].names_word_for_word && shadowed(reads[i]) && !joined[i];
  return drop;
}

// A hit of one word for an ordinary name part (doubt_lone_ordinary_name_parts), given the folded
// value.
bool names_ordinary_name_part(const CatalogCandidate& hit, std::string_view value) {
  if (hit.matched_text.find(' ') != std::string::npos) return false;
  return value.find(' ') == std::string_view::npos && is_ordinary_word(value) &&
         names_personal_name_part(hit.field);
}

}  // namespace

void drop_hits_on_named_words(std::vector<CatalogCandidate>& hits,
                              std::vector<CatalogCandidate>& guesses,
                              std::span<const std::string_view> tokens,
                              const std::vector<bool>& silent, const SpanSchemaWords& schema) {
  const NamedWordsReading reading = read_named_words(hits, guesses, tokens);
  if (reading.named_as_written.empty() && reading.named_as_typos.empty()) return;
  // The reading views the matched texts: both rules decide before anything moves.
  std::vector<bool> drop_hits = hits_on_words_named_elsewhere(
      reading.hits, joining_hits(hits, reading.hits), reading, silent, schema);
  const std::vector<bool> inside = names_inside_longer_names(reading);
  for (std::size_t i = 0; i < hits.size(); ++i) drop_hits[i] = drop_hits[i] || inside[i];
  const std::vector<bool> drop_guesses = hits_on_words_named_elsewhere(
      reading.guesses, std::vector<bool>(guesses.size(), false), reading, silent, schema);
  erase_flagged(hits, drop_hits);
  erase_flagged(guesses, drop_guesses);
}

namespace {

// Whether a hit of one word stands, at some place, beside a word that a hit of a one-word part of
// a personal name names word for word.
class NamePartNeighbours {
 public:
  NamePartNeighbours(const std::vector<CatalogCandidate>& hits,
                     std::span<const HitReading> readings, std::span<const std::string_view> tokens)
      : tokens_(tokens), part_(tokens.size(), false) {
    for (std::size_t i = 0; i < hits.size(); ++i)
      if (hits[i].matched_text.find(' ') == std::string::npos &&
          names_personal_name_part(hits[i].field) && readings[i].word_for_word)
        for (std::size_t at = 0; at < tokens.size(); ++at)
          part_[at] = part_[at] || tokens[at] == hits[i].matched_text;
  }

  bool beside_a_part(const CatalogCandidate& hit) const {
    for (std::size_t at = 0; at < tokens_.size(); ++at)
      if (tokens_[at] == hit.matched_text &&
          ((at > 0 && part_[at - 1]) || (at + 1 < tokens_.size() && part_[at + 1])))
        return true;
    return false;
  }

 private:
  std::span<const std::string_view> tokens_;
  std::vector<bool> part_;
};

}  // namespace

void doubt_lone_ordinary_name_parts(std::vector<CatalogCandidate>& hits,
                                    std::span<const HitReading> readings,
                                    std::span<const std::string_view> tokens) {
  const NamePartNeighbours neighbours(hits, readings, tokens);
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (names_ordinary_name_part(hits[i], readings[i].value) && !neighbours.beside_a_part(hits[i]))
      lower_for_doubt(hits[i], SpanDoubt::OrdinaryNamePart);
}

void doubt_lone_mistyped_name_parts(std::vector<CatalogCandidate>& hits,
                                    std::span<const HitReading> readings,
                                    std::span<const std::string_view> tokens) {
  const NamePartNeighbours neighbours(hits, readings, tokens);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const HitReading& r = readings[i];
    if (hits[i].matched_text.find(' ') == std::string::npos &&
        names_personal_name_part(hits[i].field) && r.word_for_word && !r.exact && !r.plural &&
        !neighbours.beside_a_part(hits[i]))
      lower_for_doubt(hits[i], SpanDoubt::LoneMistypedNamePart);
  }
}

void doubt_plurals_of_ordinary_words(std::vector<CatalogCandidate>& hits,
                                     std::span<const HitReading> readings) {
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const HitReading& r = readings[i];
    if (r.plural && !r.exact && hits[i].matched_text.find(' ') == std::string::npos &&
        r.name.find(' ') == std::string::npos && is_english_word(r.name))
      lower_for_doubt(hits[i], SpanDoubt::PluralOfOrdinaryWord);
  }
}

void doubt_unlikely_aliases(std::vector<CatalogCandidate>& hits) {
  for (CatalogCandidate& hit : hits)
    if (hit.matched_by_alias() && hit.scored.raw_score < 0.0)
      lower_for_doubt(hit, SpanDoubt::UnlikelyAlias);
}

void doubt_shared_code_parts(std::vector<CatalogCandidate>& hits,
                             std::vector<CatalogCandidate>& more_hits) {
  const auto code_part = [](const CatalogCandidate& hit) {
    return hit.semantic_type == SemanticType::Code && evidence_of(hit) == SpanEvidence::Partial;
  };
  using Key = std::tuple<std::string_view, std::string_view, std::string_view>;
  std::map<Key, std::set<std::string_view>> values_of;
  for (const std::vector<CatalogCandidate>* list : {&hits, &more_hits})
    for (const CatalogCandidate& hit : *list)
      if (code_part(hit))
        values_of[Key(hit.table, hit.field, hit.matched_text)].insert(hit.value());
  for (std::vector<CatalogCandidate>* list : {&hits, &more_hits})
    for (CatalogCandidate& hit : *list)
      if (code_part(hit) && values_of[Key(hit.table, hit.field, hit.matched_text)].size() > 1)
        lower_for_doubt(hit, SpanDoubt::SharedCodePart);
}

void doubt_typos_of_named_words(std::vector<CatalogCandidate>& hits,
                                std::span<const HitReading> readings) {
  const auto code = [](const CatalogCandidate& hit) {
    return hit.semantic_type == SemanticType::Code;
  };
  std::unordered_set<std::string_view> named;
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (readings[i].exact && !code(hits[i])) named.insert(hits[i].matched_text);
  // The hits that write two or more words as their value writes them: a longer name the text
  // writes, in part at least ('stelsundra chronicles' of the film 'Stelsundra Chronicles 1').
  std::vector<std::size_t> longer_names;
  for (std::size_t j = 0; j < hits.size(); ++j)
    if (!code(hits[j]) && std::ranges::count_if(readings[j].words, [&](std::string_view w) {
                            return std::ranges::find(readings[j].value_words, w) !=
                                   readings[j].value_words.end();
                          }) >= 2)
      longer_names.push_back(j);
  // Such a name writes `word` as its value does at `at`.
  const auto written_in_a_name = [&](std::size_t at, std::string_view word) {
    return std::ranges::any_of(longer_names, [&](std::size_t j) {
      const HitReading& longer = readings[j];
      return std::ranges::find(longer.value_words, word) != longer.value_words.end() &&
             std::ranges::any_of(places_covering(longer.places, longer.words.size(), at, 1),
                                 [&](std::size_t from) { return longer.words[at - from] == word; });
    });
  };
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const HitReading& r = readings[i];
    if (r.exact || r.plural || !r.word_for_word) continue;
    const std::vector<std::string_view> name_words = article_free_tokens(r.name);
    const auto changed = [&](std::string_view w) {
      return std::ranges::find(name_words, w) == name_words.end();
    };
    // A code shorter than the words it reads leaves letters out of them ('brnz' for 'branz'): no
    // typo. Only one as long that reads a word through changed letters reads as a name does.
    if (code(hits[i]) &&
        (r.name.size() < hits[i].matched_text.size() || std::ranges::none_of(r.words, changed)))
      continue;
    const auto changed_and_named = [&](std::string_view w) {
      return changed(w) && named.contains(w);
    };
    // At every place it stands, a longer name writes a word it reads through changed letters.
    const bool under_a_name = !longer_names.empty() && !r.places.empty() &&
                              std::ranges::all_of(r.places, [&](std::size_t at) {
                                for (std::size_t k = 0; k < r.words.size(); ++k)
                                  if (changed(r.words[k]) && written_in_a_name(at + k, r.words[k]))
                                    return true;
                                return false;
                              });
    if (named.contains(hits[i].matched_text) || std::ranges::any_of(r.words, changed_and_named) ||
        under_a_name)
      lower_for_doubt(hits[i], SpanDoubt::TypoOfNamedWords);
  }
}

void doubt_shared_aliases(std::vector<CatalogCandidate>& hits,
                          std::span<const HitReading> readings) {
  const auto derived = [](const CatalogCandidate& hit) {
    return hit.scored.matched_alias &&
           std::ranges::none_of(hit.alias_evidence, [](const FieldAlias& alias) {
             return alias.source_field == alias_kind::CALLER_ENTRY;
           });
  };
  // The name read of a hit matched through an alias is the folded alias.
  using Key = std::tuple<std::string_view, std::string_view, std::string_view, std::string_view>;
  const auto key = [&](std::size_t i) {
    return Key(hits[i].table, hits[i].field, hits[i].matched_text, readings[i].name);
  };
  std::map<Key, std::set<std::string_view>> values_of;
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (derived(hits[i])) values_of[key(i)].insert(hits[i].value());
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (derived(hits[i]) && values_of[key(i)].size() > 1)
      lower_for_doubt(hits[i], SpanDoubt::SharedAlias);
}

void doubt_pieces_of_longer_names(std::vector<CatalogCandidate>& hits,
                                  std::span<const HitReading> readings,
                                  const SpanSchemaWords& schema) {
  const auto holds = [](const std::vector<std::string_view>& words, std::string_view word) {
    return std::ranges::any_of(words,
                               [&](std::string_view w) { return same_word_typos_aside(w, word); });
  };
  // The longer hit, over `from`, names a longer name with the piece's words at `at`.
  const auto holds_piece = [&](const HitReading& piece, std::size_t at, const HitReading& longer,
                               std::size_t from) {
    const std::size_t n = piece.words.size();
    if (longer.words.size() <= n || at < from || at + n > from + longer.words.size() ||
        longer.value_words.size() <= piece.value_words.size())
      return false;
    if (!std::ranges::all_of(piece.words,
                             [&](std::string_view w) { return holds(longer.value_words, w); }))
      return false;
    // A value named exactly is no piece of a longer name that would misspell it ('dravik' beside
    // 'nancy' for 'Nancy Dravic').
    if (piece.exact && !std::ranges::all_of(piece.words, [&](std::string_view w) {
          return std::ranges::find(longer.value_words, w) != longer.value_words.end();
        }))
      return false;
    for (std::size_t k = 0; k < longer.words.size(); ++k) {
      const bool own = from + k < at || from + k >= at + n;
      if (own && !is_schema_word(longer.words[k], schema) &&
          std::ranges::any_of(longer.value_words, [&](std::string_view w) {
            return w == longer.words[k] || same_number_written_otherwise(w, longer.words[k]);
          }))
        return true;
    }
    return false;
  };
  std::vector<bool> doubted(hits.size(), false);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const HitReading& piece = readings[i];
    doubted[i] = !piece.places.empty() && std::ranges::all_of(piece.places, [&](std::size_t at) {
      return std::ranges::any_of(readings, [&](const HitReading& longer) {
        return std::ranges::any_of(
            places_covering(longer.places, longer.words.size(), at, piece.words.size()),
            [&](std::size_t from) { return holds_piece(piece, at, longer, from); });
      });
    });
  }
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (doubted[i]) lower_for_doubt(hits[i], SpanDoubt::PieceOfLongerName);
}

void doubt_caseless_ordinary_words(std::vector<CatalogCandidate>& hits,
                                   std::span<const HitReading> readings,
                                   std::span<const std::string_view> tokens,
                                   const std::vector<bool>& caseless) {
  // Names of people, places and firms are run together from words as often as a category's, and
  // a value stored with a capital inside is a brand's name ('YouTube', 'PayPal').
  const auto ordinary = [](const CatalogCandidate& hit, std::string_view word) {
    return is_ordinary_word(word) || (hit.semantic_type == SemanticType::Category &&
                                      !capital_inside(hit.value()) && is_ordinary_compound(word));
  };
  for (std::size_t i = 0; i < hits.size(); ++i) {
    CatalogCandidate& hit = hits[i];
    const std::string_view word = hit.matched_text;
    if (word.find(' ') != std::string_view::npos || !ordinary(hit, word)) continue;
    const SpanEvidence evidence = evidence_of(hit);
    if (evidence != SpanEvidence::AsItself && evidence != SpanEvidence::Plural) continue;
    if (readings[i].value.find(' ') != std::string::npos) continue;
    bool placed = false, says_nothing = true;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
      if (tokens[at] != word) continue;
      placed = true;
      says_nothing = says_nothing && caseless[at];
    }
    if (placed && says_nothing) lower_for_doubt(hit, SpanDoubt::CaselessOrdinaryWord);
  }
}

void doubt_ordinary_word_initialisms(std::vector<CatalogCandidate>& hits,
                                     std::span<const HitReading> readings,
                                     const std::vector<bool>& capitals) {
  if (capitals.size() < 2) return;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    CatalogCandidate& hit = hits[i];
    const HitReading& reading = readings[i];
    if (!hit.matched_by_alias() || reading.words.size() != 1 || reading.name != reading.words[0] ||
        !is_english_word(reading.name))
      continue;
    const auto kind = [&](std::string_view k) {
      return std::ranges::any_of(hit.alias_evidence,
                                 [&](const FieldAlias& alias) { return alias.source_field == k; });
    };
    if (!kind(alias_kind::INITIALISM) || kind(alias_kind::CALLER_ENTRY)) continue;
    if (std::ranges::none_of(reading.places, [&](std::size_t at) { return capitals[at]; }))
      lower_for_doubt(hit, SpanDoubt::OrdinaryWordInitialism);
  }
}

namespace {

bool is_short_number(std::string_view word) {
  return !word.empty() && word.size() <= SHORT_NUMBER_DIGITS &&
         std::ranges::all_of(word, core::is_ascii_digit);
}

// The hit reads its number as a value of a column of numbers, or through a number another column
// of its row lent it; a name that is a number ('1977' of album titles) is a name.
bool reads_a_number_column(const CatalogCandidate& hit) {
  const bool lent = hit.matched_by_alias() &&
                    std::ranges::none_of(hit.alias_evidence, [](const FieldAlias& alias) {
                      return alias.source_field == alias_kind::CALLER_ENTRY;
                    });
  return lent || hit.stats.numeric_like_ratio >= NUMBER_COLUMN_SHARE;
}

// The word is a word of the hit's table or field, or of the column that lent it the number, in
// either number, and says more than that a number follows.
bool names_hit_schema(std::string_view word, const CatalogCandidate& hit) {
  if (NUMBER_LABEL_WORD_SET.contains(word)) return false;
  const auto same = [&](std::string_view schema_word) {
    return same_in_either_number(word, schema_word);
  };
  return IdentifierWords(hit.table).any(same) || IdentifierWords(hit.field).any(same) ||
         std::ranges::any_of(hit.alias_evidence, [&](const FieldAlias& alias) {
           return IdentifierWords(alias.source_field).any(same);
         });
}

}  // namespace

void doubt_bare_numbers(std::vector<CatalogCandidate>& hits, std::span<const HitReading> readings,
                        std::span<const std::string_view> tokens) {
  if (tokens.size() < 2) return;
  // Per token, the tables whose values some hit names word for word ending at it.
  std::vector<std::set<std::string_view>> named_tables(tokens.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const HitReading& reading = readings[i];
    if (!reading.word_for_word || reading.words.empty()) continue;
    for (const std::size_t at : reading.places)
      named_tables[at + reading.words.size() - 1].insert(hits[i].table);
  }
  for (std::size_t i = 0; i < hits.size(); ++i) {
    CatalogCandidate& hit = hits[i];
    const HitReading& reading = readings[i];
    if (reading.words.size() != 1 || !is_short_number(reading.words[0]) ||
        !reads_a_number_column(hit))
      continue;
    // The word before says what the number numbers; a label ('number', 'id') passes that to the
    // word before it: "plant id 6014".
    const auto says = [&](std::size_t at) {
      return names_hit_schema(tokens[at], hit) || named_tables[at].contains(hit.table);
    };
    const bool vouched = std::ranges::any_of(reading.places, [&](std::size_t at) {
      if (at == 0) return false;
      if (says(at - 1)) return true;
      return at >= 2 && NUMBER_LABEL_WORD_SET.contains(tokens[at - 1]) && says(at - 2);
    });
    if (!vouched && !reading.places.empty()) lower_for_doubt(hit, SpanDoubt::BareNumber);
  }
}

void drop_unwritten_marks(std::vector<CatalogCandidate>& hits,
                          std::span<const std::string_view> tokens, const WrittenWords& written) {
  if (!written) return;
  const std::vector<const WrittenWord*> word_of = word_of_each_token(*written, tokens.size());
  // For each one-word matched text, the marks its written words end in.
  const auto marks_written = [&](std::string_view matched) {
    std::vector<std::string_view> marks;
    const std::string_view run[] = {matched};
    for (const std::size_t at : places_of(tokens, run))
      if (word_of[at] && word_of[at]->token_count == 1)
        marks.push_back(trailing_marks(word_of[at]->text));
    return marks;
  };
  const auto by_value = [](const CatalogCandidate& c) {
    return core::fold(c.value()) == c.matched_text && c.matched_text.find(' ') == std::string::npos;
  };
  std::vector<bool> drop(hits.size(), false);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (!by_value(hits[i])) continue;
    const std::vector<std::string_view> marks = marks_written(hits[i].matched_text);
    const auto as_written = [&](const CatalogCandidate& c) {
      return std::ranges::find(marks, trailing_marks(c.value())) != marks.end();
    };
    if (marks.empty() || as_written(hits[i])) continue;
    drop[i] = std::ranges::any_of(hits, [&](const CatalogCandidate& other) {
      return by_value(other) && other.matched_text == hits[i].matched_text && as_written(other);
    });
  }
  erase_flagged(hits, drop);
}

}  // namespace korrimel::catalog
