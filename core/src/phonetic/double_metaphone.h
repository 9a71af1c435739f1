// Double Metaphone codes of a word (code length four). The phonetic index stores these codes in
// resolver snapshots, so the encoder must keep giving exactly the same codes for a given text.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace korrimel::core {

struct DoubleMetaphoneCode {
  std::string primary;    // 0 to 4 characters from A F H J K L M N P R S T X and '0' (TH)
  std::string alternate;  // 0 to 4 characters; equals `primary` when no rule gave an alternate

  friend bool operator==(const DoubleMetaphoneCode&, const DoubleMetaphoneCode&) = default;
};

// Encodes the ASCII letters of `text` as one word (everything else is dropped, so "Mary Ann" is
// read as MARYANN). Both codes are empty when no letter remains or the letters code to nothing.
DoubleMetaphoneCode encode_double_metaphone(std::string_view text);

// True when the `length` letters of `word` from `start` equal one of `candidates`; false when
// `start` is negative or the word is too short. Positions past the word never match anything.
bool string_at(std::string_view word, std::ptrdiff_t start, std::size_t length,
               std::initializer_list<std::string_view> candidates);

}  // namespace korrimel::core
