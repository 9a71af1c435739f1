// The similarity of an edit distance between two texts.
#pragma once

#include <cstddef>

namespace korrimel::core::detail {

// 1 - d / n with the 1.0 of two empty texts.
inline double normalized_similarity(std::size_t distance, std::size_t longer) {
  if (longer == 0) return 1.0;
  return 1.0 - static_cast<double>(distance) / static_cast<double>(longer);
}

}  // namespace korrimel::core::detail
