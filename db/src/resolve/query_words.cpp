#include "resolve/query_words.h"

#include <algorithm>
#include <optional>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/match_score_words.h"
#include "resolve/ranking_weights.h"
#include "resolve/word_tally.h"

namespace korrimel::catalog {
namespace {

// One plural-tolerant word comparison: equal, or one is the other followed by "s".
bool same_word_or_plural(std::string_view w, std::string_view l) {
  if (w == l) return true;
  if (w.size() == l.size() + 1) return w.back() == 's' && w.starts_with(l);
  if (l.size() == w.size() + 1) return l.back() == 's' && l.starts_with(w);
  return false;
}

double word_similarity(std::string_view x, std::string_view y) {
  if (x == y) return 1.0;
  const std::size_t lx = core::scalar_count(x);
  const std::size_t ly = core::scalar_count(y);
  if (lx < 3 || ly < 3) return 0.0;
  const double distance = static_cast<double>(core::damerau_levenshtein_distance(x, y));
  return 1.0 - distance / static_cast<double>(std::max(lx, ly));
}

// The greatest word_similarity of `word` with any of `others`. A pair whose lengths alone keep it
// at or below the greatest so far is not measured: its distance is at least their difference.
double best_word_similarity(std::string_view word, std::span<const std::string_view> others) {
  const std::size_t length = core::scalar_count(word);
  double best = 0.0;
  for (const std::string_view other : others) {
    if (word == other) return 1.0;
    if (length < 3) continue;
    const std::size_t other_length = core::scalar_count(other);
    if (other_length < 3) continue;
    const auto longer = static_cast<double>(std::max(length, other_length));
    const auto gap =
        static_cast<double>(std::max(length, other_length) - std::min(length, other_length));
    if (1.0 - gap / longer <= best) continue;
    const double distance = static_cast<double>(core::damerau_levenshtein_distance(word, other));
    best = std::max(best, 1.0 - distance / longer);
  }
  return best;
}

// A word of the text this near a value word may lift the average; every other word adds less
// than NEAR_WORD to the sum. Lengths further apart than that leave less.
constexpr double NEAR_WORD = 0.5;
// From this many bytes of its fold on, a value's similarity to a text is remembered however it is
// settled.
constexpr std::size_t REMEMBERED_VALUE_BYTES = 64;

bool is_near_word(std::string_view word, std::string_view value_word) {
  if (word == value_word) return true;
  const std::size_t a = core::scalar_count(word);
  const std::size_t b = core::scalar_count(value_word);
  if (a < 3 || b < 3 ||
      static_cast<double>(a > b ? a - b : b - a) >
          (1.0 - NEAR_WORD) * static_cast<double>(std::max(a, b)))
    return false;
  return word_similarity(word, value_word) >= NEAR_WORD;
}

// The sum that fuzzy_word_similarity averages can reach the least average only if this bound
// does: a word of the text equal to a value word counts 1; any other word at most what one edit
// or the difference of lengths leaves of its similarity with the nearest value word by length;
// a word under three characters, nothing. Words of WordTally::LONG_WORD characters or more count
// 1 each.
double best_similarity_bound(const WordTally& tally, std::span<const std::string_view> words) {
  std::vector<std::string_view> distinct(words.begin(), words.end());
  std::ranges::sort(distinct);
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  const std::span<const std::size_t> by_length = tally.by_length();
  std::vector<std::size_t> unequal(by_length.begin(), by_length.end());
  std::vector<std::size_t> lengths;
  double bound = 0.0;
  for (std::string_view word : distinct) {
    const std::size_t n = tally.count(word);
    const std::size_t length = core::scalar_count(word);
    bound += static_cast<double>(n);
    if (length >= 3) lengths.push_back(length);
    // A word the text holds has its length counted; one it lacks has nothing to take off.
    if (n > 0 && length >= 3 && length < WordTally::LONG_WORD) unequal[length] -= n;
  }
  if (unequal.size() > WordTally::LONG_WORD)
    bound += static_cast<double>(unequal[WordTally::LONG_WORD]);
  for (std::size_t length = 3; length < unequal.size() && length < WordTally::LONG_WORD; ++length) {
    double best = 0.0;
    for (const std::size_t other : lengths) {
      const std::size_t edits =
          std::max<std::size_t>(length > other ? length - other : other - length, 1);
      best = std::max(
          best, 1.0 - static_cast<double>(edits) / static_cast<double>(std::max(length, other)));
    }
    bound += best * static_cast<double>(unequal[length]);
  }
  return bound;
}

}  // namespace

std::vector<std::string_view> content_words(std::string_view text) {
  std::vector<std::string_view> words;
  core::for_each_white_space_word(text, [&](std::string_view w) {
    if (!COMPANY_STOP_WORD_SET.contains(w)) words.push_back(w);
  });
  return words;
}

std::vector<std::string_view> meaningful_tokens(std::string_view text) {
  std::vector<std::string_view> words;
  core::for_each_white_space_word(text, [&](std::string_view w) {
    if (w.ends_with('s')) w.remove_suffix(1);
    if (core::scalar_count(w) >= 3) words.push_back(w);
  });
  return words;
}

std::string initials(std::span<const std::string_view> words) {
  std::string out;
  for (std::string_view word : words) {
    if (word.empty()) continue;
    std::size_t end = 0;
    core::next_scalar(word, end);
    out.append(word.substr(0, end));
  }
  return out;
}

bool looks_like_short_code(std::string_view text) {
  std::size_t words = 0;
  std::size_t joined_chars = 0;
  bool digit = false;
  core::for_each_white_space_word(text, [&](std::string_view w) {
    ++words;
    joined_chars += core::scalar_count(w);
    digit = digit || std::any_of(w.begin(), w.end(), core::is_ascii_digit);
  });
  if (words != 1 && words != 2) return false;
  if (text.find_first_of("#-./_") != std::string_view::npos) return true;
  return digit || joined_chars < 6;
}

bool mentions_code_word(std::string_view text) {
  bool found = false;
  core::for_each_white_space_word(core::fold(text), [&](std::string_view w) {
    found = found || CODE_MENTION_WORD_SET.contains(w);
  });
  return found;
}

bool mentions_alias_word(std::string_view text) {
  bool found = false;
  core::for_each_white_space_word(
      text, [&](std::string_view w) { found = found || ALIAS_WORD_SET.contains(w); });
  return found;
}

bool word_matches_list(std::string_view word, std::span<const std::string_view> list) {
  return std::any_of(list.begin(), list.end(),
                     [&](std::string_view l) { return same_word_or_plural(word, l); });
}

bool any_word_matches(std::string_view first, std::string_view second,
                      std::span<const std::string_view> list) {
  for (std::string_view text : {first, second}) {
    bool found = false;
    core::for_each_white_space_word(
        text, [&](std::string_view w) { found = found || word_matches_list(w, list); });
    if (found) return true;
  }
  return false;
}

bool mentions_name(std::string_view text, std::string_view name) {
  if (name.empty()) return false;
  if (text.find(name) != std::string_view::npos) return true;
  bool any_long = false;
  bool all_found = true;
  core::for_each_white_space_word(name, [&](std::string_view w) {
    if (core::scalar_count(w) < 3) return;
    any_long = true;
    all_found = all_found && text.find(w) != std::string_view::npos;
  });
  return any_long && all_found;
}

namespace {

bool is_upper_case_token(std::string_view w) {
  std::size_t letters = 0;
  bool upper = false;
  bool lower = false;
  for (char c : w) {
    if (!core::is_ascii_alpha(c)) continue;
    ++letters;
    upper = upper || (c >= 'A' && c <= 'Z');
    lower = lower || (c >= 'a' && c <= 'z');
  }
  return letters >= 2 && letters <= 8 && upper && !lower;
}

}  // namespace

bool has_upper_case_token(std::string_view text, std::string_view key) {
  bool found = false;
  core::for_each_white_space_word(text, [&](std::string_view w) {
    found = found || (is_upper_case_token(w) && core::fold(w) == key);
  });
  return found;
}

std::vector<std::string> upper_case_tokens(std::string_view text) {
  std::vector<std::string> folded;
  core::for_each_white_space_word(text, [&](std::string_view w) {
    if (is_upper_case_token(w)) folded.push_back(core::fold(w));
  });
  std::ranges::sort(folded);
  folded.erase(std::unique(folded.begin(), folded.end()), folded.end());
  return folded;
}

namespace {

// The similarity of a text of `words` words whose best word similarities sum to `sum`: scaled when
// one word is exact, one is near and the average reaches the least one.
double scaled_average(double sum, std::size_t words, bool exact, bool near) {
  if (!exact || !near) return 0.0;
  const double average = sum / static_cast<double>(words);
  return average < MATCH_SCORE_WEIGHTS.fuzzy_least_average
             ? 0.0
             : MATCH_SCORE_WEIGHTS.fuzzy_scale * average;
}

// The greatest similarity best_word_similarity(word, value_words) can reach given the lengths
// alone: 1 for a word the value holds, else 1 - max(1, their difference) / the longer length over
// the pairs it measures. Each term is computed as the similarity is, from a distance no greater,
// so the rounded bound is never below the rounded similarity.
double best_word_similarity_bound(std::string_view word,
                                  std::span<const std::string_view> value_words,
                                  std::span<const std::size_t> value_lengths) {
  if (std::ranges::find(value_words, word) != value_words.end()) return 1.0;
  const std::size_t length = core::scalar_count(word);
  if (length < 3) return 0.0;
  double best = 0.0;
  for (const std::size_t other : value_lengths) {
    if (other < 3) continue;
    const std::size_t edits =
        std::max<std::size_t>(length > other ? length - other : other - length, 1);
    best = std::max(
        best, 1.0 - static_cast<double>(edits) / static_cast<double>(std::max(length, other)));
  }
  return best;
}

double fuzzy_word_similarity(std::span<const std::string_view> text_words,
                             std::span<const std::string_view> value_words) {
  // The answer is 0 unless some word is exact and the average reaches the least one; the
  // bounds of the words' best similarities, summed in the same order, settle most values without
  // a distance.
  std::vector<std::size_t> value_lengths;
  value_lengths.reserve(value_words.size());
  for (std::string_view v : value_words) value_lengths.push_back(core::scalar_count(v));
  double bound_sum = 0.0;
  bool may_be_exact = false;
  for (std::string_view word : text_words) {
    const double bound = best_word_similarity_bound(word, value_words, value_lengths);
    may_be_exact = may_be_exact || bound >= MATCH_SCORE_WEIGHTS.fuzzy_exact_word;
    bound_sum += bound;
  }
  if (!may_be_exact ||
      bound_sum / static_cast<double>(text_words.size()) < MATCH_SCORE_WEIGHTS.fuzzy_least_average)
    return 0.0;
  double sum = 0.0;
  bool exact = false;
  bool near = false;
  for (std::string_view word : text_words) {
    const double best = best_word_similarity(word, value_words);
    if (best >= MATCH_SCORE_WEIGHTS.fuzzy_exact_word)
      exact = true;
    else if (best >= MATCH_SCORE_WEIGHTS.fuzzy_near_word)
      near = true;
    sum += best;
  }
  return scaled_average(sum, text_words.size(), exact, near);
}

// The same as the word-by-word comparison, each distinct word of the tally's text compared with
// the value once, the best similarities summed in the text's order as that comparison sums them.
double tally_similarity(std::span<const std::string_view> text_words, const WordTally& tally,
                        std::span<const std::string_view> value_words) {
  const auto distinct = tally.distinct();
  std::vector<double> best(distinct.size(), 0.0);
  bool exact = false;
  bool near = false;
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    best[i] = best_word_similarity(distinct[i].first, value_words);
    if (best[i] >= MATCH_SCORE_WEIGHTS.fuzzy_exact_word)
      exact = true;
    else if (best[i] >= MATCH_SCORE_WEIGHTS.fuzzy_near_word)
      near = true;
  }
  double sum = 0.0;
  for (std::string_view word : text_words) sum += best[tally.index(word)];
  return scaled_average(sum, text_words.size(), exact, near);
}

// fuzzy_word_similarity of a text of two words or more, the similarities the tally remembers
// aside from those the bounds settle.
double bounded_tally_similarity(std::span<const std::string_view> text_words,
                                const WordTally& tally, std::string_view value,
                                FoldedValue value_folded) {
  const std::vector<std::string_view> value_words = article_free_tokens(value_folded.text);
  if (value_words.size() < 2) return 0.0;
  // The margin covers the rounding of both sums; a bound below it leaves the average short.
  const double least =
      MATCH_SCORE_WEIGHTS.fuzzy_least_average * static_cast<double>(text_words.size());
  if (best_similarity_bound(tally, value_words) < least * (1.0 - 1e-9)) return 0.0;
  // Each word adds at most 1 when it is near some value word and less than NEAR_WORD otherwise.
  std::vector<std::string_view> distinct = value_words;
  std::ranges::sort(distinct);
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  std::size_t near = 0;
  for (std::string_view word : distinct) near += tally.count_near(word, is_near_word);
  const double n = static_cast<double>(text_words.size());
  const double near_bound =
      NEAR_WORD * n + (1.0 - NEAR_WORD) * std::min(static_cast<double>(near), n);
  if (near_bound < least * (1.0 - 1e-9)) return 0.0;
  if (const std::optional<double> known = tally.remembered_similarity(value)) return *known;
  const double similarity = tally_similarity(text_words, tally, value_words);
  tally.remember_similarity(value, similarity);
  return similarity;
}

}  // namespace

