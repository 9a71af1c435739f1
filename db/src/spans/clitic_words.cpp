#include "spans/clitic_words.h"

#include <algorithm>
#include <optional>
#include <string>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/unicode.h"
#include "resolve/context_text.h"
#include "spans/written_words.h"

namespace korrimel::catalog {
namespace {

constexpr std::string_view CURLY_APOSTROPHE = "\xE2\x80\x99";

// The written word without the punctuation that closes a clause or a sentence after it.
std::string_view without_closing_marks(std::string_view word) {
  while (!word.empty() &&
         std::string_view(".,;:!?\")]").find(word.back()) != std::string_view::npos)
    word.remove_suffix(1);
  return word;
}

// What the written word writes before an apostrophe (straight or curly) and then `ending`, in
// either case, perhaps before the punctuation that closes a clause or a sentence; none where it
// does not end so.
std::optional<std::string_view> before_clitic(std::string_view word, std::string_view ending) {
  word = without_closing_marks(word);
  if (word.size() <= ending.size()) return std::nullopt;
  const std::string_view tail = word.substr(word.size() - ending.size());
  if (!std::ranges::equal(tail, ending, [](char a, char b) { return core::ascii_lower(a) == b; }))
    return std::nullopt;
  std::string_view before = word.substr(0, word.size() - ending.size());
  for (const std::string_view apostrophe : {std::string_view("'"), CURLY_APOSTROPHE})
    if (before.ends_with(apostrophe)) return before.substr(0, before.size() - apostrophe.size());
  return std::nullopt;
}

bool ends_in_clitic(std::string_view word, std::string_view ending) {
  return before_clitic(word, ending).has_value();
}

// The written word is a negative contraction ("haven't", "won't"): its 't' follows an 'n'.
bool is_negative_contraction(std::string_view word) {
  const std::optional<std::string_view> stem = before_clitic(word, "t");
  return stem && !stem->empty() && core::ascii_lower(stem->back()) == 'n';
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

// Some word of the value as stored is a negative contraction whose stem folds to `stem`
// ("Ain't" for 'ain'): the value 'Ain' is no such word.
bool writes_negative_contraction(std::string_view value, std::string_view stem) {
  bool written = false;
  core::for_each_white_space_word(value, [&](std::string_view word) {
    if (written || !is_negative_contraction(word)) return;
    const std::string folded = core::fold(*before_clitic(word, "t"));
    const std::vector<std::string_view> parts = core::split_white_space(folded);
    written = !parts.empty() && parts.back() == stem;
  });
  return written;
}

// Some word of the value as stored is the contraction `unmarked`, written with or without its
// apostrophe ("Dont Look Back" or "Don't Look Back" for 'dont').
bool writes_unmarked_contraction(std::string_view value, std::string_view unmarked) {
  bool written = false;
  core::for_each_white_space_word(value, [&](std::string_view word) {
    std::string letters;
    for (const char c : without_closing_marks(word))
      if (c != '\'') letters += core::ascii_lower(c);
    for (std::size_t at; (at = letters.find(CURLY_APOSTROPHE)) != std::string::npos;)
      letters.erase(at, CURLY_APOSTROPHE.size());
    written = written || letters == unmarked;
  });
  return written;
}

// The value as stored writes the clitic token as the text did.
bool writes(std::string_view value, std::string_view token) {
  if (std::ranges::find(CLITIC_ENDINGS, token) != CLITIC_ENDINGS.end())
    return writes_clitic(value, token);
  if (UNMARKED_NEGATIVE_CONTRACTION_SET.contains(token))
    return writes_unmarked_contraction(value, token);
  return writes_negative_contraction(value, token);
}

}  // namespace

std::vector<bool> clitic_tokens(std::span<const std::string_view> tokens,
                                const WrittenWords& words) {
  std::vector<bool> clitics(tokens.size(), false);
  if (!words) return clitics;
  for (const WrittenWord& word : *words) {
    if (word.token_count < 2) continue;
    const std::size_t last = word.first_token + word.token_count - 1;
    if (std::ranges::find(CLITIC_ENDINGS, tokens[last]) == CLITIC_ENDINGS.end() ||
        !ends_in_clitic(word.text, tokens[last]))
      continue;
    clitics[last] = true;
    // The stem of "haven't" is no word of a name either.
    if (tokens[last] == "t" && is_negative_contraction(word.text) &&
        tokens[last - 1].ends_with('n'))
      clitics[last - 1] = true;
  }
  return clitics;
}

void drop_hits_on_clitics(std::vector<CatalogCandidate>& hits,
                          std::span<const std::string_view> tokens,
                          const std::vector<bool>& clitics) {
  // A contraction typed without its apostrophe is a word of the text as it stands: it may still
  // open a value that writes it ("dont stop believing" for "Don't Stop Believin'"), so it is no
  // silent word, only no word of any other value. A text of that word alone is taken as it stands.
  const auto unmarked = [&](std::string_view word) {
    return tokens.size() >= 2 && UNMARKED_NEGATIVE_CONTRACTION_SET.contains(word);
  };
  if (std::ranges::none_of(clitics, std::identity{}) && std::ranges::none_of(tokens, unmarked))
    return;
  std::erase_if(hits, [&](const CatalogCandidate& hit) {
    const std::vector<std::string_view> words = core::split_white_space(hit.matched_text);
    const std::vector<std::size_t> places = places_of(tokens, words);
    return !places.empty() && std::ranges::all_of(places, [&](std::size_t at) {
      for (std::size_t k = 0; k < words.size(); ++k)
        if ((clitics[at + k] || unmarked(words[k])) && !writes(hit.value(), words[k])) return true;
      return false;
    });
  });
}

}  // namespace korrimel::catalog
