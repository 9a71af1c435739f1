// The last white-space token of a text, whose codes the phonetic feature compares.
#pragma once

#include <cstddef>
#include <string_view>

#include "korrimel/core/unicode.h"

namespace korrimel::core::detail {

inline std::string_view last_token(std::string_view text) {
  std::size_t end = text.size();
  // Walk back over trailing white space, then over the token.
  auto scalar_before = [&](std::size_t pos, std::size_t& start) {
    start = pos - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t i = start;
    return next_scalar(text, i);
  };
  std::size_t start = 0;
  while (end > 0 && is_white_space(scalar_before(end, start))) end = start;
  std::size_t begin = end;
  while (begin > 0 && !is_white_space(scalar_before(begin, start))) begin = start;
  return text.substr(begin, end - begin);
}

}  // namespace korrimel::core::detail
