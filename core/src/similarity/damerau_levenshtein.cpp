// Unrestricted Damerau-Levenshtein (Lowrance-Wagner), computed in a band that the Levenshtein
// distance of the same texts bounds.
#include "korrimel/core/similarity/damerau_levenshtein.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "korrimel/core/similarity/levenshtein.h"
#include "similarity/details/common_affix.h"
#include "similarity/details/kernels.h"
#include "similarity/details/normalized_similarity.h"
#include "similarity/details/scalars.h"

namespace korrimel::core {
namespace {

// Unrestricted Damerau-Levenshtein in the linear-space form of Zhao and Sahni (the same values as
// the Lowrance-Wagner matrix, with three rows). `index` maps every scalar of both texts to a slot
// of the last-row table. Only a diagonal band is computed: reaching cell (i, j) costs at least
// |j - i| and finishing from it at least |(m - n) - (j - i)|, so a cell on an optimal script of
// cost D <= bound has diagonal k = j - i with |k| + |(m - n) - k| <= bound, a band of about
// bound + 1 diagonals. Any bound >= the distance (the Levenshtein distance, say) gives the exact
// value. Cells just outside the band read as `big`.
template <typename Index>
std::size_t damerau_rows(std::u32string_view a, std::u32string_view b, std::size_t bound,
                         std::size_t slots, Index index) {
  using Int = std::int64_t;
  const Int n = static_cast<Int>(a.size());
  const Int m = static_cast<Int>(b.size());
  const Int band = static_cast<Int>(std::min<std::size_t>(bound, a.size() + b.size()));
  // The band's diagonals; a bound never below the distance is at least |m - n|, so both sums
  // below are non-negative.
  const Int skew = m - n;
  const Int k_lo = -((band - skew) / 2);
  const Int k_hi = (band + skew) / 2;
  const Int big = std::max(n, m) + 1;
  // Last row of a (1-based) holding each scalar, or -1; all -1 between calls.
  thread_local std::vector<Int> last_row;
  thread_local std::vector<Int> fr_row;
  thread_local std::vector<Int> r1_row;
  thread_local std::vector<Int> r_row;
  if (last_row.size() < slots) last_row.resize(slots, -1);
  fr_row.assign(static_cast<std::size_t>(m + 3), big);
  r1_row.assign(static_cast<std::size_t>(m + 3), big);
  r_row.assign(static_cast<std::size_t>(m + 3), big);
  for (Int j = 0; j <= std::min(m, k_hi); ++j) r_row[static_cast<std::size_t>(j + 1)] = j;

  // Offset by one so that column -1 is addressable; columns run to m + 1.
  Int* r = r_row.data() + 1;
  Int* r1 = r1_row.data() + 1;
  Int* fr = fr_row.data() + 1;
  Int* last = last_row.data();
  for (Int i = 1; i <= n; ++i) {
    std::swap(r, r1);  // r1: row i-1; r still holds row i-2 until overwritten
    const Int lo = std::max<Int>(1, i + k_lo);
    const Int hi = std::min(m, i + k_hi);
    const char32_t ai = a[static_cast<std::size_t>(i - 1)];
    // The scalar of row i - 1; none (above every scalar value) before row 2.
    const char32_t previous = i >= 2 ? a[static_cast<std::size_t>(i - 2)] : char32_t(0xFFFFFFFF);
    Int last_col = -1;
    Int last_i2l1 = r[lo - 1];
    Int left_cell = big;
    if (lo == 1) {
      left_cell = i <= -k_lo ? i : big;
      r[0] = left_cell;
    } else {
      r[lo - 1] = big;
    }
    Int t = big;
    for (Int j = lo; j <= hi; ++j) {
      const char32_t bj = b[static_cast<std::size_t>(j - 1)];
      const Int diagonal = r1[j - 1] + (ai != bj ? 1 : 0);
      const Int up = r1[j] + 1;
      Int best = std::min({diagonal, left_cell + 1, up});
      if (ai == bj) {
        last_col = j;
        fr[j] = r1[j - 2];
        t = last_i2l1;
      } else if (j - last_col == 1) {
        best = std::min(best, fr[j] + (i - last[index(bj)]));
      } else if (previous == bj) {
        // The last row holding bj is i - 1: known without the table.
        best = std::min(best, t + (j - last_col));
      }
      last_i2l1 = r[j];
      r[j] = best;
      left_cell = best;
    }
    if (hi + 1 <= m) r[hi + 1] = big;
    if (hi + 2 <= m) r[hi + 2] = big;
    last[index(ai)] = i;
  }
  for (char32_t c : a) last[index(c)] = -1;
  return static_cast<std::size_t>(r[m]);
}

// Whether the Damerau-Levenshtein distance of two ASCII texts (shorter than 2^30) may fall below
// their Levenshtein distance `levenshtein`. Turning a piece x..y of one text into y..x of the
// other by a transposition costs one edit more than the scalars between, which is never less than
// the Levenshtein distance of the two pieces unless one of them is two adjacent scalars xy
// (x != y): without such a pair in one text and y before x in the other, some optimal script has
// no transposition. And since a transposition keeps the count of each scalar while every other
// edit changes one count of each text by at most one, the surplus of either text over the other
// is a lower bound that settles the distance when it reaches `levenshtein`.
bool transposition_may_help(std::u32string_view a, std::u32string_view b, std::size_t levenshtein) {
  struct Seen {
    std::int32_t first_a, last_a, first_b, last_b, surplus;
  };
  std::array<Seen, 128> seen;  // read only at the scalars of a and b, set just below
  constexpr std::int32_t none = INT32_MAX;
  for (char32_t c : a) seen[c] = {none, -1, none, -1, 0};
  for (char32_t c : b) seen[c] = {none, -1, none, -1, 0};
  for (std::int32_t i = 0; i < std::int32_t(a.size()); ++i) {
    Seen& s = seen[a[std::size_t(i)]];
    s.first_a = std::min(s.first_a, i);
    s.last_a = i;
    ++s.surplus;
  }
  for (std::int32_t j = 0; j < std::int32_t(b.size()); ++j) {
    Seen& s = seen[b[std::size_t(j)]];
    s.first_b = std::min(s.first_b, j);
    s.last_b = j;
    --s.surplus;
  }
  bool pair_found = false;
  for (std::size_t i = 0; i + 1 < a.size() && !pair_found; ++i) {
    pair_found = a[i] != a[i + 1] && seen[a[i + 1]].first_b < seen[a[i]].last_b;
  }
  for (std::size_t j = 0; j + 1 < b.size() && !pair_found; ++j) {
    pair_found = b[j] != b[j + 1] && seen[b[j + 1]].first_a < seen[b[j]].last_a;
  }
  if (!pair_found) return false;
  std::size_t of_a = 0;
  std::size_t of_b = 0;
  // Each scalar counted once: its surplus is cleared as it is read.
  for (char32_t c : a) of_a += std::size_t(std::max(std::exchange(seen[c].surplus, 0), 0));
  for (char32_t c : b) of_b += std::size_t(std::max(-std::exchange(seen[c].surplus, 0), 0));
  return std::max(of_a, of_b) < levenshtein;
}

// `levenshtein`: the Levenshtein distance of a and b, an upper bound of the result that is exact
// at 0 and 1.
std::size_t damerau_core(std::u32string_view a, std::u32string_view b, std::size_t levenshtein) {
  const std::size_t bound = levenshtein;
  detail::strip_common_affix(a, b);
  if (a.empty()) return b.size();
  if (b.empty()) return a.size();
  if (bound <= 1) return bound;  // 0 or 1 edit: transpositions cannot do better
  // No script is shorter than the difference in length, so a bound that reaches it is the
  // distance: the shorter text is written inside the longer one, as a few words inside a long name,
  // where the band would span nearly the whole table.
  if (bound == std::max(a.size(), b.size()) - std::min(a.size(), b.size())) return bound;
  const bool ascii = std::all_of(a.begin(), a.end(), [](char32_t c) { return c < 128; }) &&
                     std::all_of(b.begin(), b.end(), [](char32_t c) { return c < 128; });
  if (ascii && std::max(a.size(), b.size()) < (std::size_t(1) << 30) &&
      !transposition_may_help(a, b, bound)) {
    return bound;
  }
  if (ascii)
    return damerau_rows(a, b, bound, 128, [](char32_t c) { return static_cast<std::size_t>(c); });
  thread_local std::vector<char32_t> alphabet;
  alphabet.assign(a.begin(), a.end());
  alphabet.insert(alphabet.end(), b.begin(), b.end());
  std::sort(alphabet.begin(), alphabet.end());
  alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
  return damerau_rows(a, b, bound, alphabet.size(), [](char32_t c) {
    return static_cast<std::size_t>(std::lower_bound(alphabet.begin(), alphabet.end(), c) -
                                    alphabet.begin());
  });
}

}  // namespace

std::size_t damerau_levenshtein_distance(std::u32string_view a, std::u32string_view b) {
  return damerau_core(a, b, levenshtein_distance(a, b));
}

std::size_t detail::damerau_with_levenshtein(std::u32string_view a, std::u32string_view b,
                                             std::size_t levenshtein) {
  return damerau_core(a, b, levenshtein);
}

std::size_t damerau_levenshtein_distance(std::string_view a, std::string_view b) {
  return detail::on_scalars(a, b,
                            [](auto x, auto y) { return damerau_levenshtein_distance(x, y); });
}

double damerau_levenshtein_similarity(std::string_view a, std::string_view b) {
  return detail::on_scalars(a, b, [](std::u32string_view x, std::u32string_view y) {
    return detail::normalized_similarity(damerau_levenshtein_distance(x, y),
                                         std::max(x.size(), y.size()));
  });
}

}  // namespace korrimel::core
