#include "index/edit_and_trigram_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "korrimel/core/similarity/levenshtein.h"

namespace korrimel::core {
namespace {

template <typename Pair>
std::vector<Pair> sorted(std::vector<Pair> pairs) {
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

std::size_t shared_count(std::string_view a, std::string_view b) {
  const std::vector<ByteTrigram> x = byte_trigrams(a);
  const std::vector<ByteTrigram> y = byte_trigrams(b);
  std::vector<ByteTrigram> both;
  std::set_intersection(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(both));
  return both.size();
}

// Pieces whose lowercase is longer than themselves or other bytes than their own (capital
// dotted I, Kelvin sign, capitals), ill-formed bytes, U+FFFD itself and capital sigmas, whose
// lowercase depends on the letters around them.
const std::vector<std::string> PIECES = {
    "a", "b",        "c",    "ab",   " ", "inc", "\xC3\xA9",    "\xC4\xB0", "\xE2\x84\xAA",
    "K", "\xCE\xA3", "\xFF", "\xC3", "E", "x",   "\xEF\xBF\xBD"};

std::string random_text(std::mt19937& rng, int most) {
  std::string s;
  for (int n = int(rng() % (most + 1)); n > 0; --n) s += PIECES[rng() % PIECES.size()];
  return s;
}

// The floor is a lower bound: texts within the limit share at least that many trigrams.
TEST(SharedTrigramFloor, NoTextWithinTheLimitSharesFewer) {
  std::mt19937 rng(7);
  std::size_t positive = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string query = random_text(rng, 8);
    std::string text = query;
    // A few random edits on bytes or pieces: the distance is measured, not assumed.
    for (int e = int(rng() % 4); e > 0; --e) {
      const std::size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
      if (rng() % 2 == 0 && at < text.size()) {
        text.erase(at, 1 + rng() % 2);
      } else {
        text.insert(std::min(at, text.size()), PIECES[rng() % PIECES.size()]);
      }
    }
    const std::size_t distance = CachedLevenshtein(query).distance(text);
    for (std::uint64_t limit : {distance, distance + 1}) {
      const std::uint64_t floor = shared_trigram_floor(query, byte_trigrams(query).size(), limit);
      positive += floor > 0;
      ASSERT_LE(floor, shared_count(query, text))
          << "query '" << query << "' text '" << text << "' limit " << limit;
    }
  }
  EXPECT_GT(positive, 1000u);  // the bound is not trivially 0
}

TEST(SharedTrigramFloor, TightForPlainTextsAndNoneWhereUnproven) {
  // 'abcdefgh' has 10 trigrams; two edits spoil at most 2 * 3 of them.
  EXPECT_EQ(shared_trigram_floor("abcdefgh", 10, 2), 4u);
  EXPECT_EQ(shared_trigram_floor("abcdefgh", 10, 0), 10u);
  EXPECT_EQ(shared_trigram_floor("abcd", 6, 2), 0u);  // short queries walk the tree
  EXPECT_EQ(shared_trigram_floor("abcdefgh", 10, 4294967295u), 0u);
  // 'é' has two bytes: an edit on it spoils four windows.
  EXPECT_EQ(shared_trigram_floor("\xC3\xA9"
                                 "abcdefg",
                                 11, 1),
            7u);
  EXPECT_EQ(shared_trigram_floor("ab\xCE\xA3"
                                 "cdefgh",
                                 12, 1),
            0u);
  EXPECT_EQ(shared_trigram_floor("ab\xEF\xBF\xBD"
                                 "cdefgh",
                                 12, 1),
            0u);
  EXPECT_EQ(shared_trigram_floor("ab\xFF"
                                 "cdefgh",
                                 12, 1),
            0u);
}

// The joint search against the two searches run apart, over random vocabularies of such texts
// and limits from 0 up, with and without the trees' derived shapes.
TEST(SearchEditsAndTrigrams, SameHitsAsTheSearchesApart) {
  std::mt19937 rng(11);
  for (int vocabulary = 0; vocabulary < 3; ++vocabulary) {
    BkTree tree;
    TrigramIndex trigrams;
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) {
      std::string text = random_text(rng, 6 + vocabulary * 3);
      if (rng() % 4 == 0) text += " inc";
      if (i > 0 && rng() % 15 == 0) text = texts[rng() % texts.size()];
      texts.push_back(text);
      bk_tree_insert(tree, text);
      trigram_insert(trigrams, text);
    }
    if (vocabulary == 2) tree.shapes.clear();
    for (int q = 0; q < 200; ++q) {
      std::string query = q % 3 == 0 ? random_text(rng, 10) : texts[rng() % texts.size()];
      if (q % 3 == 1 && !query.empty()) query[rng() % query.size()] = 'q';
      for (std::uint32_t limit : {0u, 1u, 2u, 3u, 5u}) {
        for (double minimum : {0.0, 0.3, 0.75}) {
          const TextSearchHits hits =
              search_edits_and_trigrams(tree, trigrams, query, limit, minimum);
          ASSERT_EQ(sorted(hits.within_edits), sorted(bk_tree_find(tree, query, limit)))
              << "query '" << query << "' limit " << limit;
          ASSERT_EQ(sorted(hits.similar), sorted(trigram_search(trigrams, query, minimum)))
              << "query '" << query << "' minimum " << minimum;
        }
      }
    }
  }
}

}  // namespace
}  // namespace korrimel::core
