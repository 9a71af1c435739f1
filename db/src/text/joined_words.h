// Words written back as one text. Pure.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace korrimel::catalog {

// The words joined with single spaces (U+0020), as a span of folded words is written.
inline std::string joined_words(std::span<const std::string_view> words) {
  std::string text;
  for (const std::string_view word : words) text.append(text.empty() ? "" : " ").append(word);
  return text;
}

}  // namespace korrimel::catalog
