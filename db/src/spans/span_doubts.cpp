#include "spans/span_doubts.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "aliases/alias_kinds.h"
#include "aliases/mining/person_name_field.h"
#include "aliases/vocabulary/country_vocabulary.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/eligibility_reasons.h"
#include "profile/identifier_words.h"
#include "profile/location_terms.h"
#include "resolve/agreement.h"
#include "resolve/context_text.h"
#include "spans/number_label_words.h"
#include "spans/ordinary_word_spans.h"
#include "spans/quantity_numbers.h"
#include "spans/span_evidence.h"
#include "text/agent_nouns.h"
#include "text/ascii_case.h"
#include "text/english_compounds.h"
#include "text/english_words.h"
#include "text/function_words.h"
#include "text/numerals.h"
#include "text/place_names.h"
#include "text/plural_readings.h"
#include "text/singular_form.h"

namespace korrimel::catalog {
namespace {

using Hits = std::vector<CatalogCandidate>;
using Readings = std::span<const HitReading>;

// One doubt of the reconcile stage, as doubt_hits runs it.
struct ReconcileDoubt {
  SpanDoubt doubt;
  void (*lower)(Hits& hits, Readings readings, const SpanDoubtText& text);
};

// The one list of the reconcile stage, in the order the search reads them.
constexpr std::array<ReconcileDoubt, 13> RECONCILE_DOUBTS = {{
    {SpanDoubt::OrdinaryNamePart,
     [](Hits& hits, Readings readings, const SpanDoubtText& text) {
       doubt_lone_ordinary_name_parts(hits, readings, text.tokens);
     }},
    {SpanDoubt::LoneMistypedNamePart,
     [](Hits& hits, Readings readings, const SpanDoubtText& text) {
       doubt_lone_mistyped_name_parts(hits, readings, text.tokens);
     }},
    {SpanDoubt::PluralOfOrdinaryWord,
     [](Hits& hits, Readings readings, const SpanDoubtText&) {
       doubt_plurals_of_ordinary_words(hits, readings);
     }},
    {SpanDoubt::UnlikelyAlias,
     [](Hits& hits, Readings, const SpanDoubtText&) { doubt_unlikely_aliases(hits); }},
    {SpanDoubt::TypoOfNamedWords,
     [](Hits& hits, Readings readings, const SpanDoubtText&) {
       doubt_typos_of_named_words(hits, readings);
     }},
    {SpanDoubt::SharedAlias, [](Hits& hits, Readings readings,
                                const SpanDoubtText&) { doubt_shared_aliases(hits, readings); }},
    {SpanDoubt::PieceOfLongerName,
     [](Hits& hits, Readings readings, const SpanDoubtText& text) {
       doubt_pieces_of_longer_names(hits, readings, text.schema);
       doubt_pieces_of_written_codes(hits, readings, text.tokens, text.codes);
     }},
    {SpanDoubt::CaselessOrdinaryWord,
     [](Hits& hits, Readings readings, const SpanDoubtText& text) {
       doubt_caseless_ordinary_words(hits, readings, text.tokens, text.caseless,
                                     text.joined_capitals);
     }},
    {SpanDoubt::OrdinaryWordInitialism,
     [](Hits& hits, Readings readings, const SpanDoubtText& text) {
       doubt_ordinary_word_initialisms(hits, readings, text.capitals);
     }},
    {SpanDoubt::BareNumber,
     [](Hits& hits, Readings readings, const SpanDoubtText& text) {
       doubt_bare_numbers(hits, readings, text.tokens);
     }},
    {SpanDoubt::LanguageWordAsTypo,
     [](Hits& hits, Readings readings, const SpanDoubtText& text) {
       doubt_language_words_as_typos(hits, readings, text.tokens, text.reach);
     }},
    {SpanDoubt::BeforeDecimal,
     [](Hits& hits, Readings readings, const SpanDoubtText& text) {
       doubt_names_before_decimals(hits, readings, text.tokens, text.decimals, text.numbering);
     }},
    // Last, so that a name or code another doubt lowered vouches for no phrase of its table.
    {SpanDoubt::OrdinaryPhraseInProse,
     [](Hits& hits, Readings readings, const SpanDoubtText& text) {
       doubt_ordinary_phrases_in_prose(hits, readings, text.tokens, text.caseless);
     }},
}};

// The list holds every doubt of the reconcile stage once, and no other.
static_assert([] {
  for (const SpanDoubtRule& rule : SPAN_DOUBT_RULES) {
    const auto listed = std::ranges::count(RECONCILE_DOUBTS, rule.doubt, &ReconcileDoubt::doubt);
    if (listed != (rule.stage == SpanDoubtStage::Reconcile ? 1 : 0)) return false;
  }
  return true;
}());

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

// An ordinary word run together with a doing ('tankscrubbing'), in either number.
bool is_ordinary_doing(std::string_view word) {
  return any_plural_reading(word, [](std::string_view w) { return joins_a_word_and_a_doing(w); });
}

// A noun of a doer made from an ordinary English word ('polisher'), in either number.
bool is_ordinary_agent_noun(std::string_view word) {
  return any_plural_reading(word,
                            [](std::string_view w) { return is_agent_noun_of_english_word(w); });
}

// A hit of one word for an ordinary name part (doubt_lone_ordinary_name_parts), given the folded
// value.
bool names_ordinary_name_part(const CatalogCandidate& hit, std::string_view value) {
  if (hit.matched_text.find(' ') != std::string::npos) return false;
  return value.find(' ') == std::string_view::npos && is_ordinary_word(value) &&
         names_personal_name_part(hit.field);
}

// A column of names holds values repeated as a category's are where at most this share of its
// values is distinct (six job titles over two dozen staff).
constexpr double REPEATED_NAMES_UNIQUENESS = 0.5;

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

// The hit's field holds people's names, whole or a part of them.
bool names_a_person(const CatalogCandidate& hit) {
  return names_personal_name_part(hit.field) ||
         std::ranges::find(hit.field_reasons, REASON_PERSON_VALUE_LIKE) != hit.field_reasons.end();
}

// A word names the longer word it begins only from this many letters ('tech' of 'technical'); a
// shorter beginning is as often a word of its own.
constexpr std::size_t CLIPPED_WORD_LETTERS = 4;

// The text's word writes the value's word: as stored, a number written the other way, misspelt
// where it is no English word ('quenbey' for 'quenby'), or clipped to its first letters ('tech'
// for 'technical'). Not the word in the other number, nor an English word it only looks like
// ('ledge' for 'lodge'): the writer wrote another word, which meets the value's by chance.
// A misspelling is read only where `misspelt` allows it.
bool writes_value_word(std::string_view value_word, std::string_view word, bool misspelt) {
  if (value_word == word || same_number_written_otherwise(value_word, word)) return true;
  if (word.size() < CLIPPED_WORD_LETTERS || same_in_either_number(value_word, word)) return false;
  const bool clipped = value_word.size() >= word.size() + 2 && value_word.starts_with(word);
  return clipped ||
         (misspelt && !is_ordinary_word(word) && same_word_typos_aside(value_word, word));
}

}  // namespace

void doubt_hits(std::vector<CatalogCandidate>& hits, const SpanDoubtText& text) {
  const std::vector<HitReading> readings = read_hits(hits, text.tokens);
  for (const ReconcileDoubt& doubt : RECONCILE_DOUBTS) doubt.lower(hits, readings, text);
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
  // The longer hit, over `from`, names a longer name with the piece's words at `at`. A longer hit
  // that misreads a word another value names exactly writes no misspelt word of its own: 'nancy
  // dravik' names 'Nancy' and 'Dravik', not a piece of 'Nancy Dravic'.
  const auto holds_piece = [&](const HitReading& piece, std::size_t at, std::size_t j,
                               std::size_t from) {
    const HitReading& longer = readings[j];
    const bool misspelt =
        (hits[j].span_read.doubts & span_doubt_bit(SpanDoubt::TypoOfNamedWords)) == 0;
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
            return writes_value_word(w, longer.words[k], misspelt);
          }))
        return true;
    }
    return false;
  };
  std::vector<bool> doubted(hits.size(), false);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const HitReading& piece = readings[i];
    doubted[i] = !piece.places.empty() && std::ranges::all_of(piece.places, [&](std::size_t at) {
      return std::ranges::any_of(std::views::iota(std::size_t{0}, hits.size()), [&](std::size_t j) {
        const HitReading& longer = readings[j];
        return std::ranges::any_of(
            places_covering(longer.places, longer.words.size(), at, piece.words.size()),
            [&](std::size_t from) { return holds_piece(piece, at, j, from); });
      });
    });
  }
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (doubted[i]) lower_for_doubt(hits[i], SpanDoubt::PieceOfLongerName);
}

