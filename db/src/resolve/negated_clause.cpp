#include "resolve/negated_clause.h"

#include <algorithm>
#include <array>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/scoring/mismatch_guards.h"
#include "korrimel/core/unicode.h"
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
// The first part of a verb denied with an apostrophe, folded apart from its 't'.
inline constexpr std::array<std::string_view, 4> DENIED_LINKING_VERBS = {"isn", "wasn", "aren",
                                                                         "weren"};
inline constexpr std::array<std::string_view, 3> DENIED_DOING_VERBS = {"doesn", "don", "didn"};

constexpr WordSet CONJUNCTION_SET{CLAUSE_CONJUNCTIONS};
constexpr WordSet NAMING_SET{NAMING_WORDS};
constexpr WordSet LINKING_SET{LINKING_VERBS};
constexpr WordSet ARTICLE_SET{ARTICLES};
constexpr WordSet DENIED_LINKING_SET{DENIED_LINKING_VERBS};
constexpr WordSet DENIED_DOING_SET{DENIED_DOING_VERBS};

// The widest of core's marker phrases, in words ('not a real').
constexpr std::size_t WIDEST_MARKER = 3;
// Words between a marker and the word that names the value after them.
constexpr std::size_t MOST_NAMED_WORDS = 2;

bool is_clause_end(char c) {
  return c == ',' || c == ';' || c == ':' || c == '.' || c == '?' || c == '!';
}

// The run is one marker, word or phrase, whole.
bool is_marker(std::span<const std::string_view> run) {
  return !run.empty() && core::has_negation_marker(joined_words(run)) &&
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

// The width of a denial written with an apostrophe that starts at `first`, or 0.
std::size_t contracted_denial_at(std::span<const std::string_view> words, std::size_t first) {
  const auto word = [&](std::size_t i) { return i < words.size() ? words[i] : std::string_view(); };
  if (word(first + 1) != "t") return 0;
  if (DENIED_DOING_SET.contains(word(first))) return word(first + 2) == "exist" ? 3 : 0;
  if (!DENIED_LINKING_SET.contains(word(first))) return 0;
  if (word(first + 2) == "real") return 3;
  return word(first + 2) == "a" && word(first + 3) == "real" ? 4 : 0;
}

bool negated_before(std::span<const std::string_view> words, const std::vector<bool>& breaks,
                    std::size_t first) {
  if (breaks[first]) return false;
  if (marker_ending_at(words, breaks, first) > 0) return true;
  if (first == 0 || !NAMING_SET.contains(words[first - 1])) return false;
  for (std::size_t named = 1; named <= MOST_NAMED_WORDS && named + 2 <= first; ++named) {
    const std::size_t end = first - 1 - named;
    if (one_clause(breaks, end - 1, first + 1) && marker_ending_at(words, breaks, end) > 0)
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
  // "isn't real", "isn't a real ...", "doesn't exist".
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
    if (!parts.empty() && is_clause_end(written.back())) ends.push_back(count);
  });
  if (traced && count == words.size())
    for (const std::size_t place : ends) breaks[place] = true;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (CONJUNCTION_SET.contains(words[i])) breaks[i] = breaks[i + 1] = true;
  return breaks;
}

bool has_contracted_denial(std::span<const std::string_view> words) {
  for (std::size_t i = 0; i < words.size(); ++i)
    if (contracted_denial_at(words, i) > 0) return true;
  return false;
}

bool negated_in_clause(std::span<const std::string_view> words, const std::vector<bool>& breaks,
                       std::size_t first, std::size_t end) {
  if (first >= end || end > words.size() || breaks.size() != words.size() + 1) return false;
  return negated_before(words, breaks, first) || negated_after(words, breaks, end);
}

}  // namespace korrimel::catalog
