/*
 * Derives aliases by dropping a leading article from short multi-word values. next_word_trimmed
 * cuts a value at white space and strips quote, bracket and punctuation edges from each run.
 * generate_article_aliases walks every sampled value, keeps values of 2 to 8 such words whose
 * first word folds to an entry of LEADING_ARTICLES, and screens the joined remainder. Each
 * remainder that passes is offered to AliasCandidates, which returns only the unambiguous ones.
 * The span overload wraps the values in SampledFolds first.
 */
#include "aliases/generators/article_aliases.h"

#include <string>

#include "aliases/alias_candidate_map.h"
#include "aliases/alias_text_checks.h"
#include "aliases/alias_words.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "profile/generic_words.h"
#include "text/word_set.h"

namespace korrimel::catalog {
namespace {

// Compilation fails if the article table does not pass is_checked_word_table.
static_assert(is_checked_word_table(LEADING_ARTICLES));

constexpr std::string_view WORD_EDGES = "\"'(),.:;[]";
constexpr std::size_t MIN_WORDS = 2;
constexpr std::size_t MAX_WORDS = 8;
constexpr std::size_t MIN_ALPHANUMERICS = 4;

// A fold with no words leaves all true, but callers reject an empty fold before calling.
bool all_stopwords(std::string_view folded) {
  bool all = true;
  alias_words::for_each_folded_word(folded,
                                    [&](std::string_view word) { all = all && is_stopword(word); });
  return all;
}

}  // namespace

std::optional<std::string_view> next_word_trimmed(std::string_view text, std::size_t& position) {
  // The outer loop repeats when a run trims to nothing: in The "" Mill the run "" is skipped and
  // Mill is returned.
  while (position < text.size()) {
    std::size_t start = position;
    while (start < text.size()) {
      std::size_t next = start;
      // next is a copy, so start stops on the first non-space scalar instead of moving past it.
      if (!core::is_white_space(core::next_scalar(text, next))) break;
      start = next;
    }
    std::size_t end = start;
    while (end < text.size()) {
      std::size_t next = end;
      if (core::is_white_space(core::next_scalar(text, next))) break;
      end = next;
    }
    position = end;
    std::string_view word = alias_words::trim_edges(text.substr(start, end - start), WORD_EDGES);
    if (!word.empty()) return word;
  }
  return std::nullopt;
}

std::vector<GeneratedAlias> generate_article_aliases(const SampledFolds& field) {
  AliasCandidates candidates(field, ConflictVariant::PrefixAndWord);
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const std::string& value_fold = field.fold(i);
    if (value_fold.empty()) continue;
    std::string_view value = field.value(i).value;
    words.clear();
    std::size_t position = 0;
    while (auto word = next_word_trimmed(value, position)) {
      words.push_back(*word);
      // Reading stops at the ninth word, which is enough for the check below to reject the value
      // without scanning a long text.
      if (words.size() > MAX_WORDS) break;
    }
    if (words.size() < MIN_WORDS || words.size() > MAX_WORDS) continue;
    if (!is_one_of(std::string_view(core::fold(words.front())), LEADING_ARTICLES)) continue;

    std::string rest = alias_words::join(std::span(words).subspan(1));
    std::string rest_fold = core::fold(rest);
    // The alias must differ from the value by fold and keep at least two characters.
    if (rest_fold.empty() || rest_fold == value_fold || core::scalar_count(rest_fold) < 2) continue;
    if (count_alphanumeric_chars(rest_fold, MIN_ALPHANUMERICS) < MIN_ALPHANUMERICS) continue;
    if (all_stopwords(rest_fold)) continue;
    candidates.offer_folded(i, std::move(rest), rest_fold);
  }
  // keep_unambiguous consumes the candidates, so the candidate set is not used after this line.
  return std::move(candidates).keep_unambiguous();
}

std::vector<GeneratedAlias> generate_article_aliases(std::span<const ValueCount> values) {
  return generate_article_aliases(SampledFolds(values));
}

}  // namespace korrimel::catalog
