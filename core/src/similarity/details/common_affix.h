// Equal leading and trailing scalars of two texts, which several metrics skip before the work.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace korrimel::core::detail {

inline std::size_t common_prefix(std::u32string_view a, std::u32string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

inline std::size_t common_suffix(std::u32string_view a, std::u32string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[a.size() - 1 - i] == b[b.size() - 1 - i]) ++i;
  return i;
}

// Equal leading and trailing scalars never take part in an optimal edit script (Levenshtein or
// unrestricted Damerau-Levenshtein), so both kernels drop them first.
inline void strip_common_affix(std::u32string_view& a, std::u32string_view& b) {
  std::size_t prefix = common_prefix(a, b);
  a.remove_prefix(prefix);
  b.remove_prefix(prefix);
  std::size_t suffix = common_suffix(a, b);
  a.remove_suffix(suffix);
  b.remove_suffix(suffix);
}

}  // namespace korrimel::core::detail
