#include "resolve/negated_clause.h"

#include <algorithm>
#include <array>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/unicode.h"
#include "profile/value_word_lists.h"
#include "resolve/denial_words.h"
#include "text/joined_words.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

// Words that join two clauses and belong to neither.
inline constexpr std::array<std::string_view, 9> CLAUSE_CONJUNCTIONS = {
    "and", "or", "but", "while", "whereas", "because", "although", "though", "yet",
};
// Words that name what a marker stands before as the value after them ('no such clinic as').
inline constexpr std::array<std::string_view, 3> NAMING_WORDS = {"as", "called", "named"};
// Verbs that say what the value is ('acme is fake').
inline constexpr std::array<std::string_view, 8> LINKING_VERBS = {
    "is", "was", "are", "were", "seems", "looks", "appears", "remains",
};
inline constexpr std::array<std::string_view, 2> ARTICLES = {"a", "an"};

constexpr WordSet CONJUNCTION_SET{CLAUSE_CONJUNCTIONS};
constexpr WordSet NAMING_SET{NAMING_WORDS};
constexpr WordSet LINKING_SET{LINKING_VERBS};
constexpr WordSet ARTICLE_SET{ARTICLES};
constexpr WordSet DENIED_LINKING_SET{DENIED_LINKING_VERBS};
constexpr WordSet DENIED_LINKING_WORD_SET{DENIED_LINKING_WORDS};
constexpr WordSet DENIED_DOING_SET{DENIED_DOING_VERBS};
constexpr WordSet DENIED_DOING_WORD_SET{DENIED_DOING_WORDS};
constexpr WordSet GENUINE_SET{GENUINE_WORDS};
constexpr WordSet TRAILING_DENIAL_SET{TRAILING_DENIAL_WORDS};

// The widest of core's marker phrases, in words ('not a real').
constexpr std::size_t WIDEST_MARKER = 3;
// Words between a marker and the word that names the value after them.
constexpr std::size_t MOST_NAMED_WORDS = 2;

bool is_clause_end(char c) {
  return c == ',' || c == ';' || c == ':' || c == '.' || c == '?' || c == '!' || c == ')';
}

// The written word closes a clause. The period of a title ('Dr.') opens a name rather than
// closing a sentence.
bool closes_clause(std::string_view written, std::span<const std::string_view> parts) {
  if (parts.empty() || !is_clause_end(written.back())) return false;
  return !(written.back() == '.' && parts.size() == 1 && is_honorific(parts.front()));
}

// The number of words of `phrase` when the words from `first` on spell it, else 0.
std::size_t spelt_at(std::span<const std::string_view> words, std::size_t first,
                     std::string_view phrase) {
  std::size_t count = 0;
  for (std::size_t start = 0; start <= phrase.size(); ++count) {
    const std::size_t space = std::min(phrase.find(' ', start), phrase.size());
    if (first + count >= words.size() ||
        words[first + count] != phrase.substr(start, space - start))
      return 0;
    start = space + 1;
  }
  return count;
}

// The width of a phrase of `table` that the words from `first` on spell, or 0.
template <std::size_t N>
std::size_t table_phrase_at(std::span<const std::string_view> words, std::size_t first,
                            const std::array<std::string_view, N>& table) {
  for (const std::string_view phrase : table)
    if (const std::size_t width = spelt_at(words, first, phrase); width > 0) return width;
  return 0;
}

// The run is one marker, word or phrase, whole: core's, or a denial phrase of the text's own.
bool is_marker(std::span<const std::string_view> run) {
  if (run.empty()) return false;
  if (table_phrase_at(run, 0, DENIAL_PHRASES) == run.size()) return true;
  return core::has_negation_marker(joined_words(run)) &&
         !core::has_negation_marker(joined_words(run.subspan(1))) &&
         !core::has_negation_marker(joined_words(run.first(run.size() - 1)));
}

// No break within [first, end] (the places between and at the edges' inner sides).
bool one_clause(const std::vector<bool>& breaks, std::size_t first, std::size_t end) {
  for (std::size_t p = first + 1; p < end; ++p)
    if (breaks[p]) return false;
  return true;
}

// The width of a marker that ends at `end` within the clause, or 0.
std::size_t marker_ending_at(std::span<const std::string_view> words,
                             const std::vector<bool>& breaks, std::size_t end) {
  for (std::size_t width = 1; width <= std::min(end, WIDEST_MARKER); ++width)
    if (one_clause(breaks, end - width, end) && is_marker(words.subspan(end - width, width)))
      return width;
  return 0;
}

// The width of a marker that starts at `first` within the clause, or 0.
std::size_t marker_starting_at(std::span<const std::string_view> words,
                               const std::vector<bool>& breaks, std::size_t first) {
  for (std::size_t width = 1; width <= WIDEST_MARKER && first + width <= words.size(); ++width)
    if (one_clause(breaks, first, first + width) && is_marker(words.subspan(first, width)))
      return width;
  return 0;
}

// The width of a verb denied ('doesn t', or 'doesnt' without the apostrophe) that starts at
// `first`, or 0.
template <std::size_t N, std::size_t M>
std::size_t denied_verb_at(std::span<const std::string_view> words, std::size_t first,
                           const WordSet<N>& split, const WordSet<M>& whole) {
  const auto word = [&](std::size_t i) { return i < words.size() ? words[i] : std::string_view(); };
  if (whole.contains(word(first))) return 1;
  return split.contains(word(first)) && word(first + 1) == "t" ? 2 : 0;
}