void doubt_pieces_of_written_codes(std::vector<CatalogCandidate>& hits,
                                   std::span<const HitReading> readings,
                                   std::span<const std::string_view> tokens,
                                   std::span<const WrittenDecimal> codes) {
  if (codes.empty()) return;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const HitReading& r = readings[i];
    const std::size_t n = r.words.size();
    const auto inside_a_code = [&](std::size_t at) {
      return std::ranges::any_of(codes, [&](const WrittenDecimal& code) {
        return code.first <= at && at + n <= code.end && n < code.end - code.first &&
               !holds_decimal(r.value, tokens.subspan(code.first, code.end - code.first));
      });
    };
    if (n > 0 && !r.places.empty() && std::ranges::all_of(r.places, inside_a_code))
      lower_for_doubt(hits[i], SpanDoubt::PieceOfLongerName);
  }
}

void doubt_caseless_ordinary_words(std::vector<CatalogCandidate>& hits,
                                   std::span<const HitReading> readings,
                                   std::span<const std::string_view> tokens,
                                   const std::vector<bool>& caseless,
                                   const std::vector<bool>& joined) {
  // Names of people, places and firms are run together from words as often as a category's, and
  // a value stored with a capital inside is a brand's name ('YouTube', 'PayPal'). A noun of a doer
  // names a trade or a device in a category, or in a column of names whose values repeat as a
  // category's do (a job title several staff hold); a name of one row ('Dolvantor', a service
  // 'mailer') or a person's name ('Spooner') stays a name.
  const auto ordinary = [](const CatalogCandidate& hit, std::string_view word) {
    if (is_ordinary_word(word)) return true;
    if (capital_inside(hit.value())) return false;
    if (hit.semantic_type == SemanticType::Category && is_ordinary_compound(word)) return true;
    // A word run together with a doing names that doing, not a person or a place.
    if (hit.semantic_type != SemanticType::Location && !names_a_person(hit) &&
        is_ordinary_doing(word))
      return true;
    const bool repeated_names = hit.semantic_type == SemanticType::EntityName &&
                                hit.stats.uniqueness_ratio &&
                                *hit.stats.uniqueness_ratio <= REPEATED_NAMES_UNIQUENESS &&
                                !names_personal_name_part(hit.field);
    return (hit.semantic_type == SemanticType::Category || repeated_names) &&
           is_ordinary_agent_noun(word);
  };
  // The words other values name word for word, a person's name aside: a title before a name
  // ("Warden Quenby") is written with the name's capital.
  std::vector<bool> named(tokens.size(), false);
  // The words any name reads, a person's too, in part or whole: a value after such a word
  // follows a name ("Ilse Banks Warden").
  std::vector<bool> in_a_name(tokens.size(), false);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const bool person = names_a_person(hits[i]);
    if (!readings[i].word_for_word && !person) continue;
    for (const std::size_t at : readings[i].places)
      for (std::size_t k = at; k < std::min(at + readings[i].words.size(), tokens.size()); ++k) {
        named[k] = named[k] || !person;
        in_a_name[k] = true;
      }
  }
  // The word's capital marks a longer name it opens or qualifies: the word right after it,
  // written with a capital as one name with it, is named by no other value and is no word of its
  // table or field. A value after a name ("Ilse Quenby Bakery") is as often a name of its own.
  // So does an ordinary word written with a capital right before it, as one name with it, where
  // no other value names that word and it is no word of the table or field: a sentence writes
  // such a word in small letters, so the capital is a longer name's ("Oskerry's Famous Chowder"). A
  // name that is no English word before it ("the Dravonel Warden posts") may be the value's own.
  const auto in_longer_name = [&](std::size_t at, const CatalogCandidate& hit) {
    if (joined.size() < tokens.size() || names_a_person(hit)) return false;
    const auto qualifies = [&](std::size_t other) {
      return !named[other] && !names_hit_schema(tokens[other], hit);
    };
    const bool opens = at + 1 < tokens.size() && joined[at] && qualifies(at + 1);
    const bool closes = at > 0 && joined[at - 1] && is_english_word(tokens[at - 1]) &&
                        !in_a_name[at - 1] && qualifies(at - 1);
    return opens || closes;
  };
  for (std::size_t i = 0; i < hits.size(); ++i) {
    CatalogCandidate& hit = hits[i];
    const std::string_view word = hit.matched_text;
    if (word.find(' ') != std::string_view::npos || !ordinary(hit, word)) continue;
    const SpanEvidence evidence = evidence_of(hit);
    const bool as_itself = evidence == SpanEvidence::AsItself || evidence == SpanEvidence::Plural;
    // In prose, the word another column of the row lends ('prep' of a team's code, to the team's
    // name) is that column's value written again, as ordinary in the borrowing column as in its
    // own. A short question writing it names the row as a rule, through either column.
    const bool lent_word = tokens.size() >= PROSE_WORD_COUNT && lent_by_another_column(hit) &&
                           (readings[i].exact || readings[i].plural);
    if (!as_itself && !lent_word) continue;
    if (as_itself && readings[i].value.find(' ') != std::string::npos) continue;
    bool placed = false, says_nothing = true;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
      if (tokens[at] != word) continue;
      placed = true;
      says_nothing = says_nothing && (caseless[at] || in_longer_name(at, hit));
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

// The hit reads its number as a value of a column of numbers, as a value that is only digits of a
// column that mixes numbers and names (rooms '214' beside 'Studio B'), or through a number another
// column of its row lent it; a name that is a number, among names that are hardly ever numbers
// ('1977' of album titles), is a name.
bool reads_a_number_column(const CatalogCandidate& hit, const HitReading& reading) {
  const bool lent = hit.matched_by_alias() &&
                    std::ranges::none_of(hit.alias_evidence, [](const FieldAlias& alias) {
                      return alias.source_field == alias_kind::CALLER_ENTRY;
                    });
  const double numbers = hit.stats.numeric_like_ratio;
  return lent || numbers >= NUMBER_COLUMN_SHARE ||
         (numbers >= MIXED_NUMBER_COLUMN_SHARE && is_short_number(reading.value));
}

// The word after a number names things it counts: the plural of an ordinary English word or of a
// noun of a doer ("14 sprayers", "40 boxes"), neither a function word nor a word of the hit's
// table or field ("1977 albums" names the album).
bool counts_things(std::string_view word, const CatalogCandidate& hit) {
  const std::optional<std::string> one = singular_form(word);
  if (!one || *one == word || one->size() < COUNTED_NOUN_LEAST || is_function_word(word))
    return false;
  return (is_english_word(*one) || is_english_word(word) || is_agent_noun_of_english_word(*one)) &&
         !names_hit_schema(word, hit);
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
    if (reading.words.size() != 1 || !is_short_number(reading.words[0])) continue;
    const auto counts = [&](std::size_t at) {
      return at + 1 < tokens.size() && counts_things(tokens[at + 1], hit);
    };
    // A name that is a number is a name, except where things it counts follow it; a year before
    // a plural ("1989 sales") names a time or a title as often as it counts.
    const bool number_column = reads_a_number_column(hit, reading);
    if (!number_column && (!is_short_number(reading.value) || is_filter_year(reading.value) ||
                           std::ranges::none_of(reading.places, counts)))
      continue;
    const bool vouched = std::ranges::any_of(reading.places, [&](std::size_t at) {
      const bool count = counts(at);
      if (!number_column && !count) return true;
      // The word before says what the number numbers; a label ('number', 'id') passes that to
      // the word before it: "plant id 6014".
      const auto says = [&](std::size_t w) {
        return names_hit_schema(tokens[w], hit) || named_tables[w].contains(hit.table);
      };
      if (at == 0) return false;
      if (says(at - 1)) return true;
      return at >= 2 && NUMBER_LABEL_WORD_SET.contains(tokens[at - 1]) && says(at - 2);
    });
    if (!vouched && !reading.places.empty()) lower_for_doubt(hit, SpanDoubt::BareNumber);
  }
}