double fuzzy_word_similarity(std::span<const std::string_view> text_words, std::string_view value) {
  if (text_words.size() < 2) return 0.0;
  return fuzzy_word_similarity(text_words, FoldedValue{core::fold(value)});
}

double fuzzy_word_similarity(std::span<const std::string_view> text_words, FoldedValue value) {
  if (text_words.size() < 2) return 0.0;
  const std::vector<std::string_view> value_words = article_free_tokens(value.text);
  if (value_words.size() < 2) return 0.0;
  return fuzzy_word_similarity(text_words, std::span<const std::string_view>(value_words));
}

double fuzzy_word_similarity(std::span<const std::string_view> text_words, const WordTally& tally,
                             std::string_view value) {
  if (text_words.size() < 2) return 0.0;
  return fuzzy_word_similarity(text_words, tally, value, FoldedValue{core::fold(value)});
}

double fuzzy_word_similarity(std::span<const std::string_view> text_words, const WordTally& tally,
                             std::string_view value, FoldedValue value_folded) {
  if (text_words.size() < 2) return 0.0;
  // A long value costs more to split and bound than to look up, and a search meets it span after
  // span: its similarity is remembered whichever step settles it.
  if (value_folded.text.size() < REMEMBERED_VALUE_BYTES)
    return bounded_tally_similarity(text_words, tally, value, value_folded);
  if (const std::optional<double> known = tally.remembered_similarity(value)) return *known;
  const double similarity = bounded_tally_similarity(text_words, tally, value, value_folded);
  tally.remember_similarity(value, similarity);
  return similarity;
}

double fuzzy_word_similarity(std::string_view text, std::string_view value) {
  const std::string folded = core::fold(text);
  return fuzzy_word_similarity(article_free_tokens(folded), value);
}

}  // namespace korrimel::catalog
