#include "spans/ordinary_word_spans.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>

#include "korrimel/catalog/resolve/ranking.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/agreement.h"
#include "resolve/context_text.h"
#include "resolve/ranking_steps.h"
#include "spans/hit_reading.h"
#include "spans/written_words.h"
#include "text/english_words.h"
#include "text/function_words.h"

namespace korrimel::catalog {
namespace {

bool has_capital(std::string_view word) {
  for (std::size_t i = 0; i < word.size();)
    if (core::is_uppercase(core::next_scalar(word, i))) return true;
  return false;
}

// 'I' and its contractions are written with a capital whatever the writer's habit.
bool capital_by_rule(std::string_view word) {
  return word == "I" || word.starts_with("I'") || word.starts_with("I\u2019");
}

// Two letters or more, none small: a code or an initialism ('QX', 'BOX'), whose capitals are its
// own and mark no longer name.
bool in_capitals(std::string_view letters) {
  std::size_t capitals = 0;
  for (std::size_t i = 0; i < letters.size();) {
    const char32_t c = core::next_scalar(letters, i);
    if (core::is_uppercase(c)) {
      ++capitals;
    } else if (core::is_alphabetic(c)) {
      return false;
    }
  }
  return capitals >= 2;
}

// The runs of letters and digits of a written word, in order ("Warden's": 'Warden', 's').
std::vector<std::string_view> letter_runs(std::string_view word) {
  std::vector<std::string_view> runs;
  std::size_t start = word.size();
  for (std::size_t i = 0; i < word.size();) {
    const std::size_t at = i;
    const bool letter = core::is_alphanumeric(core::next_scalar(word, i));
    if (letter && start == word.size()) start = at;
    if (!letter && start != word.size()) {
      runs.push_back(word.substr(start, at - start));
      start = word.size();
    }
  }
  if (start != word.size()) runs.push_back(word.substr(start));
  return runs;
}

// No word of the hit's value stands beside its one word.
bool rests_on_one_word_alone(const CatalogCandidate& hit,
                             std::span<const std::string_view> beside) {
  const std::string value = core::fold(hit.value());
  return std::ranges::none_of(article_free_tokens(value), [&](std::string_view w) {
    return std::ranges::find(beside, w) != beside.end();
  });
}

}  // namespace

std::vector<WordReach> reach_by_case(std::string_view text,
                                     std::span<const std::string_view> tokens,
                                     const WrittenWords& words) {
  std::vector<WordReach> reach(tokens.size(), WordReach::Full);
  if (tokens.size() < 2) return reach;
  const std::vector<const WrittenWord*> written =
      words ? word_of_each_token(*words, tokens.size()) : std::vector<const WrittenWord*>{};
  const bool small_letters = std::ranges::any_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
  // The writer marks names with capitals: some word that opens no sentence has one.
  const bool capitals_mark_names =
      small_letters && words && std::ranges::any_of(*words, [](const WrittenWord& w) {
        return w.token_count > 0 && !w.opens_sentence && has_capital(w.text) &&
               !capital_by_rule(w.text);
      });
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (written.empty()) {
      reach[i] = WordReach::Guess;
    } else if (has_capital(written[i]->text)) {
      const bool made_a_name = small_letters && !written[i]->opens_sentence;
      reach[i] = made_a_name ? WordReach::Full : WordReach::Guess;
    } else {
      reach[i] = capitals_mark_names ? WordReach::Named : WordReach::Guess;
    }
  }
  return reach;
}

std::vector<WordReach> ordinary_word_reach(std::span<const std::string_view> tokens,
                                           std::vector<WordReach> by_case) {
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (!is_english_word(tokens[i])) by_case[i] = WordReach::Full;
  return by_case;
}

std::vector<WordReach> ordinary_word_reach(std::string_view text,
                                           std::span<const std::string_view> tokens,
                                           const WrittenWords& words) {
  return ordinary_word_reach(tokens, reach_by_case(text, tokens, words));
}

std::vector<bool> caseless_words(const std::vector<WordReach>& by_case) {
  const bool prose = by_case.size() >= PROSE_WORD_COUNT;
  std::vector<bool> caseless(by_case.size());
  for (std::size_t i = 0; i < by_case.size(); ++i)
    caseless[i] = by_case[i] == WordReach::Guess || (prose && by_case[i] == WordReach::Named);
  return caseless;
}

