#include "spans/initial_letters.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/unicode.h"
#include "spans/hit_reading.h"

namespace korrimel::catalog {
namespace {

// A word of the text is the alias's words from `first` to `last` written without their spaces:
// 'selbys' for "selby s", 'jp' for "j p".
bool joins_alias_words(std::string_view word, const std::vector<std::string_view>& alias,
                       std::size_t first, std::size_t last) {
  std::string joined;
  for (std::size_t k = first; k <= last; ++k) joined.append(alias[k]);
  return joined == word;
}

// The letter at `at` of the alias is written in the words, alone or joined to the alias's words
// beside it.
bool letter_written(std::size_t at, const std::vector<std::string_view>& alias,
                    const std::vector<std::string_view>& words) {
  return std::ranges::any_of(words, [&](std::string_view w) {
    for (std::size_t first = 0; first <= at; ++first)
      for (std::size_t last = at; last < alias.size(); ++last)
        if (joins_alias_words(w, alias, first, last)) return true;
    return false;
  });
}

// The alias's one-letter word at `at` stands, in the words, only as the first letter of a longer
// word that is no word of the alias.
bool letter_read_as_word(std::size_t at, const std::vector<std::string_view>& alias,
                         const std::vector<std::string_view>& words) {
  const std::string_view letter = alias[at];
  if (letter_written(at, alias, words)) return false;
  return std::ranges::any_of(words, [&](std::string_view w) {
    return w.size() > 1 && w.front() == letter.front() &&
           std::ranges::find(alias, w) == alias.end();
  });
}

}  // namespace

std::vector<bool> initials_read_as_words(const std::vector<CatalogCandidate>& hits) {
  std::vector<bool> flagged(hits.size(), false);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (!hits[i].matched_by_alias()) continue;
    const std::string alias = matched_name(hits[i]);
    const std::vector<std::string_view> alias_words = core::split_white_space(alias);
    const std::vector<std::string_view> words = core::split_white_space(hits[i].matched_text);
    for (std::size_t at = 0; at < alias_words.size() && !flagged[i]; ++at)
      flagged[i] = alias_words[at].size() == 1 && core::is_ascii_alpha(alias_words[at].front()) &&
                   letter_read_as_word(at, alias_words, words);
  }
  return flagged;
}

}  // namespace korrimel::catalog
