// Unrestricted Damerau-Levenshtein (Lowrance-Wagner): bit-parallel when the shorter text fits a
// machine word, otherwise in a band that the Levenshtein distance of the same texts bounds.
#include "korrimel/core/similarity/damerau_levenshtein.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "korrimel/core/similarity/levenshtein.h"
#include "korrimel/core/unicode.h"
#include "similarity/details/bit_count.h"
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

// The table slot of a scalar below 128, from decoded texts or ASCII bytes.
inline std::size_t slot(char32_t c) { return c; }
inline std::size_t slot(char c) { return static_cast<unsigned char>(c); }

// The exact distance, bit-parallel by columns (Myers/Hyyro), of `a` (the rows, 1 to 64 scalars)
// against `b` (the columns, at least one), both std::u32string_view or std::string_view of scalars
// below 128. D[i][j]: the distance of the first i scalars of a and the first j of b.
//
// A transposition of pieces x..y and y..x with g and h scalars between their ends costs g + h + 1,
// which unless g or h is 0 is no less than the max(g, h) + 2 substitutions and indels that also
// turn one into the other: only pieces where one side is two adjacent scalars count. One ending at
// cell (i, j) never goes below D[i - 1][j - 1] (its long side costs at most its length from the
// same start), and a cell is D[i - 1][j - 1] or one more as in Levenshtein, so a transposition
// only ever makes the diagonal step into (i, j) free, as a matching scalar does.
//
// Rows i - 1, i of a hold x y, column j of b holds x and column l < j (the last) holds y: the
// step is free when D[i - 2][l - 1] + (j - l) = D[i - 1][j - 1]. The right side is at most the
// left along the diagonal into (i - 1, l) then across row i - 1, and it is equal exactly when that
// diagonal step costs one and every step after it across the row does: `across` follows this per
// row. Columns j - 1, j of b hold y x, row i of a holds y and row k < i (the last) holds x: the
// same down column j - 1 from the diagonal step into (k, j - 1), in one carry chain as the
// Levenshtein step's own.
template <typename View>
std::size_t damerau_bits(View a, View b) {
  const std::size_t n = a.size();
  std::array<std::uint64_t, 128> rows_of;  // bit r - 1: row r of a holds the scalar
  for (auto c : b) rows_of[slot(c)] = 0;
  for (auto c : a) rows_of[slot(c)] = 0;
  for (std::size_t i = 0; i < n; ++i) rows_of[slot(a[i])] |= std::uint64_t(1) << i;
  const std::uint64_t every_row = n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
  std::uint64_t vp = every_row;  // vertical deltas of the column before: +1 here
  std::uint64_t vn = 0;          // -1 here
  std::uint64_t d0 = 0;          // diagonal steps of the column before that cost nothing
  // Bit r - 1: since the last column l holding a[r] (row r + 1's scalar), the diagonal step into
  // (r, l) and every step across row r after it cost one.
  std::uint64_t across = 0;
  std::uint64_t before = 0;  // rows of the scalar of the column before
  for (auto x : b) {
    const std::uint64_t match = rows_of[slot(x)];
    // Down the column before from a row holding x whose diagonal step there costs one, through
    // rows that add one and hold no x.
    const std::uint64_t start = match & ~d0;
    const std::uint64_t through = (vp & ~match) >> 1;
    const std::uint64_t down = (((start & through) + through) ^ through) | start;
    const std::uint64_t eq =
        match | (((match & across) << 1) & every_row) | (before & (down << 1)) | vn;
    d0 = (((eq & vp) + vp) ^ vp) | eq;
    const std::uint64_t hp = vn | ~(d0 | vp);
    const std::uint64_t hn = vp & d0;
    const std::uint64_t restart = match >> 1;  // rows whose next row holds x
    across = (restart & ~d0) | (~restart & across & hp);
    const std::uint64_t hp_down = (hp << 1) | 1;
    vp = (hn << 1) | ~(d0 | hp_down);
    vn = hp_down & d0;
    before = match;
  }
  return b.size() + detail::bits_set(vp & every_row) - detail::bits_set(vn & every_row);
}

