#include "spans/clitic_words.h"

#include <algorithm>
#include <optional>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/context_text.h"
#include "spans/written_words.h"

namespace korrimel::catalog {
namespace {

// The written word ends in an apostrophe (straight or curly) and then `ending`, in either case,
// perhaps before the punctuation that closes a clause or a sentence.
bool ends_in_clitic(std::string_view word, std::string_view ending) {
  while (!word.empty() &&
         std::string_view(".,;:!?\")]").find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  if (word.size() <= ending.size()) return false;
  const std::string_view tail = word.substr(word.size() - ending.size());
  if (!std::ranges::equal(tail, ending, [](char a, char b) { return core::ascii_lower(a) == b; }))
    return false;
  const std::string_view before = word.substr(0, word.size() - ending.size());
  return before.ends_with('\'') || before.ends_with("\xE2\x80\x99");
}

// Some word of the value as stored ends in the apostrophe and the ending ("Macy's" for 's'): a
// value that only holds the letter as a word of its own ('M.A.' for 'm', 'Kumar S' for 's') is
// not named by it.
bool writes_clitic(std::string_view value, std::string_view ending) {
  bool written = false;
  core::for_each_white_space_word(
      value, [&](std::string_view word) { written = written || ends_in_clitic(word, ending); });
  return written;
}

}  // namespace

std::vector<bool> clitic_tokens(std::span<const std::string_view> tokens,
                                const WrittenWords& words) {
  std::vector<bool> clitics(tokens.size(), false);
  if (!words) return clitics;
  for (const WrittenWord& word : *words) {
    if (word.token_count < 2) continue;
    const std::size_t last = word.first_token + word.token_count - 1;
    if (std::ranges::find(CLITIC_ENDINGS, tokens[last]) != CLITIC_ENDINGS.end() &&
        ends_in_clitic(word.text, tokens[last]))
      clitics[last] = true;
  }
  return clitics;
}

void drop_hits_on_clitics(std::vector<CatalogCandidate>& hits,
                          std::span<const std::string_view> tokens,
                          const std::vector<bool>& clitics) {
  if (std::ranges::none_of(clitics, std::identity{})) return;
  std::erase_if(hits, [&](const CatalogCandidate& hit) {
    const std::vector<std::string_view> words = core::split_white_space(hit.matched_text);
    const std::vector<std::size_t> places = places_of(tokens, words);
    return !places.empty() && std::ranges::all_of(places, [&](std::size_t at) {
      for (std::size_t k = 0; k < words.size(); ++k)
        if (clitics[at + k] && !writes_clitic(hit.value(), words[k])) return true;
      return false;
    });
  });
}

}  // namespace korrimel::catalog
