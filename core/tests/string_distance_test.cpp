// The bit-parallel and affix-stripping kernels against plain dynamic programmes, over random
// texts that cross the 64-scalar block boundaries and mix in non-ASCII scalars.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/similarity/details/pattern_bits.h"
#include "korrimel/core/similarity/levenshtein.h"
#include "korrimel/core/unicode.h"
#include "similarity/details/kernels.h"
#include "similarity/jaro_winkler.h"
#include "similarity/lcs.h"

namespace korrimel::core {
namespace {

std::size_t reference_levenshtein(const std::u32string& a, const std::u32string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::size_t reference_lcs(const std::u32string& a, const std::u32string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = a[i - 1] == b[j - 1] ? d[i - 1][j - 1] + 1 : std::max(d[i - 1][j], d[i][j - 1]);
    }
  }
  return d[a.size()][b.size()];
}

// Lowrance-Wagner on the whole texts, no affix stripping.
std::size_t reference_damerau(const std::u32string& a, const std::u32string& b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  const std::size_t inf = n + m;
  std::vector<std::vector<std::size_t>> d(n + 2, std::vector<std::size_t>(m + 2));
  d[0][0] = inf;
  for (std::size_t i = 0; i <= n; ++i) {
    d[i + 1][0] = inf;
    d[i + 1][1] = i;
  }
  for (std::size_t j = 0; j <= m; ++j) {
    d[0][j + 1] = inf;
    d[1][j + 1] = j;
  }
  std::vector<std::pair<char32_t, std::size_t>> last_row;
  auto da = [&](char32_t c) -> std::size_t {
    for (auto& [ch, row] : last_row) {
      if (ch == c) return row;
    }
    return 0;
  };
  for (std::size_t i = 1; i <= n; ++i) {
    std::size_t db = 0;
    for (std::size_t j = 1; j <= m; ++j) {
      std::size_t k = da(b[j - 1]);
      std::size_t l = db;
      std::size_t cost = 1;
      if (a[i - 1] == b[j - 1]) {
        cost = 0;
        db = j;
      }
      d[i + 1][j + 1] = std::min({d[i][j] + cost, d[i + 1][j] + 1, d[i][j + 1] + 1,
                                  d[k][l] + (i - k - 1) + 1 + (j - l - 1)});
    }
    bool found = false;
    for (auto& [ch, row] : last_row) {
      if (ch == a[i - 1]) {
        row = i;
        found = true;
      }
    }
    if (!found) last_row.emplace_back(a[i - 1], i);
  }
  return d[n + 1][m + 1];
}

// Jaro-Winkler by the letter of its definition.
double reference_jaro_winkler(const std::u32string& a, const std::u32string& b) {
  if (a.empty() && b.empty()) return 1.0;
  if (a.empty() || b.empty()) return 0.0;
  const long w = std::max<long>(0, long(std::max(a.size(), b.size()) / 2) - 1);
  std::vector<bool> am(a.size()), bm(b.size());
  std::size_t m = 0;
  for (long i = 0; i < long(a.size()); ++i) {
    for (long j = std::max(0L, i - w); j < std::min(long(b.size()), i + w + 1); ++j) {
      if (!bm[j] && a[i] == b[j]) {
        am[i] = bm[j] = true;
        ++m;
        break;
      }
    }
  }
  if (m == 0) return 0.0;
  std::u32string ma, mb;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (am[i]) ma += a[i];
  for (std::size_t j = 0; j < b.size(); ++j)
    if (bm[j]) mb += b[j];
  std::size_t differ = 0;
  for (std::size_t k = 0; k < m; ++k) differ += ma[k] != mb[k];
  const std::size_t t = differ / 2;
  const double md = double(m);
  double s = (md / double(a.size()) + md / double(b.size()) + double(m - t) / md) / 3.0;
  if (s > 0.7) {
    std::size_t l = 0;
    while (l < 4 && l < a.size() && l < b.size() && a[l] == b[l]) ++l;
    s = s + 0.1 * double(l) * (1.0 - s);
  }
  return s;
}

std::string utf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) append_utf8(out, c);
  return out;
}

class RandomTexts : public ::testing::Test {
 protected:
  std::u32string random_text(std::size_t max_length) {
    static const std::u32string alphabet = U"abcde \u00e9\u03b1\u4e2d";
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::u32string s(length(rng_), U'a');
    for (char32_t& c : s) c = alphabet[pick(rng_)];
    return s;
  }
  // A few random edits of every kind, so that the banded kernels see small distances.
  std::u32string mutate(std::u32string s) {
    static const std::u32string alphabet = U"abcde \u00e9\u03b1\u4e2d";
    std::uniform_int_distribution<int> edits(0, 6);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int e = edits(rng_); e > 0; --e) {
      std::uniform_int_distribution<std::size_t> at(0, s.size());
      std::size_t i = at(rng_);
      switch (kind(rng_)) {
        case 0:
          if (i + 1 < s.size()) std::swap(s[i], s[i + 1]);
          break;
        case 1:
          if (i < s.size()) s.erase(i, 1);
          break;
        case 2:
          s.insert(s.begin() + static_cast<std::ptrdiff_t>(i), alphabet[pick(rng_)]);
          break;
        default:
          if (i < s.size()) s[i] = alphabet[pick(rng_)];
      }
    }
    return s;
  }
  std::mt19937_64 rng_{20240611};
};

