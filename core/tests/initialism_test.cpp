#include "korrimel/core/normalize/initialism.h"
#include "normalize/punctuation_variants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace korrimel::core {
namespace {

using Words = std::vector<std::string>;

TEST(SplitInitialismWords, KeepsLowercasedAlphanumericsWithoutSplittingOnPunctuation) {
  EXPECT_EQ(split_initialism_words("U.N.O."), Words{"uno"});
  EXPECT_EQ(split_initialism_words("  K&M\tCo.\xC2\xA0Ltd  "), (Words{"km", "co", "ltd"}));
  EXPECT_EQ(split_initialism_words("- . 42nd"), Words{"42nd"});
  EXPECT_EQ(split_initialism_words(""), Words{});
  // Per-character lowercase: a lone capital sigma gives the medial form, İ gives i + U+0307.
  EXPECT_EQ(split_initialism_words("\xCE\xA3\xCE\xA3"), Words{"\xCF\x83\xCF\x83"});
  EXPECT_EQ(split_initialism_words("\xC4\xB0Z"), Words{"i\xCC\x87z"});
  // U+200B is neither white space nor alphanumeric: it vanishes without splitting.
  EXPECT_EQ(split_initialism_words("a\xE2\x80\x8B"
                                   "b"),
            Words{"ab"});
}

struct TokensCase {
  const char* input;
  Words tokens;
};

std::ostream& operator<<(std::ostream& os, const TokensCase& c) { return os << c.input; }

class InitialismTokensTable : public ::testing::TestWithParam<TokensCase> {};

TEST_P(InitialismTokensTable, TrimsArticlesThenSuffixWords) {
  EXPECT_EQ(initialism_tokens(GetParam().input), GetParam().tokens) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Table, InitialismTokensTable,
    ::testing::Values(TokensCase{"The Acme Holdings Inc.", {"acme"}}, TokensCase{"Inc", {}},
                      TokensCase{"the", {}}, TokensCase{"A", {}}, TokensCase{"The Company", {}},
                      TokensCase{"A B C", {"b", "c"}}, TokensCase{"Inc The", {"inc", "the"}},
                      TokensCase{"The An A Thing", {"thing"}},
                      // The suffix loop never revisits the start.
                      TokensCase{"Acme The Corp", {"acme", "the"}},
                      // Past eight words, on either side of the ninth.
                      TokensCase{"The Quill Owl Fen Brook Mire Tarn Dell Ltd",
                                 {"quill", "owl", "fen", "brook", "mire", "tarn", "dell"}},
                      TokensCase{"A Quill Owl Fen Brook Mire Tarn Dell Cove "
                                 "Holt Inc Co",
                                 {"quill", "owl", "fen", "brook", "mire", "tarn", "dell", "cove",
                                  "holt"}}));

TEST(FirstLetters, TakesWholeFirstScalarAndSkipsEmptyWords) {
  EXPECT_EQ(first_letters(Words{"green", "", "valley", "\xD0\xB1\xD0\xB0"}), "gv\xD0\xB1");
  EXPECT_EQ(first_letters(Words{}), "");
}

TEST(InitialismWords, DropsConnectiveOnlyBetweenShortWords) {
  EXPECT_EQ(initialism_words("AB and C"), (Words{"ab", "c"}));
  EXPECT_EQ(initialism_words("Smith and Jones"), (Words{"smith", "and", "jones"}));
  EXPECT_EQ(initialism_words("K and M"), (Words{"k", "m"}));
  EXPECT_EQ(initialism_words("and K"), (Words{"and", "k"}));  // one word besides "and"
}

struct AcronymCase {
  const char* input;
  std::optional<std::string> form;
  Words keys;
  Words variants;
};

std::ostream& operator<<(std::ostream& os, const AcronymCase& c) { return os << c.input; }

class AcronymTable : public ::testing::TestWithParam<AcronymCase> {};

TEST_P(AcronymTable, FormKeysAndVariants) {
  const AcronymCase& c = GetParam();
  EXPECT_EQ(acronym_form(c.input), c.form) << c.input;
  EXPECT_EQ(acronym_keys(c.input), c.keys) << c.input;
  EXPECT_EQ(initialism_variants(c.input), c.variants) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AcronymTable,
    ::testing::Values(
        AcronymCase{"Inc", std::nullopt, {}, {}}, AcronymCase{"The Company", std::nullopt, {}, {}},
        AcronymCase{"", std::nullopt, {}, {}}, AcronymCase{"A B C", "bc", {"bc"}, {"bc"}},
        AcronymCase{"U.N.O.", "uno", {"uno"}, {}},
        AcronymCase{"U N O", "uno", {"uno"}, {"un", "uno"}}, AcronymCase{"K&M", "km", {"km"}, {}},
        // "and" leaves the acronym words but stays in the variants.
        AcronymCase{"K and M", "km", {"km"}, {"ka", "kam"}},
        AcronymCase{"Smith and Jones", std::nullopt, {"saj"}, {"sa", "saj"}},
        AcronymCase{"Green Valley Farms", std::nullopt, {"gvf"}, {"gv", "gvf"}},
        AcronymCase{"Bank of Commerce", std::nullopt, {"boc"}, {"bo", "boc"}},
        // Two short words with no single letter: no acronym form, but the join is a key.
        AcronymCase{"AB CD", std::nullopt, {"abcd", "ac"}, {"ac"}},
        AcronymCase{"Abcdefghijklm", std::nullopt, {}, {}},  // 13 characters
        AcronymCase{"Abcdefghijkl", "abcdefghijkl", {"abcdefghijkl"}, {}},
        AcronymCase{"X", std::nullopt, {}, {}},
        // Keys count bytes, forms count characters: one Cyrillic letter is a two-byte key but no
        // form, and a one-word key is the word alone, never its two-byte first letter.
        AcronymCase{"\xD0\xAF", std::nullopt, {"\xD1\x8F"}, {}},
        AcronymCase{"\xD0\xAE\xD0\xB3", "\xD1\x8E\xD0\xB3", {"\xD1\x8E\xD0\xB3"}, {}},
        // A 7-letter Cyrillic word: 7 characters but 14 bytes.
        AcronymCase{"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0\xD1\x8F",
                    "\xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0\xD1\x8F",
                    {},
                    {}}));

TEST(InitialismVariants, StopAtTheLengthCap) {
  // Letters cycle through the alphabet, so every prefix is distinct.
  auto name_of = [](std::size_t words, std::string& letters) {
    std::string name;
    letters.clear();
    for (std::size_t i = 0; i < words; ++i) {
      const char c = static_cast<char>('a' + i % 26);
      name += std::string(1, c) + "word ";
      letters += c;
    }
    return name;
  };
  std::string letters;
  const std::size_t cap = MAX_INITIALISM_VARIANT_LENGTH;
  for (std::size_t words : {std::size_t{20}, cap, cap + 1, std::size_t{5000}}) {
    const std::string name = name_of(words, letters);
    const Words variants = initialism_variants(name);
    const std::size_t kept = std::min(words, cap);
    ASSERT_EQ(variants.size(), kept - 1) << words;
    EXPECT_EQ(variants.front(), "ab");
    EXPECT_EQ(variants.back(), letters.substr(0, kept)) << words;
    // Matching keys directly keeps to the same cap.
    EXPECT_TRUE(has_initialism_variant(Words{letters.substr(0, kept)}, name)) << words;
    if (words > cap) {
      EXPECT_FALSE(has_initialism_variant(Words{letters.substr(0, cap + 1)}, name)) << words;
    }
  }
}

// Matching keys against a name's letters directly must agree with looking them up in the listed
// variants, over random names (articles, suffix words, "and", non-ASCII letters) and keys.
TEST(HasInitialismVariant, AgreesWithTheListedVariants) {
  const std::vector<std::string> words = {"the",   "a",     "and",  "inc",        "ltd",
                                          "co",    "alpha", "beta", "\u00e9cole", "\u00e7a",
                                          "bravo", "i",     "x",    "b2b"};
  const std::vector<std::string> separators = {" ", " ", "", "-"};
  std::mt19937_64 rng(7);
  for (int round = 0; round < 3000; ++round) {
    // Words apart, run together or joined by a hyphen, with or without white space at the end:
    // a name without white space is one word.
    std::string name;
    for (int w = 1 + int(rng() % 5); w > 0; --w) {
      name += words[rng() % words.size()] + separators[rng() % separators.size()];
    }
    std::vector<std::string> keys =
        acronym_keys(words[rng() % words.size()] + " " + words[rng() % words.size()]);
    const std::vector<std::string> variants = initialism_variants(name);
    if (!variants.empty() && rng() % 2) keys.push_back(variants[rng() % variants.size()]);
    bool listed = false;
    for (const std::string& key : keys) {
      listed = listed || std::find(variants.begin(), variants.end(), key) != variants.end();
    }
    ASSERT_EQ(has_initialism_variant(keys, name), listed) << name;
  }
}

// Every separator the word splitter breaks on gives "alpha" and "beta" their initialism, ASCII
// control white space and non-ASCII white space alike; punctuation joins them into one word.
TEST(HasInitialismVariant, BreaksWordsExactlyWhereTheSplitterDoes) {
  const struct {
    const char* name;
    bool has_variant;
  } cases[] = {
      {"alpha beta", true},
      {"alpha\tbeta", true},
      {"alpha\nbeta", true},
      {"alpha\vbeta", true},
      {"alpha\fbeta", true},
      {"alpha\rbeta", true},
      {"alpha\xC2\xA0"
       "beta",
       true},  // no-break space
      {"alpha\xE3\x80\x80"
       "beta",
       true},  // ideographic space
      {"alpha\xC2\x85"
       "beta",
       true},  // next line
      {"alpha-beta", false},
      {"alpha_beta", false},
      {"alpha.beta", false},
      {"alpha/beta", false},
      {"a.b", false},
      {"alphabeta", false},
      {"\x1F"
       "alpha"
       "\x1F"
       "beta",
       false},  // a control character that is not white space
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(has_initialism_variant(Words{"ab"}, c.name), c.has_variant) << c.name;
    EXPECT_EQ(!initialism_variants(c.name).empty(), c.has_variant) << c.name;
  }
}

TEST(InitialismVariants, CountCharactersNotBytes) {
  // Two Cyrillic words: the two-character prefix is four bytes.
  EXPECT_EQ(initialism_variants("\xD0\x91\xD0\xB0 \xD0\x92\xD0\xB0"), Words{"\xD0\xB1\xD0\xB2"});
}

struct PairCase {
  const char* first;
  const char* second;
  bool similar;
  unsigned relation;
};

std::ostream& operator<<(std::ostream& os, const PairCase& c) {
  return os << c.first << " / " << c.second;
}

class InitialismPairTable : public ::testing::TestWithParam<PairCase> {};

TEST_P(InitialismPairTable, SimilarityAndRelation) {
  const PairCase& c = GetParam();
  EXPECT_EQ(initialism_similarity(c.first, c.second), c.similar) << c.first << " / " << c.second;
  EXPECT_EQ(initialism_relation(c.first, c.second), c.relation) << c.first << " / " << c.second;
}

INSTANTIATE_TEST_SUITE_P(
    Table, InitialismPairTable,
    ::testing::Values(PairCase{"GVF", "Green Valley Farms", true, 1},
                      PairCase{"Green Valley Farms", "GVF", false, 0},
                      PairCase{"BC", "Bank of Commerce", false, 0},
                      PairCase{"BOC", "Bank of Commerce", true, 1},
                      PairCase{"GV", "Green Valley Farms", true, 1},
                      PairCase{"Acme", "Acme", false, 2}, PairCase{"", "", false, 2},
                      // Keys may match where the acronym form does not exist.
                      PairCase{"Smith and Jones", "Sam and Jo", true, 0},
                      // The name keeps its "and", so its variants are 'ka' and 'kam'.
                      PairCase{"K and M", "Kim and Max", false, 0},
                      PairCase{"K and M", "Kim Max", true, 1},
                      // Keys are compared with whole variants, never mid-character.
                      PairCase{"gv", "G", false, 0}));

struct CollapseCase {
  const char* input;
  std::optional<std::string> expected;
};

std::ostream& operator<<(std::ostream& os, const CollapseCase& c) { return os << c.input; }

class CollapseLeadingLettersTable : public ::testing::TestWithParam<CollapseCase> {};

TEST_P(CollapseLeadingLettersTable, MatchesExpected) {
  EXPECT_EQ(collapse_leading_letters(GetParam().input), GetParam().expected) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CollapseLeadingLettersTable,
    ::testing::Values(CollapseCase{"j k l corp", "jkl corp"},
                      CollapseCase{"p q r s t u", "pqrs t u"}, CollapseCase{"i b", std::nullopt},
                      CollapseCase{"x y z", std::nullopt}, CollapseCase{"j kl corp", std::nullopt},
                      CollapseCase{"\xC3\xA9 f g h", std::nullopt},
                      CollapseCase{"1 2 3 x", std::nullopt}, CollapseCase{"", std::nullopt},
                      // Case is kept and white space runs become single spaces.
                      CollapseCase{"  A\tB  Big   Co ", "AB Big Co"},
                      CollapseCase{"a b c d", std::nullopt}, CollapseCase{"a b c d e", "abcd e"}));

}  // namespace
}  // namespace korrimel::core
