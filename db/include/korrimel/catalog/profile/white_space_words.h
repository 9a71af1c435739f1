// A word iterator over a text: the maximal runs of characters without the Unicode White_Space
// property, in order, as views into the text. Nothing is allocated.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

class WhiteSpaceWords {
 public:
  // The text must outlive the iterator and the words it yields.
  explicit WhiteSpaceWords(std::string_view text) : text_(text) {}

  std::optional<std::string_view> next() {
    std::size_t start = skip(true);
    if (start == text_.size()) return std::nullopt;
    std::size_t end = skip(false);
    return text_.substr(start, end - start);
  }

 private:
  // Advances past characters whose White_Space property equals `space`; returns the new position.
  std::size_t skip(bool space) {
    while (pos_ < text_.size()) {
      std::size_t next = pos_;
      if (core::is_white_space(core::next_scalar(text_, next)) != space) break;
      pos_ = next;
    }
    return pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The number of whitespace words of the text, counting no further than limit.
inline std::size_t count_white_space_words(std::string_view text, std::size_t limit) {
  WhiteSpaceWords words(text);
  std::size_t n = 0;
  while (n < limit && words.next()) ++n;
  return n;
}

}  // namespace korrimel::catalog