std::vector<bool> joined_capitals(std::string_view text, std::span<const std::string_view> tokens,
                                  const WrittenWords& words) {
  std::vector<bool> joined(tokens.size(), false);
  const bool small_letters = std::ranges::any_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
  if (tokens.size() < 2 || !words || !small_letters) return joined;
  const std::vector<const WrittenWord*> written = word_of_each_token(*words, tokens.size());
  // Per token, the run of letters it was written as, where a word's runs are its tokens one for
  // one ('Warden' and 's' of "Warden's"); else the whole word for its first token and nothing
  // for the rest, so that no name is read inside a word that cannot be taken apart.
  std::vector<std::string_view> letters(tokens.size());
  // Per token, it ends its word in a letter or digit: a comma, a full stop or a dash after it
  // ends the name.
  std::vector<bool> ends_in_letter(tokens.size(), false);
  for (const WrittenWord& w : *words) {
    if (w.token_count == 0) continue;
    const std::vector<std::string_view> runs = letter_runs(w.text);
    const bool one_for_one = runs.size() == w.token_count;
    for (std::size_t k = 0; k < w.token_count; ++k)
      letters[w.first_token + k] = one_for_one ? runs[k] : k == 0 ? w.text : std::string_view{};
    ends_in_letter[w.first_token + w.token_count - 1] =
        !runs.empty() && runs.back().data() + runs.back().size() == w.text.data() + w.text.size();
  }
  const auto marks_name = [&](std::size_t i) {
    const WrittenWord& w = *written[i];
    return has_capital(letters[i]) && !in_capitals(letters[i]) && !capital_by_rule(w.text) &&
           !w.opens_sentence;
  };
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const WrittenWord* first = written[i];
    const WrittenWord* next = written[i + 1];
    // A line break ends a name as a full stop does (a greeting, a signature, an item of a list).
    const auto on_one_line = [&] {
      const char* end = first->text.data() + first->text.size();
      return std::string_view(end, static_cast<std::size_t>(next->text.data() - end))
                 .find_first_of("\n\r") == std::string_view::npos;
    };
    const bool adjacent =
        first == next || (next == first + 1 && ends_in_letter[i] && on_one_line());
    joined[i] = adjacent && marks_name(i) && marks_name(i + 1);
  }
  return joined;
}

bool names_as_written(const CatalogCandidate& hit) {
  // An alias worth no more than a word of the value is read as that word would be.
  return (names_exactly(hit) || names_in_the_plural(hit)) && !named_by_weak_alias(hit);
}

OrdinaryWordSpans::OrdinaryWordSpans(std::span<const std::string_view> tokens,
                                     std::vector<WordReach> reach)
    : tokens_(tokens),
      reach_(std::move(reach)),
      limits_any_(std::ranges::any_of(reach_, [](WordReach r) { return r != WordReach::Full; })) {}

std::vector<WordReach> OrdinaryWordSpans::reach(std::span<const std::string_view> words) const {
  std::vector<WordReach> widest(words.size(), WordReach::Full);
  bool placed = false;
  for (const std::size_t place : places_of(tokens_, words)) {
    for (std::size_t i = 0; i < words.size(); ++i)
      widest[i] = placed ? std::max(widest[i], reach_[place + i]) : reach_[place + i];
    placed = true;
  }
  return widest;
}

WordReach OrdinaryWordSpans::hit_reach(std::span<const std::string_view> words,
                                       const std::vector<WordReach>& reach,
                                       const CatalogCandidate& hit) {
  if (names_as_written(hit)) return WordReach::Full;
  if (words.size() == 1) return reach.front();
  const std::string named = matched_name(hit);
  const std::vector<std::string_view> named_words = article_free_tokens(named);
  // Word for word, unless an ordinary word of lesser reach is only taken for a mistyped word of
  // the value: that is as much a guess as in a span of its own.
  const auto as_written = [&](std::size_t i) {
    return reach[i] == WordReach::Full || article_free_tokens(words[i]).empty() ||
           std::ranges::find(named_words, words[i]) != named_words.end();
  };
  bool all_as_written = true;
  for (std::size_t i = 0; i < words.size(); ++i) all_as_written = all_as_written && as_written(i);
  if (all_as_written && matches_word_for_word(hit)) return WordReach::Full;
  std::optional<WordReach> widest;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (std::ranges::any_of(named_words,
                            [&](std::string_view w) { return tokens_near_match(words[i], w); }))
      widest = std::max(widest.value_or(reach[i]), reach[i]);
  return widest.value_or(WordReach::Full);
}

