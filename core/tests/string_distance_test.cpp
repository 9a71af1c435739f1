// The bit-parallel and affix-stripping kernels against plain dynamic programmes, over random
// texts that cross the 64-scalar block boundaries and mix in non-ASCII scalars.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/similarity/details/pattern_bits.h"
#include "korrimel/core/similarity/levenshtein.h"
#include "korrimel/core/unicode.h"
#include "similarity/details/bit_count.h"
#include "similarity/details/kernels.h"
#include "similarity/jaro_winkler.h"
#include "similarity/lcs.h"
#include "string_metric_references.h"

namespace korrimel::core {
namespace {

std::string utf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) append_utf8(out, c);
  return out;
}

// The Damerau-Levenshtein distance of a and b both ways against the plain dynamic programme.
void expect_damerau_of_reference(const std::u32string& a, const std::u32string& b) {
  const std::string a8 = utf8(a);
  const std::string b8 = utf8(b);
  EXPECT_EQ(damerau_levenshtein_distance(a8, b8), reference::damerau_levenshtein(a, b))
      << a8 << " | " << b8;
  EXPECT_EQ(damerau_levenshtein_distance(b8, a8), reference::damerau_levenshtein(b, a))
      << a8 << " | " << b8;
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
  // A text of up to max_length scalars drawn from `letters`.
  std::u32string random_over(std::u32string_view letters, std::size_t max_length) {
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::u32string s(length(rng_), U'a');
    for (char32_t& c : s) c = letters[pick(rng_)];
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
      const std::size_t lev = reference::levenshtein(a, b);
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
      ASSERT_EQ(lcs_length(a8, b8), reference::lcs(a, b)) << a8 << " | " << b8;
      // The query side as the pattern, whichever text is longer, as the feature scorer holds it.
      ASSERT_EQ(detail::lcs_with(PatternBits(a), b), reference::lcs(a, b)) << a8 << " | " << b8;
      ASSERT_EQ(damerau_levenshtein_distance(a8, b8), reference::damerau_levenshtein(a, b))
          << a8 << " | " << b8;
      ASSERT_EQ(jaro_winkler_similarity(a8, b8), reference::jaro_winkler(a, b))
          << a8 << " | " << b8;
    }
  }
}

// ASCII texts over three letters take the table-indexed kernel and meet many transpositions; the
// band of the kernel is narrowest when the lengths are equal, widest when they differ most.
TEST_F(RandomTexts, AsciiDamerauMatchesDynamicProgramme) {
  const std::u32string letters = U"abc";
  for (std::size_t max_length : {6, 40, 130}) {
    for (int round = 0; round < 1500; ++round) {
      const std::u32string a = random_over(letters, max_length);
      std::u32string b = a;
      if (round % 3 == 0) {
        b = random_over(letters, max_length);
      } else {
        for (int swaps = round % 7; swaps > 0 && b.size() > 1; --swaps) {
          std::uniform_int_distribution<std::size_t> at(0, b.size() - 2);
          const std::size_t i = at(rng_);
          std::swap(b[i], b[i + 1]);
        }
        if (round % 3 == 2 && !b.empty()) b.erase(b.size() / 2, 1 + round % 3);
      }
      expect_damerau_of_reference(a, b);
      if (HasFailure()) return;
    }
  }
}

