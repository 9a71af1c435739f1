// The ordinary words of English (english_word_list.h: the common size levels of a published word
// list that keeps names apart; clipped_words.h: the clipped forms and abbreviations it lacks): a
// word a sentence is made of, which a value may happen to resemble.
// The table is kept by word length, each length's words sorted and written one after another, so a
// lookup is a binary search among words of its own length with no table of pointers to load.
// Folded words, compared byte for byte. The table is too large to check at every compile: a test
// checks that it is sorted as the lookup needs.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/clipped_words.h"
#include "text/english_word_list.h"

namespace korrimel::catalog {

// In the published list only; is_english_word adds the clipped forms.
constexpr bool is_listed_english_word(std::string_view folded_word) {
  const std::size_t n = folded_word.size();
  if (n == 0 || n >= ENGLISH_WORDS_BY_LENGTH.size()) return false;
  const std::string_view words = ENGLISH_WORDS_BY_LENGTH[n];
  std::size_t low = 0, high = words.size() / n;  // the word, if there, is among [low, high)
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const std::string_view word = words.substr(middle * n, n);
    if (word == folded_word) return true;
    if (word < folded_word)
      low = middle + 1;
    else
      high = middle;
  }
  return false;
}

constexpr bool is_english_word(std::string_view folded_word) {
  return is_listed_english_word(folded_word) || is_clipped_word(folded_word);
}

}  // namespace korrimel::catalog
