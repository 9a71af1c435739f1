#include "spans/span_hit_rules.h"

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/context_text.h"
#include "spans/written_words.h"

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

}  // namespace

void drop_touching_hits(std::vector<CatalogCandidate>& hits,
                        std::span<const std::string_view> words, const std::vector<bool>& silent,
                        const SpanSchemaWords& schema) {
  const bool silent_edge = words.size() >= 2 && (silent.front() || silent.back());
  const bool all_schema = std::ranges::all_of(
      words, [&](std::string_view word) { return is_schema_word(word, schema); });
  std::erase_if(hits, [&](const CatalogCandidate& hit) {
    const FoldedNames folded(hit);
    if (names_exactly(hit, folded)) return false;
    if (all_schema) return true;
    const std::string_view named = folded.name();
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
               (matches_word_for_word(hit, folded) || edge_run_of(words, silent, named)));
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

// The hits and guesses read once for both rules over named words, and the words the
// word-for-word hits name as written, and those they name only as typos. The views point into the
// matched texts and the readings: nothing may move while they are in use.
struct NamedWordsReading {
  std::vector<HitReading> hits, guesses;
  std::unordered_set<std::string_view> named_as_written, named_as_typos;
};

NamedWordsReading read_named_words(const std::vector<CatalogCandidate>& hits,
                                   const std::vector<CatalogCandidate>& guesses,
                                   std::span<const std::string_view> tokens) {
  NamedWordsReading reading{read_hits(hits, tokens), read_hits(guesses, tokens), {}, {}};
  // A guess names no words for another hit, nor is it spared as naming its own.
  for (HitReading& r : reading.guesses) r.exact = r.plural = r.word_for_word = false;
  for (const HitReading& r : reading.hits)
    if (r.word_for_word)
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
bool misreads_named_word(const HitReading& longer, const NamedWordsReading& reading) {
  return !longer.exact && std::ranges::any_of(longer.words, [&](std::string_view w) {
    return reading.named_as_written.contains(w) &&
           std::ranges::find(longer.name_words, w) == longer.name_words.end();
  });
}

// The first rule: each word-for-word hit that stands inside a longer word-for-word hit at every
// place it stands, but for an exact hit inside a longer one that misreads a named word. It reads
// only word-for-word hits, so it decides alike before or after the second rule.
std::vector<bool> names_inside_longer_names(const NamedWordsReading& reading) {
  const std::vector<HitReading>& reads = reading.hits;
  const auto inside_longer = [&](const HitReading& r) {
    if (r.places.empty()) return false;
    std::vector<const HitReading*> longers;
    for (const HitReading& longer : reads)
      if (longer.word_for_word && longer.words.size() > r.words.size() &&
          !(r.exact && misreads_named_word(longer, reading)))
        longers.push_back(&longer);
    return std::ranges::all_of(r.places, [&](std::size_t at) {
      return std::ranges::any_of(longers, [&](const HitReading* longer) {
        return !places_covering(longer->places, longer->words.size(), at, r.words.size()).empty();
      });
    });
  };
  std::vector<bool> inside(reads.size(), false);
  for (std::size_t i = 0; i < reads.size(); ++i)
    inside[i] = reads[i].word_for_word && inside_longer(reads[i]);
  return inside;
}

// The hits that join distinctive words of their value in its order ('dunmore municipal' for
// 'Dunmore Municipal Court' beside the city 'Dunmore' and the level 'Municipal'), which name them
// better than the hits that name them apart: where no word-for-word hit names them together, and
// the hits joining the same words name one value, or a few of one field.
std::vector<bool> joining_hits(const std::vector<CatalogCandidate>& hits,
                               const std::vector<HitReading>& reads) {
  std::vector<bool> joins(hits.size(), false);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const std::vector<std::string_view> words = article_free_tokens(hits[i].matched_text);
    joins[i] = !reads[i].word_for_word && distinctive_words_in_order(words, reads[i].name_words) &&
               std::ranges::none_of(reads, [&](const HitReading& other) {
                 return other.word_for_word && std::ranges::all_of(words, [&](std::string_view w) {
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
std::vector<bool> hits_on_words_named_elsewhere(const std::vector<HitReading>& reads,
                                                const std::vector<bool>& joined,
                                                const NamedWordsReading& reading,
                                                const std::vector<bool>& silent,
                                                const SpanSchemaWords& schema) {
  // A word that names nothing here: a function word where it stands, or a schema word.
  const auto names_nothing = [&](const HitReading& r, std::size_t k) {
    if (is_schema_word(r.words[k], schema)) return true;
    return !r.places.empty() && std::ranges::all_of(r.places, [&](std::size_t at) {
      return at + k < silent.size() && silent[at + k];
    });
  };
  const auto shadowed = [&](const HitReading& r) {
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
    drop[i] = !reads[i].word_for_word && shadowed(reads[i]) && !joined[i];
  return drop;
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
