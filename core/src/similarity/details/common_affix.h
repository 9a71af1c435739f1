// Equal leading and trailing scalars of two texts, which several metrics skip before the work.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace korrimel::core::detail {

// View: a std::u32string_view, or a std::string_view of texts known to be ASCII.
template <typename View>
std::size_t common_prefix(View a, View b) {
  std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

template <typename View>
std::size_t common_suffix(View a, View b) {
  std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[a.size() - 1 - i] == b[b.size() - 1 - i]) ++i;
  return i;
}

// Equal leading and trailing scalars never take part in an optimal edit script (Levenshtein or
// unrestricted Damerau-Levenshtein), so both kernels drop them first.
template <typename View>
void strip_common_affix(View& a, View& b) {
  std::size_t prefix = common_prefix(a, b);
  a.remove_prefix(prefix);
  b.remove_prefix(prefix);
  std::size_t suffix = common_suffix(a, b);
  a.remove_suffix(suffix);
  b.remove_suffix(suffix);
}

}  // namespace korrimel::core::detail
