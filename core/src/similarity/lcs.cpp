// Longest common subsequence, bit-parallel (Allison-Dix/Hyyrö) with a blockwise form past 64
// scalars.
#include "similarity/lcs.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "similarity/details/bit_count.h"
#include "similarity/details/kernels.h"
#include "similarity/details/scalars.h"

namespace korrimel::core {

namespace detail {

std::size_t lcs_with(const PatternBits& bits, std::u32string_view text) {
  // An empty side has an LCS of 0.
  if (bits.length() == 0 || text.empty()) return 0;
  const std::size_t words = bits.blocks();
  if (words == 1) {
    // Zero bits of s mark pattern positions in the common subsequence so far. The add/or step
    // updates them per text scalar, and the LCS length is the count of zeros.
    std::uint64_t s = ~std::uint64_t(0);
    for (char32_t c : text) {
      std::uint64_t u = s & bits.get(0, c);
      s = (s + u) | (s - u);
    }
    return bits_set(~s);
  }
  // The same update across blocks, with the addition's carry passed from each word to the next.
  std::vector<std::uint64_t> s(words, ~std::uint64_t(0));
  for (char32_t c : text) {
    std::uint64_t carry = 0;
    for (std::size_t w = 0; w < words; ++w) {
      std::uint64_t a = s[w];
      std::uint64_t u = a & bits.get(w, c);
      std::uint64_t s1 = a + carry;
      // An unsigned sum wrapped around exactly when it is below an addend. This gives each of the
      // two additions' carry-out.
      std::uint64_t c1 = s1 < carry;
      std::uint64_t s2 = s1 + u;
      std::uint64_t c2 = s2 < u;
      carry = c1 | c2;
      s[w] = s2 | (a - u);
    }
  }
  std::size_t total = 0;
  for (std::uint64_t word : s) total += bits_set(~word);
  return total;
}

}  // namespace detail

std::size_t lcs_length(std::u32string_view a, std::u32string_view b) {
  // The shorter text becomes the pattern, which keeps the number of blocks smallest.
  if (a.size() > b.size()) std::swap(a, b);
  return detail::lcs_with(PatternBits(a), b);
}

std::size_t lcs_length(std::string_view a, std::string_view b) {
  return detail::on_scalars(a, b, [](auto x, auto y) { return lcs_length(x, y); });
}

}  // namespace korrimel::core
