// Comparisons that ignore the letter case of ASCII letters only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

// The text begins with the prefix, which is given in lower case.
inline bool starts_with_ignoring_ascii_case(std::string_view text, std::string_view lower_prefix) {
  if (text.size() < lower_prefix.size()) return false;
  for (std::size_t i = 0; i < lower_prefix.size(); ++i)
    if (core::ascii_lower(text[i]) != lower_prefix[i]) return false;
  return true;
}

// The text equals the word, which is given in lower case.
inline bool equals_ignoring_ascii_case(std::string_view text, std::string_view lower_word) {
  return text.size() == lower_word.size() && starts_with_ignoring_ascii_case(text, lower_word);
}

// The text holds the part, which is given in lower case.
inline bool contains_ignoring_ascii_case(std::string_view text, std::string_view lower_part) {
  for (std::size_t start = 0; start + lower_part.size() <= text.size(); ++start)
    if (starts_with_ignoring_ascii_case(text.substr(start), lower_part)) return true;
  return false;
}

// The text with its ASCII letters in lower case; other bytes stay as they are.
inline std::string ascii_lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = core::ascii_lower(c);
  return out;
}

}  // namespace korrimel::catalog