std::vector<std::string_view> OrdinaryWordSpans::words_beside(std::string_view word) const {
  std::vector<std::string_view> beside;
  const std::string_view run[] = {word};
  for (const std::size_t at : places_of(tokens_, run)) {
    if (at > 0) beside.push_back(tokens_[at - 1]);
    if (at + 1 < tokens_.size()) beside.push_back(tokens_[at + 1]);
  }
  // A value of several words may hold a function word ('of' of 'Head of Potting'): beside any
  // ordinary word, it is no sign of the value.
  std::erase_if(beside, [&](std::string_view w) { return w == word || is_function_word(w); });
  return beside;
}

void OrdinaryWordSpans::keep_within_reach(std::string_view span,
                                          std::vector<CatalogCandidate>& hits,
                                          std::vector<CatalogCandidate>& guesses) const {
  if (!limits_any_ || hits.empty()) return;
  const std::vector<std::string_view> words = core::split_white_space(span);
  const std::vector<WordReach> reach = this->reach(words);
  if (std::ranges::all_of(reach, [](WordReach r) { return r == WordReach::Full; })) return;
  // In prose, the words beside a one-word span, read once for all its guesses.
  const bool prose_word = words.size() == 1 && tokens_.size() >= PROSE_WORD_COUNT;
  std::optional<std::vector<std::string_view>> beside;
  std::vector<CatalogCandidate> kept;
  for (CatalogCandidate& hit : hits) {
    switch (hit_reach(words, reach, hit)) {
      case WordReach::Full:
        kept.push_back(std::move(hit));
        break;
      case WordReach::Guess:
        if (prose_word) {
          if (!beside) beside = words_beside(words.front());
          if (rests_on_one_word_alone(hit, *beside)) break;
        }
        read_as_guess(hit);
        guesses.push_back(std::move(hit));
        break;
      case WordReach::Named:
        break;
    }
  }
  hits = std::move(kept);
}

void append_guesses(std::vector<CatalogCandidate>& ranked, std::vector<CatalogCandidate> guesses,
                    std::uint64_t top_n) {
  if (guesses.empty()) return;
  rank_catalog_candidates(guesses, {.top_n = top_n, .penalties = Penalties::Apply});
  std::unordered_set<std::string_view> named;
  for (const CatalogCandidate& c : ranked)
    if (names_exactly(c))
      core::for_each_white_space_word(c.matched_text, [&](std::string_view w) { named.insert(w); });
  std::erase_if(guesses, [&](const CatalogCandidate& guess) {
    bool all_named = true;
    core::for_each_white_space_word(guess.matched_text, [&](std::string_view w) {
      all_named = all_named && named.contains(w);
    });
    return all_named || std::ranges::any_of(ranked, [&](const CatalogCandidate& c) {
             return c.table == guess.table && c.field == guess.field && c.value() == guess.value();
           });
  });
  if (guesses.empty()) return;
  if (!ranked.empty()) {
    // Word-for-word hits lead whatever their scores, so the lowest score need not be the last.
    // Tested as the ambiguity test computes it, so that no rounding leaves a guess in the margin.
    const double lowest =
        std::ranges::min(ranked, {}, &CatalogCandidate::ranking_score).ranking_score;
    double ceiling = lowest - CATALOG_AMBIGUITY_MARGIN;
    while (lowest - ceiling <= CATALOG_AMBIGUITY_MARGIN)
      ceiling = std::nextafter(ceiling, -std::numeric_limits<double>::infinity());
    const double lowered = std::max(0.0, guesses.front().ranking_score - ceiling);
    for (CatalogCandidate& guess : guesses)
      guess.ranking_score = std::min(guess.ranking_score - lowered, ceiling);
  }
  ranked.insert(ranked.end(), std::make_move_iterator(guesses.begin()),
                std::make_move_iterator(guesses.end()));
  if (ranked.size() > top_n) ranked.resize(top_n);
}

}  // namespace korrimel::catalog
