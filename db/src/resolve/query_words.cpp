#include "resolve/query_words.h"

#include <algorithm>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/match_score_words.h"
#include "resolve/ranking_weights.h"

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

bool has_upper_case_token(std::string_view text, std::string_view key) {
  bool found = false;
  core::for_each_white_space_word(text, [&](std::string_view w) {
    if (found) return;
    std::size_t letters = 0;
    bool upper = false;
    bool lower = false;
    for (char c : w) {
      if (!core::is_ascii_alpha(c)) continue;
      ++letters;
      upper = upper || (c >= 'A' && c <= 'Z');
      lower = lower || (c >= 'a' && c <= 'z');
    }
    found = letters >= 2 && letters <= 8 && upper && !lower && core::fold(w) == key;
  });
  return found;
}

double fuzzy_word_similarity(std::span<const std::string_view> text_words, std::string_view value) {
  if (text_words.size() < 2) return 0.0;
  const std::string value_folded = core::fold(value);
  const std::vector<std::string_view> value_words = article_free_tokens(value_folded);
  if (value_words.size() < 2) return 0.0;
  double sum = 0.0;
  bool exact = false;
  bool near = false;
  for (std::string_view word : text_words) {
    double best = 0.0;
    for (std::string_view other : value_words) best = std::max(best, word_similarity(word, other));
    if (best >= MATCH_SCORE_WEIGHTS.fuzzy_exact_word)
      exact = true;
    else if (best >= MATCH_SCORE_WEIGHTS.fuzzy_near_word)
      near = true;
    sum += best;
  }
  if (!exact || !near) return 0.0;
  const double average = sum / static_cast<double>(text_words.size());
  return average < MATCH_SCORE_WEIGHTS.fuzzy_least_average
             ? 0.0
             : MATCH_SCORE_WEIGHTS.fuzzy_scale * average;
}

double fuzzy_word_similarity(std::string_view text, std::string_view value) {
  const std::string folded = core::fold(text);
  return fuzzy_word_similarity(article_free_tokens(folded), value);
}

}  // namespace korrimel::catalog
