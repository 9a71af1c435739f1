#include "korrimel/core/index/bk_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <stdexcept>

#include "korrimel/core/similarity/levenshtein.h"

namespace korrimel::core {
namespace {

using Hits = std::set<std::pair<std::uint32_t, std::uint32_t>>;

Hits find_set(const BkTree& tree, std::string_view query, std::uint32_t limit) {
  auto found = bk_tree_find(tree, query, limit);
  Hits hits(found.begin(), found.end());
  EXPECT_EQ(hits.size(), found.size()) << "an id was returned twice";
  return hits;
}

class SmallTree : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* term : {"cat", "cut", "cats", "dog"})
      ids_.push_back(bk_tree_insert(tree_, term));
  }
  BkTree tree_;
  std::vector<std::uint32_t> ids_;
};

TEST_F(SmallTree, InsertHandsOutIdsAndKeysChildrenByDistance) {
  EXPECT_EQ(ids_, (std::vector<std::uint32_t>{0, 1, 2, 3}));
  ASSERT_NE(tree_.nodes[0].child_at(1), nullptr);
  EXPECT_EQ(tree_.nodes[0].child_at(1)->child, 1u);
  EXPECT_EQ(tree_.nodes[0].child_at(3)->child, 3u);
  ASSERT_NE(tree_.nodes[1].child_at(2), nullptr);  // 'cats' under 'cut'
  EXPECT_EQ(tree_.nodes[1].child_at(2)->child, 2u);
  for (std::uint32_t k = 0; k < 4; ++k) EXPECT_EQ(tree_.nodes[k].value_id, k);
}

TEST_F(SmallTree, FindWithinLimit) {
  EXPECT_EQ(find_set(tree_, "cat", 1), (Hits{{0, 0}, {1, 1}, {2, 1}}));
  EXPECT_EQ(find_set(tree_, "cat", 0), (Hits{{0, 0}}));
  EXPECT_EQ(find_set(tree_, "", 3), (Hits{{0, 3}, {1, 3}, {3, 3}}));
  EXPECT_EQ(find_set(tree_, "cat", std::numeric_limits<std::uint32_t>::max()),
            (Hits{{0, 0}, {1, 1}, {2, 1}, {3, 3}}));
}

TEST(BkTree, EmptyTree) {
  BkTree tree;
  EXPECT_TRUE(bk_tree_find(tree, "x", 5).empty());
  EXPECT_EQ(bk_tree_insert(tree, "x"), 0u);
}

TEST(BkTree, RepeatedTextsFormOneChainUnderKeyZero) {
  BkTree tree;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bk_tree_insert(tree, "abc"), std::uint32_t(i));
  EXPECT_EQ(tree.nodes[0].child_at(0)->child, 1u);
  EXPECT_EQ(tree.nodes[1].child_at(0)->child, 2u);
  EXPECT_TRUE(tree.nodes[2].children.empty());
  EXPECT_EQ(find_set(tree, "abc", 0), (Hits{{0, 0}, {1, 0}, {2, 0}}));
}

// The chain shortcut must give the tree that the plain walk from the root gives, also when the
// shortcut map is missing (a tree read from a snapshot) or interleaved with other texts.
TEST(BkTree, ShortcutBuildsTheSameTreeAsTheWalk) {
  std::mt19937 rng(7);
  const std::vector<std::string> words = {"paris", "paris", "pariss", "lyon",
                                          "lyons", "",      "nice",   "\xC3\xA9vry"};
  BkTree fast;
  BkTree slow;
  for (int i = 0; i < 400; ++i) {
    const std::string& w = words[rng() % words.size()];
    bk_tree_insert(fast, w);
    slow.chain_tails.clear();  // forces the walk every time
    bk_tree_insert(slow, w);
  }
  ASSERT_EQ(fast.nodes.size(), slow.nodes.size());
  for (std::size_t i = 0; i < fast.nodes.size(); ++i) EXPECT_EQ(fast.nodes[i], slow.nodes[i]) << i;
  EXPECT_EQ(fast.terms, slow.terms);
}