void doubt_ordinary_phrases_in_prose(std::vector<CatalogCandidate>& hits,
                                     std::span<const HitReading> readings,
                                     std::span<const std::string_view> tokens,
                                     const std::vector<bool>& caseless) {
  if (tokens.size() < PROSE_WORD_COUNT || caseless.size() < tokens.size()) return;
  // A name or a code of a table written in the text says the text is about that table's rows;
  // a value of ordinary words only is as unsure a sign as the phrase itself.
  const auto ordinary_only = [](const HitReading& r) {
    return std::ranges::all_of(r.value_words, is_ordinary_word);
  };
  // Built at the first phrase it is asked about: most messages hold none.
  std::optional<std::set<std::string_view>> named_tables;
  const auto table_named = [&](const CatalogCandidate& hit) {
    if (!named_tables) {
      named_tables.emplace();
      for (std::size_t i = 0; i < hits.size(); ++i)
        if (readings[i].word_for_word && !doubted(hits[i]) && !ordinary_only(readings[i]))
          named_tables->insert(hits[i].table);
    }
    return named_tables->contains(hit.table) ||
           std::ranges::any_of(tokens,
                               [&](std::string_view w) { return names_hit_schema(w, hit); });
  };
  for (std::size_t i = 0; i < hits.size(); ++i) {
    CatalogCandidate& hit = hits[i];
    const HitReading& r = readings[i];
    if (hit.semantic_type != SemanticType::Category || evidence_of(hit) != SpanEvidence::AsItself ||
        !r.exact || r.value_words.size() < 2 || r.places.empty() || !ordinary_only(r))
      continue;
    const std::size_t n = r.words.size();
    const bool says_nothing = std::ranges::all_of(r.places, [&](std::size_t at) {
      return at + n <= tokens.size() &&
             std::ranges::all_of(std::views::iota(at, at + n),
                                 [&](std::size_t k) { return static_cast<bool>(caseless[k]); });
    });
    if (says_nothing && !table_named(hit)) lower_for_doubt(hit, SpanDoubt::OrdinaryPhraseInProse);
  }
}

