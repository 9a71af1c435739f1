#include "spans/initial_letters.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/unicode.h"
#include "spans/hit_reading.h"

namespace korrimel::catalog {
namespace {

// The alias's one-letter word stands, in the words, only as the first letter of a longer word that
// is no word of the alias.
bool letter_read_as_word(std::string_view letter, const std::vector<std::string_view>& alias,
                         const std::vector<std::string_view>& words) {
  if (std::ranges::find(words, letter) != words.end()) return false;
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
    flagged[i] = std::ranges::any_of(alias_words, [&](std::string_view a) {
      return a.size() == 1 && core::is_ascii_alpha(a.front()) &&
             letter_read_as_word(a, alias_words, words);
    });
  }
  return flagged;
}

}  // namespace korrimel::catalog