// damerau_bits on any two texts with the shorter of at most 64 scalars, neither empty.
std::size_t damerau_short(std::u32string_view a, std::u32string_view b) {
  if (a.size() > b.size()) std::swap(a, b);  // the distance is symmetric
  const auto ascii = [](std::u32string_view s) {
    return std::all_of(s.begin(), s.end(), [](char32_t c) { return c < 128; });
  };
  if (ascii(a) && ascii(b)) return damerau_bits(a, b);
  // Only which scalars of one text equal which of the other counts: the scalars of a are renamed
  // 0..63 and every other scalar of b becomes 64.
  std::u32string alphabet(a);
  std::sort(alphabet.begin(), alphabet.end());
  alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
  const auto renamed = [&](std::u32string_view s) {
    std::u32string out(s.size(), char32_t(64));
    for (std::size_t i = 0; i < s.size(); ++i) {
      const auto it = std::lower_bound(alphabet.begin(), alphabet.end(), s[i]);
      if (it != alphabet.end() && *it == s[i]) out[i] = char32_t(it - alphabet.begin());
    }
    return out;
  };
  return damerau_bits<std::u32string_view>(renamed(a), renamed(b));
}

// damerau_rows over any scalars, given a bound never below the distance.
std::size_t damerau_banded(std::u32string_view a, std::u32string_view b, std::size_t bound) {
  const bool ascii = std::all_of(a.begin(), a.end(), [](char32_t c) { return c < 128; }) &&
                     std::all_of(b.begin(), b.end(), [](char32_t c) { return c < 128; });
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

// `levenshtein`: the Levenshtein distance of a and b, an upper bound of the result that is exact
// at 0 and 1.
std::size_t damerau_core(std::u32string_view a, std::u32string_view b, std::size_t levenshtein) {
  const std::size_t bound = levenshtein;
  detail::strip_common_affix(a, b);
  if (a.empty()) return b.size();
  if (b.empty()) return a.size();
  if (bound <= 1) return bound;  // 0 or 1 edit: transpositions cannot do better
  // No script is shorter than the difference in length, so a bound that reaches it is the
  // distance: the shorter text is written inside the longer one, as a few words inside a long name.
  if (bound == std::max(a.size(), b.size()) - std::min(a.size(), b.size())) return bound;
  if (std::min(a.size(), b.size()) <= detail::WORD) return damerau_short(a, b);
  return damerau_banded(a, b, bound);
}

// ASCII texts are their own scalars: word-sized ones skip decoding.
std::size_t damerau_of_ascii(std::string_view a, std::string_view b) {
  detail::strip_common_affix(a, b);
  if (a.size() > b.size()) std::swap(a, b);
  if (a.empty()) return b.size();
  if (a.size() <= detail::WORD) return damerau_bits(a, b);
  const std::u32string rows(a.begin(), a.end());
  const std::u32string columns(b.begin(), b.end());
  return damerau_banded(rows, columns, levenshtein_distance(rows, columns));
}

}  // namespace

std::size_t damerau_levenshtein_distance(std::u32string_view a, std::u32string_view b) {
  detail::strip_common_affix(a, b);
  if (a.empty()) return b.size();
  if (b.empty()) return a.size();
  if (std::min(a.size(), b.size()) <= detail::WORD) return damerau_short(a, b);
  return damerau_banded(a, b, levenshtein_distance(a, b));
}

std::size_t detail::damerau_with_levenshtein(std::u32string_view a, std::u32string_view b,
                                             std::size_t levenshtein) {
  return damerau_core(a, b, levenshtein);
}

std::size_t damerau_levenshtein_distance(std::string_view a, std::string_view b) {
  if (is_ascii(a) && is_ascii(b)) return damerau_of_ascii(a, b);
  return detail::on_scalars(a, b,
                            [](auto x, auto y) { return damerau_levenshtein_distance(x, y); });
}

double damerau_levenshtein_similarity(std::string_view a, std::string_view b) {
  if (is_ascii(a) && is_ascii(b)) {
    return detail::normalized_similarity(damerau_of_ascii(a, b), std::max(a.size(), b.size()));
  }
  return detail::on_scalars(a, b, [](std::u32string_view x, std::u32string_view y) {
    return detail::normalized_similarity(damerau_levenshtein_distance(x, y),
                                         std::max(x.size(), y.size()));
  });
}

}  // namespace korrimel::core
