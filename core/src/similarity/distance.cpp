// The string distance kernels: bit-parallel Levenshtein (Myers/Hyyrö) and LCS (Allison-Dix/Hyyrö)
// with a blockwise form past 64 scalars, unrestricted Damerau-Levenshtein (Lowrance-Wagner) and
// Jaro-Winkler. All count Unicode scalar values.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "korrimel/core/similarity/cached_lcs.h"
#include "korrimel/core/similarity/cached_levenshtein.h"
#include "korrimel/core/similarity/distances.h"
#include "similarity/kernels.h"
#include "similarity/scalars.h"

namespace korrimel::core {
namespace {

constexpr std::size_t WORD = 64;

std::size_t common_prefix(std::u32string_view a, std::u32string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

std::size_t common_suffix(std::u32string_view a, std::u32string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[a.size() - 1 - i] == b[b.size() - 1 - i]) ++i;
  return i;
}

// Equal leading and trailing scalars never take part in an optimal edit script (Levenshtein or
// unrestricted Damerau-Levenshtein), so both kernels drop them first.
void strip_common_affix(std::u32string_view& a, std::u32string_view& b) {
  std::size_t prefix = common_prefix(a, b);
  a.remove_prefix(prefix);
  b.remove_prefix(prefix);
  std::size_t suffix = common_suffix(a, b);
  a.remove_suffix(suffix);
  b.remove_suffix(suffix);
}

// One text scalar of the one-word Myers/Hyyrö kernel: updates the vertical deltas and the
// bottom-row score, and returns the horizontal deltas shifted down one row (row 0 grows by one).
struct HorizontalDeltas {
  std::uint64_t hp;
  std::uint64_t hn;
};
inline HorizontalDeltas myers_step(std::uint64_t pm, std::uint64_t last, std::uint64_t& vp,
                                   std::uint64_t& vn, std::size_t& score) {
  std::uint64_t x = pm | vn;
  std::uint64_t d0 = (((x & vp) + vp) ^ vp) | x;
  std::uint64_t hp = vn | ~(d0 | vp);
  std::uint64_t hn = vp & d0;
  if (hp & last) ++score;
  if (hn & last) --score;
  hp = (hp << 1) | 1;
  hn <<= 1;
  vp = hn | ~(d0 | hp);
  vn = hp & d0;
  return {hp, hn};
}

// Text: a range of scalars (a u32string_view or Utf8Scalars).
template <typename Text>
std::size_t myers_single(const PatternBits& bits, const Text& text) {
  const std::size_t m = bits.length();
  std::uint64_t vp = m == WORD ? ~std::uint64_t(0) : (std::uint64_t(1) << m) - 1;
  std::uint64_t vn = 0;
  const std::uint64_t last = std::uint64_t(1) << (m - 1);
  std::size_t score = m;
  for (char32_t c : text) myers_step(bits.get(0, c), last, vp, vn, score);
  return score;
}

// myers_single that gives up once the distance provably exceeds `bound`, returning bound + 1.
// Values never decrease along a diagonal of the edit matrix, so the cell of the final diagonal
// in the current column bounds the result from below. It is followed column by column: moving
// one cell down the diagonal adds the horizontal delta of the row above and the vertical delta
// of the new column. `n` is the scalar count of `text`.
template <typename Text>
std::size_t myers_single_within(const PatternBits& bits, const Text& text, std::size_t n,
                                std::size_t bound) {
  const std::size_t m = bits.length();
  std::uint64_t vp = m == WORD ? ~std::uint64_t(0) : (std::uint64_t(1) << m) - 1;
  std::uint64_t vn = 0;
  const std::uint64_t last = std::uint64_t(1) << (m - 1);
  std::size_t score = m;
  // The final diagonal's row in the current column, and its cell's value once the row is >= 0
  // (the first such cell lies on the matrix border, where it is |m - n|).
  std::int64_t row = std::int64_t(m) - std::int64_t(n);
  std::int64_t diagonal = row >= 0 ? row : -row;
  const std::int64_t limit = std::int64_t(bound);
  for (char32_t c : text) {
    const auto [hp, hn] = myers_step(bits.get(0, c), last, vp, vn, score);
    if (++row >= 1) {
      const unsigned shift = unsigned(row - 1);
      diagonal += std::int64_t((hp >> shift) & 1) - std::int64_t((hn >> shift) & 1) +
                  std::int64_t((vp >> shift) & 1) - std::int64_t((vn >> shift) & 1);
      if (diagonal > limit) return bound + 1;
    }
  }
  return score;
}

std::size_t myers_blocks(const PatternBits& bits, std::u32string_view text) {
  const std::size_t m = bits.length();
  const std::size_t words = bits.blocks();
  std::vector<std::uint64_t> vp(words, ~std::uint64_t(0));
  std::vector<std::uint64_t> vn(words, 0);
  const std::size_t tail_bits = m - (words - 1) * WORD;
  if (tail_bits < WORD) vp[words - 1] = (std::uint64_t(1) << tail_bits) - 1;
  const std::uint64_t last = std::uint64_t(1) << (tail_bits - 1);
  std::size_t score = m;
  for (char32_t c : text) {
    std::uint64_t hp_carry = 1;  // the first row grows by one per text scalar
    std::uint64_t hn_carry = 0;
    for (std::size_t w = 0; w < words; ++w) {
      std::uint64_t pm = bits.get(w, c) | hn_carry;
      std::uint64_t v_p = vp[w];
      std::uint64_t v_n = vn[w];
      std::uint64_t d0 = (((pm & v_p) + v_p) ^ v_p) | pm | v_n;
      std::uint64_t hp = v_n | ~(d0 | v_p);
      std::uint64_t hn = v_p & d0;
      if (w + 1 == words) {
        if (hp & last) ++score;
        if (hn & last) --score;
      }
      std::uint64_t hp_out = hp >> 63;
      std::uint64_t hn_out = hn >> 63;
      hp = (hp << 1) | hp_carry;
      hn = (hn << 1) | hn_carry;
      hp_carry = hp_out;
      hn_carry = hn_out;
      vp[w] = hn | ~(d0 | hp);
      vn[w] = hp & d0;
    }
  }
  return score;
}

}  // namespace

namespace detail {

std::size_t levenshtein_with(const PatternBits& bits, std::u32string_view text) {
  if (bits.length() == 0) return text.size();
  if (text.empty()) return bits.length();
  return bits.blocks() == 1 ? myers_single(bits, text) : myers_blocks(bits, text);
}

std::size_t lcs_with(const PatternBits& bits, std::u32string_view text) {
  if (bits.length() == 0 || text.empty()) return 0;
  const std::size_t words = bits.blocks();
  if (words == 1) {
    std::uint64_t s = ~std::uint64_t(0);
    for (char32_t c : text) {
      std::uint64_t u = s & bits.get(0, c);
      s = (s + u) | (s - u);
    }
    return static_cast<std::size_t>(std::popcount(~s));
  }
  std::vector<std::uint64_t> s(words, ~std::uint64_t(0));
  for (char32_t c : text) {
    std::uint64_t carry = 0;
    for (std::size_t w = 0; w < words; ++w) {
      std::uint64_t a = s[w];
      std::uint64_t u = a & bits.get(w, c);
      std::uint64_t s1 = a + carry;
      std::uint64_t c1 = s1 < carry;
      std::uint64_t s2 = s1 + u;
      std::uint64_t c2 = s2 < u;
      carry = c1 | c2;
      s[w] = s2 | (a - u);
    }
  }
  std::size_t total = 0;
  for (std::uint64_t word : s) total += static_cast<std::size_t>(std::popcount(~word));
  return total;
}

}  // namespace detail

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

// `levenshtein`: the Levenshtein distance of a and b, an upper bound of the result that is exact
// at 0 and 1.
std::size_t damerau_core(std::u32string_view a, std::u32string_view b, std::size_t levenshtein) {
  const std::size_t bound = levenshtein;
  strip_common_affix(a, b);
  if (a.empty()) return b.size();
  if (b.empty()) return a.size();
  if (bound <= 1) return bound;  // 0 or 1 edit: transpositions cannot do better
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

}  // namespace

PatternBits::PatternBits(std::u32string_view pattern)
    : length_(pattern.size()),
      blocks_(std::max<std::size_t>(1, (pattern.size() + WORD - 1) / WORD)) {
  ascii_.assign(128 * blocks_, 0);
  for (char32_t c : pattern) {
    if (c >= 128) other_chars_.push_back(c);
  }
  std::sort(other_chars_.begin(), other_chars_.end());
  other_chars_.erase(std::unique(other_chars_.begin(), other_chars_.end()), other_chars_.end());
  other_bits_.assign(other_chars_.size() * blocks_, 0);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char32_t c = pattern[i];
    std::uint64_t bit = std::uint64_t(1) << (i % WORD);
    std::size_t block = i / WORD;
    if (c < 128) {
      ascii_[c * blocks_ + block] |= bit;
    } else {
      std::size_t row = static_cast<std::size_t>(
          std::lower_bound(other_chars_.begin(), other_chars_.end(), c) - other_chars_.begin());
      other_bits_[row * blocks_ + block] |= bit;
    }
  }
}