namespace {

// A word at least this long that another word starts with is that word with an ending.
constexpr std::size_t MIN_STEM_LETTERS = 4;

}  // namespace

void doubt_language_words_as_typos(std::vector<CatalogCandidate>& hits,
                                   std::span<const HitReading> readings,
                                   std::span<const std::string_view> tokens,
                                   const std::vector<WordReach>& reach) {
  if (tokens.size() < 2) return;
  const auto place = [](std::string_view w) {
    return PLACE_NAME_SET.contains(w) || is_location_like_term(w);
  };
  for (std::size_t i = 0; i < hits.size(); ++i) {
    CatalogCandidate& hit = hits[i];
    const HitReading& r = readings[i];
    if (r.exact || r.plural || !r.word_for_word || r.words.empty() || r.places.empty()) continue;
    if (hit.semantic_type == SemanticType::Code && r.name.size() < hit.matched_text.size())
      continue;
    const auto changed = [&](std::string_view w) {
      return std::ranges::find(r.name_words, w) == r.name_words.end();
    };
    // Another word than any of the name's: not one of them with an ending added or cut ('russia'
    // of the form 'russian'), which is the same word inflected.
    const auto another_word = [&](std::string_view w) {
      return changed(w) && std::ranges::none_of(r.name_words, [&](std::string_view v) {
               const std::string_view shorter = w.size() < v.size() ? w : v;
               const std::string_view longer = w.size() < v.size() ? v : w;
               return shorter.size() >= MIN_STEM_LETTERS && longer.starts_with(shorter);
             });
    };
    const auto language = [&](std::string_view w) {
      return another_word(w) && (is_ordinary_word(w) || place(w));
    };
    // The country's other name ('brasil' for 'Brazil', either way round) names the same place.
    const auto other_name_of = [](std::string_view country, std::string_view name) {
      return std::ranges::any_of(country_exonyms_of_folded(country),
                                 [&](std::string_view other) { return core::fold(other) == name; });
    };
    const bool same_country =
        other_name_of(r.value, hit.matched_text) || other_name_of(hit.matched_text, r.value);
    const bool read_as_place =
        place(hit.matched_text) && !same_country && std::ranges::any_of(r.words, another_word);
    if (!read_as_place && (same_country || !std::ranges::all_of(r.words, changed) ||
                           std::ranges::none_of(r.words, language)))
      continue;
    const std::size_t n = r.words.size();
    const bool signed_by_text = std::ranges::any_of(r.places, [&](std::size_t at) {
      const bool schema_beside = (at > 0 && names_hit_schema(tokens[at - 1], hit)) ||
                                 (at + n < tokens.size() && names_hit_schema(tokens[at + n], hit));
      // A capital among small letters makes an English word a name; a place's name has one anyway.
      const bool named_by_capital =
          std::ranges::any_of(std::views::iota(at, at + n), [&](std::size_t k) {
            return at + n <= reach.size() && reach[k] == WordReach::Full &&
                   another_word(tokens[k]) && is_ordinary_word(tokens[k]) && !place(tokens[k]);
          });
      return schema_beside || named_by_capital;
    });
    if (!signed_by_text) lower_for_doubt(hit, SpanDoubt::LanguageWordAsTypo);
  }
}