TEST_F(RandomTexts, KernelsMatchDynamicProgrammes) {
  for (std::size_t max_length : {5, 70, 200}) {
    for (int round = 0; round < 600; ++round) {
      const std::u32string a = random_text(max_length);
      const std::u32string b = round % 2 == 0 ? mutate(a) : random_text(max_length);
      const std::string a8 = utf8(a);
      const std::string b8 = utf8(b);
      const std::size_t lev = reference_levenshtein(a, b);
      ASSERT_EQ(levenshtein_distance(a8, b8), lev) << a8 << " | " << b8;
      ASSERT_EQ(CachedLevenshtein(a8).distance(b8), lev) << a8 << " | " << b8;
      ASSERT_EQ(CachedLevenshtein(b8).distance(a8), lev) << a8 << " | " << b8;
      // Bounded: exact up to the bound, and only ever above it past the bound.
      const CachedLevenshtein cached(a8);
      for (std::size_t bound : {std::size_t(0), std::size_t(1), std::size_t(2), lev - 1, lev,
                                lev + 1, std::size_t(1000)}) {
        if (bound > 1000) continue;  // lev - 1 of a zero distance
        const std::size_t within = cached.distance_within(b8, b.size(), is_ascii(b8), bound);
        if (lev <= bound) {
          ASSERT_EQ(within, lev) << a8 << " | " << b8 << " bound " << bound;
        } else {
          ASSERT_GT(within, bound) << a8 << " | " << b8 << " bound " << bound;
        }
      }
      ASSERT_EQ(lcs_length(a8, b8), reference_lcs(a, b)) << a8 << " | " << b8;
      // The query side as the pattern, whichever text is longer, as the feature scorer holds it.
      ASSERT_EQ(detail::lcs_with(PatternBits(a), b), reference_lcs(a, b)) << a8 << " | " << b8;
      ASSERT_EQ(damerau_levenshtein_distance(a8, b8), reference_damerau(a, b)) << a8 << " | " << b8;
      ASSERT_EQ(jaro_winkler_similarity(a8, b8), reference_jaro_winkler(a, b)) << a8 << " | " << b8;
    }
  }
}

// ASCII texts over three letters take the table-indexed kernel and meet many transpositions; the
// band of the kernel is narrowest when the lengths are equal, widest when they differ most.
TEST_F(RandomTexts, AsciiDamerauMatchesDynamicProgramme) {
  const std::u32string letters = U"abc";
  for (std::size_t max_length : {6, 40, 130}) {
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    for (int round = 0; round < 1500; ++round) {
      std::u32string a(length(rng_), U'a');
      for (char32_t& c : a) c = letters[pick(rng_)];
      std::u32string b = a;
      if (round % 3 == 0) {
        b.assign(length(rng_), U'a');
        for (char32_t& c : b) c = letters[pick(rng_)];
      } else {
        for (int swaps = round % 7; swaps > 0 && b.size() > 1; --swaps) {
          std::uniform_int_distribution<std::size_t> at(0, b.size() - 2);
          const std::size_t i = at(rng_);
          std::swap(b[i], b[i + 1]);
        }
        if (round % 3 == 2 && !b.empty()) b.erase(b.size() / 2, 1 + round % 3);
      }
      const std::string a8 = utf8(a);
      const std::string b8 = utf8(b);
      ASSERT_EQ(damerau_levenshtein_distance(a8, b8), reference_damerau(a, b)) << a8 << " | " << b8;
      ASSERT_EQ(damerau_levenshtein_distance(b8, a8), reference_damerau(b, a)) << a8 << " | " << b8;
    }
  }
}

TEST(StringDistance, UnrestrictedDamerauEditsASubstringTwice) {
  EXPECT_EQ(damerau_levenshtein_distance("ca", "abc"), 2u);  // the restricted form gives 3
  EXPECT_EQ(levenshtein_distance("ca", "abc"), 3u);
  EXPECT_EQ(damerau_levenshtein_distance("martha", "marhta"), 1u);
  EXPECT_EQ(damerau_levenshtein_distance("", "abc"), 3u);
  EXPECT_EQ(levenshtein_distance("\xC3\xA9", "e"), 1u);  // scalars, not bytes
}

TEST(StringDistance, ExactlyOneAndTwoWordPatterns) {
  const std::string a(64, 'x');
  const std::string b = std::string(63, 'x') + "y";
  EXPECT_EQ(CachedLevenshtein(a).distance(b), 1u);
  EXPECT_EQ(CachedLevenshtein(a + "z").distance(b), 2u);
  EXPECT_EQ(CachedLevenshtein(std::string(128, 'q')).distance(std::string(130, 'q')), 2u);
  EXPECT_EQ(CachedLevenshtein("").distance("abc"), 3u);
  EXPECT_EQ(CachedLevenshtein("abc").distance(""), 3u);
}

struct JaroCase {
  const char* a;
  const char* b;
  double expected;
};

TEST(JaroWinkler, WindowPrefixAndBoost) {
  const JaroCase cases[] = {
      {"", "", 1.0},
      {"", "a", 0.0},
      {"ab", "ba", 0.0},  // window 0: no match
      {"martha", "marhta", 0.9611111111111111},
      {"dixon", "dicksonx", 0.8133333333333332},
      {"a", "a", 1.0},
  };
  for (const JaroCase& c : cases) {
    EXPECT_NEAR(jaro_winkler_similarity(c.a, c.b), c.expected, 1e-12) << c.a << " | " << c.b;
  }
  // The Jaro value of 'dixon'/'dicksonx' is 0.7666...; prefix 2 gives s + 0.2 (1 - s).
  const double s = (4.0 / 5.0 + 4.0 / 8.0 + 4.0 / 4.0) / 3.0;
  EXPECT_EQ(jaro_winkler_similarity("dixon", "dicksonx"), s + 0.1 * 2.0 * (1.0 - s));
}

}  // namespace
}  // namespace korrimel::core
