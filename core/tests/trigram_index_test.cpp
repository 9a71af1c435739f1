#include "korrimel/core/index/trigram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace korrimel::core {
namespace {

TrigramIndex index_of(std::initializer_list<const char*> terms) {
  TrigramIndex index = new_trigram_index();
  for (const char* t : terms) trigram_insert(index, t);
  return index;
}

TEST(ByteTrigrams, FramedLowercasedAndDistinct) {
  EXPECT_EQ(byte_trigrams("abc").size(), 5u);
  EXPECT_EQ(byte_trigrams(""), (std::vector<ByteTrigram>{trigram_key(' ', ' ', ' ')}));
  EXPECT_EQ(byte_trigrams("ABC"), byte_trigrams("abc"));
  EXPECT_EQ(byte_trigrams("\xC3\xA9").size(), 4u);  // two windows hold half of the character
  EXPECT_EQ(byte_trigrams("\xC3\x89"), byte_trigrams("\xC3\xA9"));  // full Unicode lowercase
  EXPECT_EQ(byte_trigrams("aaaa").size(), 5u);  // '  a', ' aa', 'aaa', 'aa ', 'a  '
  EXPECT_EQ(trigram_bytes(trigram_key(0xC3, 'a', 0xFF)),
            (std::array<unsigned char, 3>{0xC3, 'a', 0xFF}));
}

TEST(TrigramSearch, JaccardOfTheTrigramSets) {
  const TrigramIndex index = index_of({"abc", "abd", "xyz"});
  auto hits = trigram_search(index, "abc", 0.0);
  ASSERT_EQ(hits.size(), 2u);  // 'xyz' shares nothing and is absent even with minimum 0
  EXPECT_EQ(hits[0], (std::pair<std::uint32_t, double>{0, 1.0}));
  EXPECT_EQ(hits[1], (std::pair<std::uint32_t, double>{1, 0.25}));
  EXPECT_EQ(trigram_search(index, "abc", 0.25).size(), 2u);  // inclusive
  EXPECT_EQ(trigram_search(index, "abc", 0.3).size(), 1u);
  EXPECT_EQ(trigram_search(index, "ABC", 1.0).front().first, 0u);
  EXPECT_TRUE(trigram_search(index, "abc", std::nan("")).empty());
  EXPECT_EQ(index.terms[0], "abc");
}

TEST(TrigramSearch, EmptyQueryAndRepeatedTerms) {
  const TrigramIndex index = index_of({"", "a b", "abc", "abc"});
  auto empty = trigram_search(index, "", 0.0);
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0], (std::pair<std::uint32_t, double>{0, 1.0}));
  auto twice = trigram_search(index, "abc", 0.5);
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_EQ(twice[0].second, twice[1].second);
}

TEST(TrigramSearch, CountsRebuiltOnTheSpotWhenMissing) {
  TrigramIndex index = index_of({"abc", "abd"});
  const auto full = trigram_search(index, "abd", 0.0);
  index.counts.resize(1);
  EXPECT_EQ(trigram_search(index, "abd", 0.0), full);
}

TEST(TrigramSearch, AgreesWithDirectJaccard) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> letter('a', 'f');
  std::uniform_int_distribution<int> length(0, 9);
  TrigramIndex index;
  std::vector<std::string> terms;
  for (int i = 0; i < 300; ++i) {
    std::string s(length(rng), 'a');
    for (char& c : s) c = char(letter(rng));
    terms.push_back(s);
    trigram_insert(index, s);
  }
  for (int q = 0; q < 30; ++q) {
    const std::string& query = terms[q * 7];
    const auto qs = byte_trigrams(query);
    std::vector<std::pair<std::uint32_t, double>> expected;
    for (std::uint32_t id = 0; id < terms.size(); ++id) {
      const auto ts = byte_trigrams(terms[id]);
      std::vector<ByteTrigram> shared;
      std::set_intersection(qs.begin(), qs.end(), ts.begin(), ts.end(), std::back_inserter(shared));
      if (shared.empty()) continue;
      double s =
          double(shared.size()) / (double(ts.size()) + double(qs.size()) - double(shared.size()));
      if (s >= 0.2) expected.emplace_back(id, s);
    }
    std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) {
      return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    EXPECT_EQ(trigram_search(index, query, 0.2), expected);
  }
}

// A posting id past the term count (only a damaged snapshot holds one) is skipped: the query
// neither throws nor reads outside the terms, and the next search starts clean.
TEST(TrigramSearch, DamagedPostingIsSkippedAndLeavesNoState) {
  TrigramIndex index = index_of({"abc"});
  index.postings[trigram_key(' ', ' ', 'a')].push_back(9);
  const std::vector<std::pair<std::uint32_t, double>> expected = {{0, 1.0}};
  EXPECT_EQ(trigram_search(index, "abc", 0.0), expected);
  const TrigramIndex healthy = index_of({"abc", "abd"});
  EXPECT_EQ(trigram_search(healthy, "abc", 0.0),
            (std::vector<std::pair<std::uint32_t, double>>{{0, 1.0}, {1, 0.25}}));
}

}  // namespace
}  // namespace korrimel::core