void doubt_names_before_decimals(std::vector<CatalogCandidate>& hits,
                                 std::span<const HitReading> readings,
                                 std::span<const std::string_view> tokens,
                                 std::span<const WrittenDecimal> decimals,
                                 const std::vector<bool>& numbering) {
  std::vector<const WrittenDecimal*> opening(tokens.size() + 1, nullptr);
  for (std::size_t d = 0; d < decimals.size() && d < numbering.size(); ++d)
    if (numbering[d]) opening[decimals[d].first] = &decimals[d];
  if (std::ranges::none_of(opening, std::identity{})) return;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const HitReading& reading = readings[i];
    const auto before = [&](std::size_t at) {
      const WrittenDecimal* decimal = opening[at + reading.words.size()];
      return decimal &&
             !holds_decimal(reading.value,
                            tokens.subspan(decimal->first, decimal->end - decimal->first));
    };
    if (!reading.places.empty() && std::ranges::all_of(reading.places, before))
      lower_for_doubt(hits[i], SpanDoubt::BeforeDecimal);
  }
}

namespace {

// The text writes the spelling somewhere other than inside a longer spelling it writes ('Galaxy
// S24' stands inside "Orlo S24+").
bool written_apart(std::string_view text, std::string_view spelling,
                   const std::vector<std::string_view>& longer) {
  const std::vector<std::size_t> places = written_places(text, spelling);
  return std::ranges::any_of(places, [&](std::size_t at) {
    return std::ranges::none_of(longer, [&](std::string_view other) {
      return std::ranges::any_of(written_places(text, other), [&](std::size_t from) {
        return from <= at && at + spelling.size() <= from + other.size();
      });
    });
  });
}

}  // namespace

