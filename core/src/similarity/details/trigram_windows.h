// The trigram windows of a decoded text, shared by the feature scorer and the trigram sets.
#pragma once

#include <string_view>
#include <vector>

#include "korrimel/core/similarity/char_trigrams.h"

namespace korrimel::core::detail {

// Windows of three consecutive scalars, packed, in text order (not deduplicated).
inline void trigram_windows(std::u32string_view s, std::vector<CharTrigram>& out) {
  out.clear();
  if (s.size() < 3) return;
  out.reserve(s.size() - 2);
  for (std::size_t i = 0; i + 2 < s.size(); ++i)
    out.push_back(pack_char_trigram(s[i], s[i + 1], s[i + 2]));
}

}  // namespace korrimel::core::detail