std::uint64_t PatternBits::get_other(std::size_t block, char32_t c) const {
  auto it = std::lower_bound(other_chars_.begin(), other_chars_.end(), c);
  if (it == other_chars_.end() || *it != c) return 0;
  return other_bits_[static_cast<std::size_t>(it - other_chars_.begin()) * blocks_ + block];
}

CachedLevenshtein::CachedLevenshtein(std::u32string_view query) : bits_(query) {}

CachedLevenshtein::CachedLevenshtein(std::string_view query) {
  std::u32string scalars;
  detail::decode_scalars(query, scalars);
  bits_ = PatternBits(scalars);
}

std::size_t CachedLevenshtein::distance(std::u32string_view text) const {
  return detail::levenshtein_with(bits_, text);
}

std::size_t CachedLevenshtein::distance(std::string_view text) const {
  // One-word patterns read the UTF-8 directly: the BK-tree search calls this once per node.
  if (bits_.blocks() == 1 && bits_.length() > 0 && !text.empty()) {
    return myers_single(bits_, detail::Utf8Scalars(text));
  }
  std::u32string& scalars = detail::scalar_scratch().second;
  detail::decode_scalars(text, scalars);
  return detail::levenshtein_with(bits_, scalars);
}

std::size_t CachedLevenshtein::distance_within(std::string_view text, std::size_t text_length,
                                               bool ascii, std::size_t bound) const {
  const std::size_t m = bits_.length();
  const std::size_t gap = m > text_length ? m - text_length : text_length - m;
  if (gap > bound) return bound + 1;
  // The distance never exceeds the longer length: such a bound cannot stop anything early.
  if (bound >= std::max(m, text_length) || bits_.blocks() != 1 || m == 0 || text_length == 0) {
    return distance(text);
  }
  if (ascii) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    return myers_single_within(bits_, std::span<const unsigned char>(bytes, text.size()),
                               text_length, bound);
  }
  return myers_single_within(bits_, detail::Utf8Scalars(text), text_length, bound);
}

