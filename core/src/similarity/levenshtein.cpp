// Levenshtein distance, bit-parallel (Myers/Hyyrö) with a blockwise form past 64 scalars.
#include "korrimel/core/similarity/levenshtein.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "similarity/details/common_affix.h"
#include "similarity/details/kernels.h"
#include "similarity/details/scalars.h"

namespace korrimel::core {
namespace {

using detail::WORD;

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

}  // namespace detail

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

std::size_t levenshtein_distance(std::u32string_view a, std::u32string_view b) {
  detail::strip_common_affix(a, b);
  if (a.size() > b.size()) std::swap(a, b);  // the shorter text is the pattern
  return detail::levenshtein_with(PatternBits(a), b);
}

std::size_t levenshtein_distance(std::string_view a, std::string_view b) {
  return detail::on_scalars(a, b, [](auto x, auto y) { return levenshtein_distance(x, y); });
}

}  // namespace korrimel::core
