#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/core/normalize/initialism.h"
#include "korrimel/core/similarity/damerau_levenshtein.h"
#include "korrimel/core/similarity/feature_scorer.h"
#include "korrimel/core/similarity/levenshtein.h"
#include "korrimel/core/unicode.h"
#include "similarity/jaro_winkler.h"
#include "similarity/lcs.h"

namespace korrimel::core {
namespace {

constexpr double NOT_CHECKED = -1.0;  // not checked in this case

struct FeatureCase {
  const char* a;
  const char* b;
  // In metric order; NOT_CHECKED skips a metric.
  std::array<double, METRIC_COUNT> expected;
};

class FeatureTable : public ::testing::TestWithParam<FeatureCase> {};

TEST_P(FeatureTable, MatchesWithin1e12) {
  const FeatureCase& c = GetParam();
  const auto values = similarity_features(c.a, c.b).values();
  for (std::size_t i = 0; i < METRIC_COUNT; ++i) {
    if (c.expected[i] == NOT_CHECKED) continue;
    EXPECT_NEAR(values[i], c.expected[i], 1e-12)
        << METRIC_NAMES[i] << " of '" << c.a << "' against '" << c.b << "'";
  }
}

//                  exact lev   jw    tok   tri   pho   sdx   ini   dl    lcs   cos   ps
INSTANTIATE_TEST_SUITE_P(
    PartCases, FeatureTable,
    ::testing::Values(
        FeatureCase{"", "", {1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 1}},
        FeatureCase{"paris", "paris", {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1}},
        FeatureCase{"2019", "2019", {1, 1, 1, 1, 1, 1, 0, NOT_CHECKED, 1, 1, NOT_CHECKED, 1}},
        FeatureCase{"new york city",
                    "york city",
                    {0, NOT_CHECKED, NOT_CHECKED, 0.8, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED}},
        // 'js' is both an acronym key of the first and an initialism variant of the second.
        FeatureCase{"jon smith",
                    "john smith",
                    {0, 0.9, NOT_CHECKED, 0.7, NOT_CHECKED, 1, NOT_CHECKED, 1, NOT_CHECKED, 0.9,
                     NOT_CHECKED, 0.45}},
        FeatureCase{"abc",
                    "abd",
                    {0, 2.0 / 3, NOT_CHECKED, 0, 0, NOT_CHECKED, 0, NOT_CHECKED, 2.0 / 3, 2.0 / 3,
                     0, 2.0 / 6}},
        FeatureCase{"martha",
                    "marhta",
                    {0, 4.0 / 6, 0.9611111111111111, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, NOT_CHECKED, 5.0 / 6, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED}},
        // No windows on either side and different texts: trigram and cosine 0.
        FeatureCase{"ab", "ba", {0, 0, 0, 0, 0, NOT_CHECKED, 0, 0, 0.5, 0.5, 0, 0}},
        FeatureCase{"ca",
                    "abc",
                    {0, 0, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, 1.0 / 3, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED}},
        FeatureCase{"dixon",
                    "dicksonx",
                    {0, NOT_CHECKED, 0.8133333333333332, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED}},
        FeatureCase{"ab",
                    "ab ",
                    {0, NOT_CHECKED, NOT_CHECKED, 1, 0, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, NOT_CHECKED, 0, NOT_CHECKED}},
        FeatureCase{"plan 2019",
                    "plan 2020",
                    {0, NOT_CHECKED, NOT_CHECKED, 0.5, NOT_CHECKED, 1, 1, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, NOT_CHECKED, NOT_CHECKED}},
        FeatureCase{
            "2019",
            "2020",
            {0, NOT_CHECKED, NOT_CHECKED, 0, 0, 1, 0, 0, NOT_CHECKED, NOT_CHECKED, 0, NOT_CHECKED}},
        FeatureCase{"gvf",
                    "green valley farms",
                    {0, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, 1, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED}},
        FeatureCase{"green valley farms",
                    "gvf",
                    {0, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, 0, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED}},
        // Codes: 'smith'/'schmidt' share XMT only across primary and alternate.
        FeatureCase{"john smith",
                    "john schmidt",
                    {0, NOT_CHECKED, NOT_CHECKED, 0.5, NOT_CHECKED, 0.5, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED}},
        // Prefix and suffix never share a character: 'aa' against 'aaa' is (2 + 0) / 6.
        FeatureCase{"aa",
                    "aaa",
                    {0, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, 2.0 / 6}},
        // Scalars, not bytes: one substitution in two characters.
        FeatureCase{"\xC3\xA9t",
                    "et",
                    {0, 0.5, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED, NOT_CHECKED,
                     NOT_CHECKED, 0.5, 0.5, NOT_CHECKED, 0.25}}));

TEST(SimilarityFeatures, TokenOverlapPositionTermsAddLiterally) {
  // Both terms together are 0.3 + 0.7 in floating point; dice 1 hides it for equal token sets.
  EXPECT_EQ(similarity_features("a x b", "a y b").token_overlap, std::max(0.3 + 0.7, 2.0 * 2 / 6));
  EXPECT_EQ(similarity_features("a", "").token_overlap, 0.0);
  EXPECT_EQ(similarity_features("  ", "a").token_overlap, 0.0);
}

// Token overlap as written plainly: the position terms, else the Dice coefficient of the two sets
// of distinct words.
double plain_token_overlap(std::string_view a, std::string_view b) {
  const std::vector<std::string_view> x = split_white_space(a);
  const std::vector<std::string_view> y = split_white_space(b);
  if (x.empty() || y.empty()) return 0.0;
  double position = 0.0;
  if (x.front() == y.front()) position += 0.3;
  if (x.back() == y.back()) position += 0.7;
  const std::set<std::string_view> xs(x.begin(), x.end());
  const std::set<std::string_view> ys(y.begin(), y.end());
  const auto shared = std::count_if(xs.begin(), xs.end(), [&](auto w) { return ys.contains(w); });
  return std::max(position, 2.0 * double(shared) / double(xs.size() + ys.size()));
}

TEST(SimilarityFeatures, TokenOverlapCountsDistinctWords) {
  const std::string many = "a b c d e f g h i j k l m n o";  // more words than a name has
  const struct {
    std::string query;
    std::string candidate;
  } cases[] = {
      {"red red barn", "red barn barn"},
      {"a b", "b a b a b a"},
      {"x y z", "p q r"},
      {"same", "same"},
      {"aa ab", "ab aa ab"},
      {many, "b d f h j l n p"},
      {"c e g", many + " c c e"},
      {many, many + " " + many},
      // Twelve and thirteen words on a side, repeats among them.
      {"a b c d e f g h i j k l", "l k j i h g f e d c b a"},
      {"a b a c d e f g h i j k", "x b b c y e z g h q j j"},
      {"a b a c d e f g h i j k m", "x b b c y e z g h q j j"},
      {"a b c", "x b b c y e z g h q j j w"},
  };
  for (const auto& c : cases) {
    const FeatureScorer scorer(c.query);
    EXPECT_EQ(scorer.features(c.candidate).token_overlap, plain_token_overlap(c.query, c.candidate))
        << c.query << " | " << c.candidate;
  }
}

TEST(SimilarityFeatures, NgramCosineUsesTheRootProductLiterally) {
  // Two distinct windows: 2 / (sqrt 2 * sqrt 2) is just below 1, and stays so.
  EXPECT_EQ(similarity_features("abcd", "abcd").ngram_cosine,
            2.0 / (std::sqrt(2.0) * std::sqrt(2.0)));
  EXPECT_EQ(similarity_features("abcd", "abcd").ngram_cosine, 0.9999999999999998);
  // Three windows give a quotient above 1, clamped.
  EXPECT_EQ(similarity_features("abcde", "abcde").ngram_cosine, 1.0);
  // Repeated windows count: 'aaaa' has 'aaa' twice.
  EXPECT_NEAR(similarity_features("aaaa", "aaa").ngram_cosine, 2.0 / (1.0 * 2.0), 1e-12);
  EXPECT_NEAR(similarity_features("aaaa", "aaa").trigram, 1.0, 1e-12);
}

TEST(SimilarityFeatures, CharTrigramSetsAndCounts) {
  EXPECT_TRUE(char_trigram_set("ab").empty());
  EXPECT_EQ(char_trigram_set("abab").size(), 2u);
  const auto counts = char_trigram_counts("aaaa");
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts.at(pack_char_trigram(U'a', U'a', U'a')), 2.0);
  EXPECT_EQ(char_trigram_set("a b").count(pack_char_trigram(U'a', U' ', U'b')), 1u);
}

TEST(SimilarityFeatures, SoundexNeedsAsciiLettersOnBothSides) {
  EXPECT_EQ(similarity_features("robert", "rupert").soundex, 1.0);
  EXPECT_EQ(similarity_features("123", "123").soundex, 0.0);
  EXPECT_EQ(similarity_features("x 123", "y 456").phonetic, 1.0);  // empty codes compare equal
  EXPECT_EQ(similarity_features("", "").phonetic, 0.0);
}

TEST(SimilarityFeatures, TokensSplitAtEveryWhiteSpaceCharacter) {
  // U+00A0 and U+3000 separate tokens like a space does.
  EXPECT_EQ(similarity_features("x smith", "y\xC2\xA0smith\xE3\x80\x80").phonetic, 1.0);
  EXPECT_EQ(similarity_features("new\xC2\xA0york", "new york").token_overlap, 1.0);
  EXPECT_EQ(similarity_features("smith", " \xE3\x80\x80 ").phonetic, 0.0);
}

TEST(SimilarityFeatures, MalformedUtf8IsScoredNotRejected) {
  const std::string bad = "ab\xFF\xC3";
  const FeatureVector f = similarity_features(bad, "ab");
  EXPECT_EQ(f.exact, 0.0);
  EXPECT_NEAR(f.levenshtein, 0.5, 1e-12);  // each stray byte counts as one character
  EXPECT_EQ(similarity_features(bad, bad).exact, 1.0);
}

TEST(SimilarityFeatures, DamerauLevenshteinSimilarity) {
  EXPECT_EQ(damerau_levenshtein_similarity("", ""), 1.0);
  EXPECT_EQ(damerau_levenshtein_similarity("", "ab"), 0.0);
  EXPECT_EQ(damerau_levenshtein_similarity("ca", "abc"), 1.0 - 2.0 / 3.0);
  EXPECT_EQ(damerau_levenshtein_similarity("martha", "marhta"), 1.0 - 1.0 / 6.0);
}

// What the features make of an edit distance and of a common subsequence length: 1 - distance /
// longer length and length / longer length, in scalars, each 1 for two empty texts.
double distance_similarity(std::size_t distance, std::string_view a, std::string_view b) {
  const std::size_t longer = std::max(scalar_count(a), scalar_count(b));
  return longer == 0 ? 1.0 : 1.0 - static_cast<double>(distance) / static_cast<double>(longer);
}
double length_similarity(std::size_t length, std::string_view a, std::string_view b) {
  const std::size_t longer = std::max(scalar_count(a), scalar_count(b));
  return longer == 0 ? 1.0 : static_cast<double>(length) / static_cast<double>(longer);
}

// The prepared query side must give the free functions' numbers bit for bit.
// The trigram agreement from the counts of both texts, the way the definition reads: Jaccard of
// the distinct trigrams, cosine of the count vectors with the root product taken as is.
TEST(FeatureScorer, TrigramAgreementMatchesCountsOnRandomTexts) {
  std::mt19937 rng(17);
  const std::vector<std::string> pieces = {"ab", "ba", "aaa", "b", "\xC3\xA9", " ", "abab", "c"};
  auto text = [&] {
    std::string s;
    for (int n = int(rng() % 12); n > 0; --n) s += pieces[rng() % pieces.size()];
    return s;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::string a = text();
    const std::string b = round % 5 == 0 ? a : text();
    const auto ca = char_trigram_counts(a);
    const auto cb = char_trigram_counts(b);
    double jaccard = 0.0;
    double cosine = 0.0;
    if (ca.empty() && cb.empty()) {
      jaccard = cosine = a == b ? 1.0 : 0.0;
    } else if (!ca.empty() && !cb.empty()) {
      double shared = 0.0, dot = 0.0, square_a = 0.0, square_b = 0.0;
      for (const auto& [gram, count] : ca) {
        square_a += count * count;
        if (auto found = cb.find(gram); found != cb.end()) {
          shared += 1.0;
          dot += count * found->second;
        }
      }
      for (const auto& [gram, count] : cb) square_b += count * count;
      jaccard = shared / (double(ca.size()) + double(cb.size()) - shared);
      const double denominator = std::sqrt(square_b) * std::sqrt(square_a);
      cosine = denominator == 0.0 ? 0.0 : std::clamp(dot / denominator, 0.0, 1.0);
    }
    const FeatureVector f = FeatureScorer(a).features(b);
    ASSERT_EQ(f.trigram, jaccard) << a << " | " << b;
    ASSERT_EQ(f.ngram_cosine, cosine) << a << " | " << b;
  }
}

TEST(FeatureScorer, EqualsTheFreeFunctionsBitForBit) {
  std::mt19937 rng(5);
  const std::vector<std::string> pieces = {"new", "york", "nyc",  "city",  "\xC3\xA9", "a",
                                           "b",   " ",    "2019", "smith", "jon"};
  auto text = [&] {
    std::string s;
    for (int n = int(rng() % 5); n > 0; --n)
      s += pieces[rng() % pieces.size()] + (rng() % 2 ? " " : "");
    return s;
  };
  for (int round = 0; round < 200; ++round) {
    const std::string a = text();
    const FeatureScorer scorer(a);
    for (int k = 0; k < 5; ++k) {
      const std::string b = text();
      const FeatureVector f = scorer.features(b);
      EXPECT_EQ(f, similarity_features(a, b));
      EXPECT_EQ(f.levenshtein, distance_similarity(levenshtein_distance(a, b), a, b))
          << a << '|' << b;
      EXPECT_EQ(f.jaro_winkler, jaro_winkler_similarity(a, b));
      EXPECT_EQ(f.damerau_levenshtein, damerau_levenshtein_similarity(a, b));
      EXPECT_EQ(f.lcs_ratio, length_similarity(lcs_length(a, b), a, b));
      for (double v : f.values()) {
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0);
      }
    }
  }
}