std::size_t CachedLcs::length(std::u32string_view text) const {
  return detail::lcs_with(bits_, text);
}

std::size_t levenshtein_distance(std::u32string_view a, std::u32string_view b) {
  strip_common_affix(a, b);
  if (a.size() > b.size()) std::swap(a, b);  // the shorter text is the pattern
  return detail::levenshtein_with(PatternBits(a), b);
}

std::size_t lcs_length(std::u32string_view a, std::u32string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  return detail::lcs_with(PatternBits(a), b);
}

std::size_t damerau_levenshtein_distance(std::u32string_view a, std::u32string_view b) {
  return damerau_core(a, b, levenshtein_distance(a, b));
}

std::size_t detail::damerau_with_levenshtein(std::u32string_view a, std::u32string_view b,
                                             std::size_t levenshtein) {
  return damerau_core(a, b, levenshtein);
}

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
    std::size_t prefix = std::min<std::size_t>(common_prefix(a, b), 4);
    s = s + 0.1 * static_cast<double>(prefix) * (1.0 - s);
  }
  return s;
}

std::size_t levenshtein_distance(std::string_view a, std::string_view b) {
  return detail::on_scalars(a, b, [](auto x, auto y) { return levenshtein_distance(x, y); });
}

std::size_t damerau_levenshtein_distance(std::string_view a, std::string_view b) {
  return detail::on_scalars(a, b,
                            [](auto x, auto y) { return damerau_levenshtein_distance(x, y); });
}

std::size_t lcs_length(std::string_view a, std::string_view b) {
  return detail::on_scalars(a, b, [](auto x, auto y) { return lcs_length(x, y); });
}

double jaro_winkler_similarity(std::string_view a, std::string_view b) {
  return detail::on_scalars(a, b, [](auto x, auto y) { return jaro_winkler_similarity(x, y); });
}

}  // namespace korrimel::core
