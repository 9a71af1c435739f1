// Two ordinary English words written as one ('carpool', 'dropship', 'offline'). The word list
// (english_words.h) holds the compounds usage has settled on ('paperwork'), not each one a writer
// runs together; in a sentence such a word is as ordinary as its parts. Each part has at least
// COMPOUND_PART_LEAST letters, and the second is no function word, so that a name is not read as
// a word followed by a piece it only happens to end in ('germ any', 'zeal and'). Folded words,
// compared byte for byte. Pure.
#pragma once

#include <cstddef>
#include <string>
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

// The "-ing" form of an ordinary English word of COMPOUND_PART_LEAST letters or more: the word
// itself ('washing' of 'wash'), its final e dropped ('diving' of 'dive') or its last consonant
// doubled ('shopping' of 'shop'). Not a word that only ends so ('thing', 'spring').
inline bool is_doing_of_english_word(std::string_view folded_word) {
  constexpr std::string_view ending = "ing";
  if (!folded_word.ends_with(ending) || folded_word.size() < COMPOUND_PART_LEAST + ending.size())
    return false;
  const std::string_view base = folded_word.substr(0, folded_word.size() - ending.size());
  if (is_english_word(base) || is_english_word(std::string(base) + 'e')) return true;
  const std::size_t n = base.size();
  return n > COMPOUND_PART_LEAST && base[n - 1] == base[n - 2] &&
         is_english_word(base.substr(0, n - 1));
}

// An ordinary English word run together with the "-ing" form of another ('tankscrubbing',
// 'lawnraking', 'boatpainting'): it names a doing, where two words run together may as well
// name a place or a firm ('Fairfield').
inline bool joins_a_word_and_a_doing(std::string_view folded_word) {
  for (std::size_t cut = COMPOUND_PART_LEAST; cut + COMPOUND_PART_LEAST <= folded_word.size();
       ++cut) {
    const std::string_view head = folded_word.substr(0, cut), tail = folded_word.substr(cut);
    if (is_english_word(head) && is_doing_of_english_word(tail)) return true;
  }
  return false;
}

}  // namespace korrimel::catalog
