// Two ordinary English words written as one ('carpool', 'dropship', 'offline'). The word list
// (english_words.h) holds the compounds usage has settled on ('paperwork'), not each one a writer
// runs together; in a sentence such a word is as ordinary as its parts. Each part has at least
// COMPOUND_PART_LEAST letters, and the second is no function word, so that a name is not read as
// a word followed by a piece it only happens to end in ('germ any', 'zeal and'). Folded words,
// compared byte for byte. Pure.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/english_words.h"
#include "text/function_words.h"

namespace korrimel::catalog {

inline constexpr std::size_t COMPOUND_PART_LEAST = 3;

inline bool joins_two_english_words(std::string_view folded_word) {
  for (std::size_t cut = COMPOUND_PART_LEAST; cut + COMPOUND_PART_LEAST <= folded_word.size();
       ++cut) {
    const std::string_view head = folded_word.substr(0, cut), tail = folded_word.substr(cut);
    if (is_english_word(head) && is_english_word(tail) && !is_function_word(tail)) return true;
  }
  return false;
}

}  // namespace korrimel::catalog