// Over wider alphabets most pairs have their Levenshtein distance, and texts with a letter moved,
// or swapped, deleted and inserted, keep the transpositions that do save an edit. Lengths cross 64
// both ways and reach past 256.
TEST_F(RandomTexts, DamerauOfWiderAlphabets) {
  for (const std::u32string letters : {U"abcdefghij", U"abcdefghijklmnopqrstuvwxyz  "}) {
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    for (std::size_t max_length : {24, 80, 300}) {
      for (int round = 0; round < 1500; ++round) {
        const std::u32string a = random_over(letters, std::min<std::size_t>(70, max_length));
        std::u32string b = random_over(letters, max_length);
        if (round % 4 == 1 && a.size() > 2) {
          b = a;
          std::uniform_int_distribution<std::size_t> at(0, b.size() - 1);
          const std::size_t from = at(rng_);
          const std::size_t to = at(rng_);
          const char32_t moved = b[from];
          b.erase(from, 1);
          b.insert(std::min(to, b.size()), 1, moved);
        }
        if (round % 4 == 2) {
          b = a;
          for (int edits = 1 + round % 5; edits > 0 && b.size() > 1; --edits) {
            std::uniform_int_distribution<std::size_t> at(0, b.size() - 2);
            const std::size_t i = at(rng_);
            if (edits % 3 == 0)
              b.erase(i, 1);
            else if (edits % 3 == 1)
              std::swap(b[i], b[i + 1]);
            else
              b.insert(b.begin() + std::ptrdiff_t(i), letters[pick(rng_)]);
          }
        }
        expect_damerau_of_reference(a, b);
        if (HasFailure()) return;
      }
    }
  }
  EXPECT_EQ(damerau_levenshtein_distance("ca", "abc"), 2u);
  EXPECT_EQ(damerau_levenshtein_distance("xay", "yx"), 2u);
  EXPECT_EQ(damerau_levenshtein_distance("abcdef", "ghijkl"), 6u);
}

// ASCII texts of up to 64 letters keep their matched positions in one word each: Jaro-Winkler
// there against the plain programme, over windows narrow and wide and lengths crossing 64.
TEST_F(RandomTexts, JaroWinklerOfAsciiTexts) {
  const std::u32string letters = U"abcdefgh ";
  for (int round = 0; round < 3000; ++round) {
    const std::u32string a = random_over(letters, 70);
    std::u32string b = a;
    if (round % 2 == 0) {
      b = random_over(letters, 70);
    } else if (b.size() > 2) {
      std::swap(b[round % (b.size() - 1)], b[round % (b.size() - 1) + 1]);
      b.erase(b.size() / 2, 1);
    }
    ASSERT_EQ(jaro_winkler_similarity(utf8(a), utf8(b)), reference::jaro_winkler(a, b))
        << utf8(a) << " | " << utf8(b);
  }
}

// A short text written inside a long one (a few words of a long name) has a distance of just the
// difference in length when nothing else differs, one or two more when a letter does.
TEST_F(RandomTexts, DamerauOfATextInsideAMuchLongerOne) {
  for (int round = 0; round < 600; ++round) {
    const std::u32string outer = random_text(300);
    std::uniform_int_distribution<std::size_t> at(0, outer.size());
    const std::size_t first = at(rng_);
    const std::size_t last = std::max(first, at(rng_));
    std::u32string inner = outer.substr(first, last - first);
    if (round % 3 == 1) inner = mutate(inner);
    if (round % 3 == 2 && inner.size() > 1) std::swap(inner[0], inner[1]);
    expect_damerau_of_reference(inner, outer);
    if (HasFailure()) return;
  }
}

// Every pair of short texts over few letters, where transpositions overlap, repeat a letter and
// meet edits of the same piece: the distance alone, given the Levenshtein distance as the feature
// scorer asks for it, and as a similarity over scalars (not bytes).
TEST(StringDistance, DamerauOfEveryShortPair) {
  struct Words {
    std::u32string_view letters;
    std::size_t longest;
  };
  for (const Words words : {Words{U"ab", 7}, Words{U"abc", 5}, Words{U"ab\u00e9d", 4}}) {
    std::vector<std::u32string> texts = {U""};
    for (std::size_t at = 0; texts[at].size() < words.longest; ++at) {
      for (char32_t c : words.letters) texts.push_back(texts[at] + c);
    }
    for (const std::u32string& a : texts) {
      for (const std::u32string& b : texts) {
        const std::size_t expected = reference::damerau_levenshtein(a, b);
        ASSERT_EQ(damerau_levenshtein_distance(utf8(a), utf8(b)), expected)
            << utf8(a) << " | " << utf8(b);
        ASSERT_EQ(detail::damerau_with_levenshtein(a, b, reference::levenshtein(a, b)), expected)
            << utf8(a) << " | " << utf8(b);
        const double longer = static_cast<double>(std::max(a.size(), b.size()));
        ASSERT_EQ(damerau_levenshtein_similarity(utf8(a), utf8(b)),
                  longer == 0 ? 1.0 : 1.0 - static_cast<double>(expected) / longer)
            << utf8(a) << " | " << utf8(b);
      }
    }
  }
}