// The width of a denied verb and what it denies that starts at `first`, or 0: "doesn't exist",
// "isnt real", "isn't a genuine".
std::size_t contracted_denial_at(std::span<const std::string_view> words, std::size_t first) {
  const auto word = [&](std::size_t i) { return i < words.size() ? words[i] : std::string_view(); };
  if (const std::size_t verb =
          denied_verb_at(words, first, DENIED_DOING_SET, DENIED_DOING_WORD_SET)) {
    return word(first + verb) == "exist" ? verb + 1 : 0;
  }
  const std::size_t verb =
      denied_verb_at(words, first, DENIED_LINKING_SET, DENIED_LINKING_WORD_SET);
  if (verb == 0) return 0;
  if (GENUINE_SET.contains(word(first + verb))) return verb + 1;
  return word(first + verb) == "a" && GENUINE_SET.contains(word(first + verb + 1)) ? verb + 2 : 0;
}

// "there is no" ends at `first` within the clause.
bool existential_denial_ending_at(std::span<const std::string_view> words,
                                  const std::vector<bool>& breaks, std::size_t first) {
  return std::ranges::any_of(EXISTENTIAL_DENIALS, [&](std::string_view phrase) {
    const std::size_t width = static_cast<std::size_t>(std::ranges::count(phrase, ' ')) + 1;
    return width <= first && spelt_at(words, first - width, phrase) == width &&
           one_clause(breaks, first - width, first);
  });
}

bool negated_before(std::span<const std::string_view> words, const std::vector<bool>& breaks,
                    std::size_t first, std::size_t end) {
  // A title before the name is the name's: 'fake dr. orvin' denies 'Orvin'.
  if (first > 0 && !breaks[first] && is_honorific(words[first - 1])) --first;
  if (breaks[first]) return false;
  if (marker_ending_at(words, breaks, first) > 0) return true;
  // 'there is no acme', not 'there is no acme invoice', where the value is a filter's word.
  if (breaks[end] && existential_denial_ending_at(words, breaks, first)) return true;
  if (first == 0 || !NAMING_SET.contains(words[first - 1])) return false;
  for (std::size_t named = 1; named <= MOST_NAMED_WORDS && named + 2 <= first; ++named) {
    const std::size_t marker_end = first - 1 - named;
    if (one_clause(breaks, marker_end - 1, first + 1) &&
        marker_ending_at(words, breaks, marker_end) > 0)
      return true;
  }
  return false;
}

bool negated_after(std::span<const std::string_view> words, const std::vector<bool>& breaks,
                   std::size_t end) {
  const std::size_t n = words.size();
  if (end >= n || breaks[end]) return false;
  const auto word = [&](std::size_t i) { return i < n ? words[i] : std::string_view(); };
  const auto phrase_at = [&](std::size_t i) { return marker_starting_at(words, breaks, i) > 1; };
  if (phrase_at(end)) return true;
  // 'acme fake', 'acme (fake)'; not 'acme fake invoices'.
  if (TRAILING_DENIAL_SET.contains(word(end)) && breaks[end + 1]) return true;
  // "isn't real", "isnt a genuine ...", "doesn't exist".
  if (const std::size_t width = contracted_denial_at(words, end);
      width > 0 && one_clause(breaks, end, end + width))
    return true;
  if (!LINKING_SET.contains(word(end)) || breaks[end + 1]) return false;
  std::size_t at = end + 1;
  if (phrase_at(at)) return true;
  const bool article = ARTICLE_SET.contains(word(at));
  if (article) {
    if (at + 1 >= n || breaks[at + 1]) return false;
    ++at;
  }
  if (marker_starting_at(words, breaks, at) != 1) return false;
  // A marker word alone says what the value is where it ends the clause ('acme is fake') or
  // stands after an article ('acme is a fake company'), not before a noun of its own ('acme is
  // missing invoices').
  return article || at + 1 == n || breaks[at + 1];
}

}  // namespace

std::vector<bool> clause_breaks(std::string_view text, std::span<const std::string_view> words) {
  std::vector<bool> breaks(words.size() + 1, false);
  breaks.front() = breaks.back() = true;
  std::vector<std::size_t> ends;  // the places after written words that close a clause
  std::size_t count = 0;
  bool traced = true;
  core::for_each_white_space_word(text, [&](std::string_view written) {
    const std::string folded = core::fold(written);
    const std::vector<std::string_view> parts = core::split_white_space(folded);
    for (const std::string_view part : parts)
      traced = traced && count < words.size() && words[count++] == part;
    if (closes_clause(written, parts)) ends.push_back(count);
  });
  if (traced && count == words.size())
    for (const std::size_t place : ends) breaks[place] = true;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (CONJUNCTION_SET.contains(words[i])) breaks[i] = breaks[i + 1] = true;
  return breaks;
}

bool has_denial(std::string_view folded) {
  if (core::has_negation_marker(folded)) return true;
  const std::vector<std::string_view> words = core::split_white_space(folded);
  for (std::size_t i = 0; i < words.size(); ++i)
    if (contracted_denial_at(words, i) > 0 || table_phrase_at(words, i, DENIAL_PHRASES) > 0 ||
        table_phrase_at(words, i, EXISTENTIAL_DENIALS) > 0)
      return true;
  return false;
}

bool negated_in_clause(std::span<const std::string_view> words, const std::vector<bool>& breaks,
                       std::size_t first, std::size_t end) {
  if (first >= end || end > words.size() || breaks.size() != words.size() + 1) return false;
  return negated_before(words, breaks, first, end) || negated_after(words, breaks, end);
}

}  // namespace korrimel::catalog