TEST(BkTree, FindAgreesWithBruteForce) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> letter('a', 'e');
  std::uniform_int_distribution<int> length(0, 7);
  auto word = [&] {
    std::string s(length(rng), 'a');
    for (char& c : s) c = char(letter(rng));
    return s;
  };
  BkTree tree;
  std::vector<std::string> terms;
  for (int i = 0; i < 500; ++i) {
    terms.push_back(word());
    bk_tree_insert(tree, terms.back());
  }
  for (std::size_t i = 1; i < tree.nodes.size(); ++i) {
    for (const BkTreeChild& c : tree.nodes[i].children) {
      EXPECT_GT(c.child, i);
      EXPECT_EQ(c.distance, levenshtein_distance(tree.terms[i], tree.terms[c.child]));
    }
  }
  for (int q = 0; q < 50; ++q) {
    const std::string query = word();
    for (std::uint32_t limit : {0u, 1u, 2u, 4u}) {
      Hits expected;
      for (std::uint32_t id = 0; id < terms.size(); ++id) {
        auto d = static_cast<std::uint32_t>(levenshtein_distance(query, terms[id]));
        if (d <= limit) expected.insert({id, d});
      }
      EXPECT_EQ(find_set(tree, query, limit), expected) << query << " limit " << limit;
    }
  }
}

// A damaged node list (only a snapshot can carry one) must not make a query throw, read outside
// the list or loop: the bad link is not followed, the rest of the tree is searched as usual.
TEST(BkTree, DamagedLinksAreNotFollowed) {
  BkTree past_end;
  bk_tree_insert(past_end, "abc");
  past_end.nodes[0].set_child(1, 7);
  EXPECT_EQ(find_set(past_end, "abd", 1), (Hits{{0, 1}}));

  BkTree cycle;
  bk_tree_insert(cycle, "abc");
  bk_tree_insert(cycle, "abd");
  cycle.nodes[1].set_child(1, 0);  // a cycle 0 -> 1 -> 0
  EXPECT_EQ(find_set(cycle, "abc", 2), (Hits{{0, 0}, {1, 1}}));
  // Building is not a query: an insert into such a list still stops loudly.
  cycle.chain_tails.clear();
  EXPECT_THROW(bk_tree_insert(cycle, "abe"), std::logic_error);
}

// The search skips distance work with the per-node shapes; a tree whose nodes were filled by
// hand has none until bk_tree_rebuild_derived. Either way every pair equals the brute force one,
// for ASCII and non-ASCII terms, patterns past one machine word and limits up to the maximum.
TEST(BkTree, FindWithAndWithoutShapesAgreesWithBruteForce) {
  std::mt19937 rng(29);
  const std::vector<std::string> pieces = {"a", "b", "c", "é", "ß", " ", "inc", "ab", "ä"};
  auto text = [&](std::size_t max_pieces) {
    std::string s;
    const std::size_t n = rng() % (max_pieces + 1);
    for (std::size_t i = 0; i < n; ++i) s += pieces[rng() % pieces.size()];
    return s;
  };
  BkTree built;
  std::vector<std::string> terms;
  for (int i = 0; i < 600; ++i) {
    terms.push_back(text(i % 10 == 0 ? 40 : 8));
    bk_tree_insert(built, terms.back());
  }
  ASSERT_EQ(built.shapes.size(), built.nodes.size());
  BkTree bare;
  bare.nodes = built.nodes;  // as a snapshot reader fills it
  bare.terms = built.terms;
  BkTree rebuilt = bare;
  bk_tree_rebuild_derived(rebuilt);
  EXPECT_EQ(rebuilt.shapes, built.shapes);
  for (int q = 0; q < 60; ++q) {
    const std::string query = text(q % 6 == 0 ? 40 : 8);
    for (std::uint32_t limit : {0u, 1u, 2u, 3u, 6u, std::numeric_limits<std::uint32_t>::max()}) {
      Hits expected;
      for (std::uint32_t id = 0; id < terms.size(); ++id) {
        auto d = static_cast<std::uint32_t>(levenshtein_distance(query, terms[id]));
        if (d <= limit) expected.insert({id, d});
      }
      EXPECT_EQ(find_set(built, query, limit), expected) << query << " limit " << limit;
      EXPECT_EQ(find_set(bare, query, limit), expected) << query << " limit " << limit;
    }
  }
}

TEST(BkTree, SetChildReplacesTheSameKey) {
  BkTreeNode node;
  node.set_child(2, 5);
  node.set_child(2, 9);
  ASSERT_EQ(node.children.size(), 1u);
  EXPECT_EQ(node.child_at(2)->child, 9u);
}

}  // namespace
}  // namespace korrimel::core