// The edges of the word-wide kernel: a shorter text of exactly 64 scalars or just past it, a short
// text against one of hundreds, letters carried far from their place (a transposition with many
// scalars between its ends), runs of one letter, and non-ASCII texts where one side holds scalars
// the other lacks.
TEST_F(RandomTexts, DamerauOfKernelBoundaries) {
  struct Shape {
    std::u32string_view letters;
    std::size_t shorter_min, shorter_max;
    std::size_t longer_extra;  // most scalars the longer text adds
    bool runs = false;         // letters repeated in runs
  };
  const Shape shapes[] = {
      {.letters = U"abcdefghijklmnop", .shorter_min = 60, .shorter_max = 66, .longer_extra = 6},
      {.letters = U"abcd", .shorter_min = 62, .shorter_max = 65, .longer_extra = 4},
      {.letters = U"xyz ", .shorter_min = 3, .shorter_max = 20, .longer_extra = 300},
      {.letters = U"ab", .shorter_min = 1, .shorter_max = 30, .longer_extra = 10, .runs = true},
      {.letters = U"mn\u00f1\u0101\u4e09\U0001f600",
       .shorter_min = 1,
       .shorter_max = 64,
       .longer_extra = 20},
  };
  for (const Shape& shape : shapes) {
    std::uniform_int_distribution<std::size_t> pick(0, shape.letters.size() - 1);
    std::uniform_int_distribution<std::size_t> length(shape.shorter_min, shape.shorter_max);
    std::uniform_int_distribution<std::size_t> extra(0, shape.longer_extra);
    std::uniform_int_distribution<int> run(1, shape.runs ? 6 : 1);
    auto text = [&](std::size_t size) {
      std::u32string s;
      while (s.size() < size)
        s.append(std::min<std::size_t>(run(rng_), size - s.size()), shape.letters[pick(rng_)]);
      return s;
    };
    for (int round = 0; round < 400; ++round) {
      const std::u32string a = text(length(rng_));
      std::u32string b;
      switch (round % 4) {
        case 0:  // unrelated
          b = text(a.size() + extra(rng_));
          break;
        case 1:  // letters carried far, and the rest of the longer text around them
          b = a;
          for (int moves = 1 + round % 3; moves > 0 && b.size() > 1; --moves) {
            std::uniform_int_distribution<std::size_t> at(0, b.size() - 1);
            const std::size_t from = at(rng_);
            const char32_t moved = b[from];
            b.erase(from, 1);
            b.insert(at(rng_) % (b.size() + 1), 1, moved);
          }
          b += text(extra(rng_));
          break;
        case 2:  // neighbours swapped, some of them twice over
          b = a;
          for (int swaps = 1 + round % 9; swaps > 0 && b.size() > 1; --swaps) {
            std::uniform_int_distribution<std::size_t> at(0, b.size() - 2);
            const std::size_t i = at(rng_);
            std::swap(b[i], b[i + 1]);
          }
          break;
        default:
          b = mutate(a) + text(extra(rng_));
      }
      expect_damerau_of_reference(a, b);
      ASSERT_EQ(detail::damerau_with_levenshtein(a, b, reference::levenshtein(a, b)),
                reference::damerau_levenshtein(a, b))
          << utf8(a) << " | " << utf8(b);
      if (HasFailure()) return;
    }
  }
}

// The inline bit count is std::popcount on words of every weight: none, each single bit (the top
// one included), runs from either end, alternating bits and random words.
TEST(StringDistance, BitsSetAsPopcount) {
  std::vector<std::uint64_t> words = {0,
                                      ~std::uint64_t(0),
                                      0x5555555555555555,
                                      0xAAAAAAAAAAAAAAAA,
                                      0x0F0F0F0F0F0F0F0F,
                                      0x8000000000000001};
  for (int bit = 0; bit < 64; ++bit) {
    words.push_back(std::uint64_t(1) << bit);
    words.push_back(~std::uint64_t(0) << bit);
    words.push_back(~std::uint64_t(0) >> bit);
  }
  std::mt19937_64 rng(7);
  for (int i = 0; i < 1000; ++i) words.push_back(rng() & rng());
  for (std::uint64_t word : words) {
    ASSERT_EQ(detail::bits_set(word), std::size_t(std::popcount(word))) << std::hex << word;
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