// The cheap features from a candidate's stored codes equal those derived from its text: names of
// many words (initialism letters past the 12 bytes kept), articles and suffix words, non-ASCII
// first letters, numbers, and queries that spell a candidate's initialism.
TEST(FeatureScorer, PartialFeaturesFromCandidateCodesEqualDerivedOnes) {
  std::mt19937 rng(23);
  const std::vector<std::string> words = {"the",
                                          "and",
                                          "inc",
                                          "corp",
                                          "new",
                                          "york",
                                          "smith",
                                          "schmidt",
                                          "\xC3\xA9"
                                          "cole",
                                          "\xC3\x9F",
                                          "2019",
                                          "a",
                                          "b",
                                          "knight",
                                          "night",
                                          "x",
                                          "...",
                                          "thomas",
                                          "tomas",
                                          "philip",
                                          "filip"};
  auto text = [&](int most) {
    std::string s;
    for (int n = int(rng() % most); n > 0; --n) s += words[rng() % words.size()] + " ";
    return s;
  };
  for (int round = 0; round < 400; ++round) {
    const std::string candidate = text(round % 2 ? 16 : 5);
    std::string query = text(4);
    if (round % 3 == 0) {
      query = initialism_token_letters(candidate).substr(0, rng() % 14);
    }
    const FeatureScorer scorer(query);
    const CandidateCodes codes = CandidateCodes::of(candidate);
    const PartialFeatures derived = scorer.partial_features(candidate);
    const PartialFeatures stored = scorer.partial_features(candidate, codes);
    ASSERT_EQ(stored.features, derived.features) << "'" << query << "' / '" << candidate << "'";
    ASSERT_EQ(stored.levenshtein, derived.levenshtein);
    ASSERT_EQ(scorer.initialism(codes), scorer.initialism(candidate));
  }
}

}  // namespace
}  // namespace korrimel::core
