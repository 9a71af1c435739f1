// The length of the common start of two texts, counted in Unicode scalar values.
#pragma once

#include <cstddef>
#include <string_view>

#include "korrimel/core/unicode.h"

namespace korrimel::catalog {

inline std::size_t shared_prefix_chars(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0, shared = 0;
  while (i < a.size() && j < b.size()) {
    if (core::next_scalar(a, i) != core::next_scalar(b, j)) break;
    ++shared;
  }
  return shared;
}

}  // namespace korrimel::catalog