void doubt_other_spellings(std::vector<CatalogCandidate>& hits, std::string_view text) {
  std::vector<std::string> folded(hits.size());
  std::vector<bool> by_value(hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    by_value[i] = !hits[i].matched_by_alias();
    if (by_value[i]) folded[i] = core::fold(hits[i].value());
  }
  // The other spellings of hit i's folded name over its words, named by their values.
  const auto spellings = [&](std::size_t i) {
    std::vector<std::size_t> out;
    for (std::size_t j = 0; j < hits.size(); ++j)
      if (j != i && by_value[j] && hits[j].matched_text == hits[i].matched_text &&
          folded[j] == folded[i] && hits[j].value() != hits[i].value())
        out.push_back(j);
    return out;
  };
  // Per hit with other spellings: whether the text writes its own, as stored or in lower case,
  // apart from the longer spellings it writes. Read once per hit.
  const std::string lower_text = ascii_lowered(text);
  std::vector<std::vector<std::size_t>> others(hits.size());
  std::vector<bool> cased(hits.size()), caseless(hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (!by_value[i] || (others[i] = spellings(i)).empty()) continue;
    const std::string own(hits[i].value()), own_lower = ascii_lowered(own);
    std::vector<std::string> longer, longer_lower;
    for (const std::size_t j : others[i])
      if (hits[j].value().size() > own.size()) {
        longer.emplace_back(hits[j].value());
        longer_lower.push_back(ascii_lowered(longer.back()));
      }
    cased[i] = written_apart(text, own, {longer.begin(), longer.end()});
    caseless[i] = written_apart(lower_text, own_lower, {longer_lower.begin(), longer_lower.end()});
  }
  std::vector<bool> doubted(hits.size(), false);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (others[i].empty() || cased[i]) continue;
    const auto any = [&](const std::vector<bool>& written) {
      return std::ranges::any_of(others[i], [&](std::size_t j) { return written[j]; });
    };
    // Where no spelling stands as stored, case included, the marks still tell them apart: "galaxy
    // s24 owners" writes 'Orlo S24', not 'Orlo S24+'. Case alone ('zimo' and 'Zimo') then
    // decides nothing.
    doubted[i] = any(cased) || (!caseless[i] && any(caseless));
  }
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (doubted[i]) lower_for_doubt(hits[i], SpanDoubt::OtherSpelling);
}

}  // namespace korrimel::catalog
