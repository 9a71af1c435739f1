// Jaro-Winkler similarity; wide match windows search the other text's bit-vectors.
#include "similarity/jaro_winkler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "similarity/details/common_affix.h"
#include "similarity/details/kernels.h"
#include "similarity/details/scalars.h"

namespace korrimel::core {

using detail::WORD;

namespace {

bool is_ascii_text(std::u32string_view s) {
  // Selects the 128-entry lookup table path.
  return std::all_of(s.begin(), s.end(), [](char32_t c) { return c < 128; });
}

// The Jaro-Winkler similarity from the matches and transpositions found.
double jaro_winkler_of(std::u32string_view a, std::u32string_view b, std::size_t matches,
                       std::size_t half_transpositions) {
  // No matches gives 0, which also avoids dividing by m = 0.
  if (matches == 0) return 0.0;
  // Each out-of-order matched pair is counted twice. For example, "martha" against "marhta" gives
  // 6 matches and t = 1, so s = (1 + 1 + 5/6) / 3 ≈ 0.944. The prefix of 3 then lifts it to ≈
  // 0.961.
  const std::size_t t = half_transpositions / 2;
  const double m = static_cast<double>(matches);
  double s = (m / static_cast<double>(a.size()) + m / static_cast<double>(b.size()) +
              static_cast<double>(matches - t) / m) /
             3.0;
  // The prefix boost applies only above 0.7, and the prefix is capped at 4.
  if (s > 0.7) {
    std::size_t prefix = std::min<std::size_t>(detail::common_prefix(a, b), 4);
    s = s + 0.1 * static_cast<double>(prefix) * (1.0 - s);
  }
  return s;
}

// Two ASCII texts of at most 64 scalars each: the matched positions of each text are the bits of
// one word, each a[i] taking the first free equal position of b in its window, as below.
double jaro_winkler_short_ascii(std::u32string_view a, std::u32string_view b, std::size_t window) {
  std::array<std::uint64_t, 128> positions;  // bits of b holding each scalar of a and b
  // Only entries for scalars of a and b are zeroed. Lookups read only scalars of a.
  for (char32_t c : a) positions[c] = 0;
  for (char32_t c : b) positions[c] = 0;
  for (std::size_t j = 0; j < b.size(); ++j) positions[b[j]] |= std::uint64_t(1) << j;
  const std::size_t lb = b.size();
  std::uint64_t a_matched = 0;
  // Every position of b starts free. A 64-scalar b is special-cased because shifting by 64 is
  // undefined.
  std::uint64_t b_free = lb == WORD ? ~std::uint64_t(0) : (std::uint64_t(1) << lb) - 1;
  std::size_t matches = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The window of b positions for a[i] is [lo, hi).
    const std::size_t lo = i > window ? i - window : 0;
    const std::size_t hi = std::min(lb, i + window + 1);
    if (lo >= hi) continue;
    // Free positions of b equal to a[i] at or above lo. The next line cuts them below hi.
    std::uint64_t candidates = positions[a[i]] & b_free & (~std::uint64_t(0) << lo);
    if (hi < WORD) candidates &= (std::uint64_t(1) << hi) - 1;
    if (candidates == 0) continue;
    b_free &= ~(candidates & (~candidates + 1));  // the first candidate is taken
    a_matched |= std::uint64_t(1) << i;
    ++matches;
  }
  // The taken positions, limited to b's length.
  std::uint64_t b_matched =
      ~b_free & (lb == WORD ? ~std::uint64_t(0) : (std::uint64_t(1) << lb) - 1);
  std::size_t half_transpositions = 0;
  // Pairs the k-th matched position of a with the k-th of b. Both masks hold `matches` bits, since
  // each match sets one bit in each. Every unequal pair adds a half transposition.
  for (; a_matched != 0; a_matched &= a_matched - 1, b_matched &= b_matched - 1) {
    const std::size_t i = static_cast<std::size_t>(std::countr_zero(a_matched));
    const std::size_t k = static_cast<std::size_t>(std::countr_zero(b_matched));
    if (a[i] != b[k]) ++half_transpositions;
  }
  return jaro_winkler_of(a, b, matches, half_transpositions);
}

}  // namespace

double jaro_winkler_similarity(std::u32string_view a, std::u32string_view b) {
  const std::size_t la = a.size();
  const std::size_t lb = b.size();
  // Two empty texts are equal. One empty text matches nothing.
  if (la == 0 && lb == 0) return 1.0;
  if (la == 0 || lb == 0) return 0.0;
  const std::size_t half = std::max(la, lb) / 2;
  // floor(max/2) - 1, floored at 0. For example, lengths 6 and 4 give 2, and length 1 gives 0.
  const std::size_t window = half == 0 ? 0 : half - 1;
  if (la <= WORD && lb <= WORD && is_ascii_text(a) && is_ascii_text(b)) {
    return jaro_winkler_short_ascii(a, b, window);
  }

  // Reused across calls on each thread, and re-sized by assign each time.
  thread_local std::vector<unsigned char> a_matched;
  thread_local std::vector<unsigned char> b_matched;
  a_matched.assign(la, 0);
  b_matched.assign(lb, 0);
  std::size_t matches = 0;
  // Narrow windows are scanned directly. The first free equal position of b is taken, as in the
  // ASCII path.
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
    // One bit per position of b, set while it is free.
    free_bits.assign(positions.blocks(), ~std::uint64_t(0));
    for (std::size_t i = 0; i < la; ++i) {
      const std::size_t lo = i > window ? i - window : 0;
      const std::size_t hi = std::min(lb, i + window + 1);
      if (lo >= hi) continue;
      // Scans the blocks overlapping the window in order and stops at the first candidate. This
      // keeps the lowest free position, as in the narrow scan.
      for (std::size_t w = lo / WORD; w <= (hi - 1) / WORD; ++w) {
        std::uint64_t candidates = positions.get(w, a[i]) & free_bits[w];
        const std::size_t base = w * WORD;
        // Cuts the block's candidates to the window's bounds inside this block.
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
  // k walks b's matched positions in order, pairing each with the next matched position of a.
  for (std::size_t i = 0; i < la; ++i) {
    if (!a_matched[i]) continue;
    while (!b_matched[k]) ++k;
    if (a[i] != b[k]) ++half_transpositions;
    ++k;
  }
  return jaro_winkler_of(a, b, matches, half_transpositions);
}

double jaro_winkler_similarity(std::string_view a, std::string_view b) {
  return detail::on_scalars(a, b, [](auto x, auto y) { return jaro_winkler_similarity(x, y); });
}

}  // namespace korrimel::core
