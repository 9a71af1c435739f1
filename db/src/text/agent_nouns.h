// A noun naming who or what does a thing, made from an ordinary English word with "-er" or "-or"
// ('polisher', 'sprayer', 'regulator', 'plasterer'). The word list (english_words.h) holds the
// common ones ('printer', 'driver') but leaves out many a trade or a device is called so; in a
// sentence such a noun is as ordinary as the word it is made from. The word made from has at least
// AGENT_BASE_LEAST letters, so that a name is not read as a short word with an ending ('Oaker').
// Folded words, compared byte for byte. Pure.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/english_words.h"

namespace korrimel::catalog {

inline constexpr std::size_t AGENT_BASE_LEAST = 4;

inline bool is_agent_noun_of_english_word(std::string_view folded_word) {
  for (const std::string_view ending : std::array<std::string_view, 2>{"er", "or"}) {
    if (!folded_word.ends_with(ending) || folded_word.size() < AGENT_BASE_LEAST + ending.size())
      continue;
    const std::string_view base = folded_word.substr(0, folded_word.size() - ending.size());
    // The word itself ('polish'), its final e dropped before the ending ('regulate'), or its last
    // consonant doubled ('scrub' of 'scrubber').
    if (is_english_word(base) || is_english_word(std::string(base) + 'e')) return true;
    const std::size_t n = base.size();
    if (n > AGENT_BASE_LEAST && base[n - 1] == base[n - 2] &&
        is_english_word(base.substr(0, n - 1)))
      return true;
  }
  return false;
}

}  // namespace korrimel::catalog
