// Unrestricted Damerau-Levenshtein (Lowrance-Wagner), computed in a band that the Levenshtein
// distance of the same texts bounds.
#include "korrimel/core/similarity/damerau_levenshtein.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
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

// Texts of at most this many scalars in the longer one are checked without the table; the
// shorter text runs along one machine word.
constexpr std::size_t CHECKED_COLUMNS = 256;

// The Levenshtein table of a text of at most 64 scalars (the rows) against another of at most
// CHECKED_COLUMNS (the columns), computed bit-parallel by columns and kept as each column's
// vertical deltas, from which any cell reads back in a few steps.
class LevenshteinColumns {
  // std::popcount inline: without a target that has the instruction it is a library call.
  static std::int64_t bits_set(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555;
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return std::int64_t((x * 0x0101010101010101) >> 56);
  }

 public:
  // `rows_of[c]`: bit r - 1 set where row r holds c, for every scalar c of the columns.
  void fill(const std::array<std::uint64_t, 128>& rows_of, std::u32string_view columns,
            bool reversed) {
    std::uint64_t vp = ~std::uint64_t(0);
    std::uint64_t vn = 0;
    up_[0] = vp;
    down_[0] = vn;
    const std::size_t m = columns.size();
    for (std::size_t j = 1; j <= m; ++j) {
      const std::uint64_t x = rows_of[columns[reversed ? m - j : j - 1]] | vn;
      const std::uint64_t d0 = (((x & vp) + vp) ^ vp) | x;
      const std::uint64_t hp = (vn | ~(d0 | vp)) << 1 | 1;
      const std::uint64_t hn = (vp & d0) << 1;
      vp = hn | ~(d0 | hp);
      vn = hp & d0;
      up_[j] = vp;
      down_[j] = vn;
    }
  }
  std::int64_t cell(std::size_t i, std::size_t j) const {
    const std::uint64_t above = i == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << i) - 1;
    return std::int64_t(j) + bits_set(up_[j] & above) - bits_set(down_[j] & above);
  }

 private:
  std::array<std::uint64_t, CHECKED_COLUMNS + 1> up_;
  std::array<std::uint64_t, CHECKED_COLUMNS + 1> down_;
};

// Whether the unrestricted Damerau-Levenshtein distance of two ASCII texts equals their
// Levenshtein distance `levenshtein`, proved from Levenshtein tables alone; `a` of at most 64
// scalars, `b` of at most CHECKED_COLUMNS. Some optimal script transposes only a piece of two
// adjacent scalars xy (x != y) against y..x of the other text: any other piece costs at least its
// Levenshtein distance. Before its first transposition such a script costs at least the Levenshtein
// cell where the transposition starts, and after it at least a lower bound of the distance of what
// is left of both texts (from the Levenshtein table of the reversed texts: each transposition saves
// at most one edit and takes two scalars of each text). So when no transposition of that shape
// leads to a total below the Levenshtein distance, none is in an optimal script.
bool damerau_is_levenshtein(std::u32string_view a, std::u32string_view b, std::size_t levenshtein) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  std::array<std::uint64_t, 128> rows_of;    // bit r - 1: row r of a holds the scalar
  std::array<std::uint64_t, 128> rows_back;  // the same of a reversed
  std::array<std::uint32_t, 128> last_col;   // the last column so far holding it, or 0
  for (char32_t c : a) rows_of[c] = 0, rows_back[c] = 0, last_col[c] = 0;
  for (char32_t c : b) rows_of[c] = 0, rows_back[c] = 0, last_col[c] = 0;
  for (std::size_t i = 0; i < n; ++i) {
    rows_of[a[i]] |= std::uint64_t(1) << i;
    rows_back[a[n - 1 - i]] |= std::uint64_t(1) << i;
  }
  LevenshteinColumns forward;
  forward.fill(rows_of, b, false);
  const std::int64_t distance = forward.cell(n, m);
  if (distance != std::int64_t(levenshtein)) return false;
  LevenshteinColumns backward;  // filled once a transposition saves an edit somewhere
  bool backward_filled = false;
  // Whether a transposition that ends at cell (i, j) and costs `cost` from the cell it starts at
  // may lead to a total below the Levenshtein distance.
  auto may_save = [&](std::int64_t cost, std::size_t i, std::size_t j) {
    if (cost >= forward.cell(i, j)) return false;
    if (!backward_filled) backward.fill(rows_back, b, true), backward_filled = true;
    const std::int64_t rest = backward.cell(n - i, m - j);
    const std::int64_t least_rest =
        std::max({rest - std::int64_t(std::min(n - i, m - j) / 2), (rest + 1) / 2,
                  std::abs(std::int64_t(n - i) - std::int64_t(m - j))});
    return cost + least_rest < distance;
  };
  for (std::size_t j = 1; j <= m; ++j) {
    const char32_t x = b[j - 1];
    // Rows i - 1, i of a hold x y, column j of b holds x and column l < j (the last) holds y.
    for (std::uint64_t ks = rows_of[x]; ks != 0; ks &= ks - 1) {
      const std::size_t i = std::size_t(std::countr_zero(ks)) + 2;
      if (i > n || a[i - 1] == x) continue;
      const std::size_t l = last_col[a[i - 1]];
      if (l != 0 && may_save(forward.cell(i - 2, l - 1) + std::int64_t(j - l), i, j)) {
        return false;
      }
    }
    // Columns j - 1, j of b hold y x, row i of a holds y and row k < i (the last) holds x.
    if (j >= 2 && b[j - 2] != x) {
      for (std::uint64_t is = rows_of[b[j - 2]]; is != 0; is &= is - 1) {
        const std::size_t i = std::size_t(std::countr_zero(is)) + 1;
        const std::uint64_t ks = rows_of[x] & ((std::uint64_t(1) << (i - 1)) - 1);
        if (ks == 0) continue;
        const std::size_t k = 64 - std::size_t(std::countl_zero(ks));
        if (may_save(forward.cell(k - 1, j - 2) + std::int64_t(i - k), i, j)) return false;
      }
    }
    last_col[x] = std::uint32_t(j);
  }
  return true;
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
  // The distance is symmetric: the shorter text runs along the rows.
  if (ascii && std::min(a.size(), b.size()) <= detail::WORD &&
      std::max(a.size(), b.size()) <= CHECKED_COLUMNS &&
      (a.size() <= b.size() ? damerau_is_levenshtein(a, b, bound)
                            : damerau_is_levenshtein(b, a, bound))) {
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
