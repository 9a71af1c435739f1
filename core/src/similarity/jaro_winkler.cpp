// Jaro-Winkler similarity; wide match windows search the other text's bit-vectors.
#include "similarity/jaro_winkler.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "similarity/details/common_affix.h"
#include "similarity/details/kernels.h"
#include "similarity/details/scalars.h"

namespace korrimel::core {

using detail::WORD;

double jaro_winkler_similarity(std::u32string_view a, std::u32string_view b) {
  const std::size_t la = a.size();
  const std::size_t lb = b.size();
  if (la == 0 && lb == 0) return 1.0;
  if (la == 0 || lb == 0) return 0.0;
  const std::size_t half = std::max(la, lb) / 2;
  const std::size_t window = half == 0 ? 0 : half - 1;

  thread_local std::vector<unsigned char> a_matched;
  thread_local std::vector<unsigned char> b_matched;
  a_matched.assign(la, 0);
  b_matched.assign(lb, 0);
  std::size_t matches = 0;
  if (window < 8) {
    for (std::size_t i = 0; i < la; ++i) {
      std::size_t lo = i > window ? i - window : 0;
      std::size_t hi = std::min(lb, i + window + 1);
      for (std::size_t j = lo; j < hi; ++j) {
        if (!b_matched[j] && a[i] == b[j]) {
          b_matched[j] = 1;
          a_matched[i] = 1;
          ++matches;
          break;
        }
      }
    }
  } else {
    // Wide windows: the first free equal position is the lowest set bit of b's bit-vector for
    // a[i], less the matched positions, cut to the window.
    const PatternBits positions(b);
    thread_local std::vector<std::uint64_t> free_bits;
    free_bits.assign(positions.blocks(), ~std::uint64_t(0));
    for (std::size_t i = 0; i < la; ++i) {
      const std::size_t lo = i > window ? i - window : 0;
      const std::size_t hi = std::min(lb, i + window + 1);
      if (lo >= hi) continue;
      for (std::size_t w = lo / WORD; w <= (hi - 1) / WORD; ++w) {
        std::uint64_t candidates = positions.get(w, a[i]) & free_bits[w];
        const std::size_t base = w * WORD;
        if (lo > base) candidates &= ~std::uint64_t(0) << (lo - base);
        if (hi < base + WORD) candidates &= (std::uint64_t(1) << (hi - base)) - 1;
        if (candidates == 0) continue;
        const std::size_t j = base + static_cast<std::size_t>(std::countr_zero(candidates));
        free_bits[w] &= ~(std::uint64_t(1) << (j - base));
        b_matched[j] = 1;
        a_matched[i] = 1;
        ++matches;
        break;
      }
    }
  }
  if (matches == 0) return 0.0;
  std::size_t half_transpositions = 0;
  std::size_t k = 0;
  for (std::size_t i = 0; i < la; ++i) {
    if (!a_matched[i]) continue;
    while (!b_matched[k]) ++k;
    if (a[i] != b[k]) ++half_transpositions;
    ++k;
  }
  const std::size_t t = half_transpositions / 2;
  const double m = static_cast<double>(matches);
  double s = (m / static_cast<double>(la) + m / static_cast<double>(lb) +
              static_cast<double>(matches - t) / m) /
             3.0;
  if (s > 0.7) {
    std::size_t prefix = std::min<std::size_t>(detail::common_prefix(a, b), 4);
    s = s + 0.1 * static_cast<double>(prefix) * (1.0 - s);
  }
  return s;
}

double jaro_winkler_similarity(std::string_view a, std::string_view b) {
  return detail::on_scalars(a, b, [](auto x, auto y) { return jaro_winkler_similarity(x, y); });
}

}  // namespace korrimel::core
