#include "index/bk_tree.h"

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
  ASSERT_NE(tree_.child_at(0, 1), nullptr);
  EXPECT_EQ(tree_.child_at(0, 1)->child, 1u);
  EXPECT_EQ(tree_.child_at(0, 3)->child, 3u);
  ASSERT_NE(tree_.child_at(1, 2), nullptr);  // 'cats' under 'cut'
  EXPECT_EQ(tree_.child_at(1, 2)->child, 2u);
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
  EXPECT_EQ(tree.child_at(0, 0)->child, 1u);
  EXPECT_EQ(tree.child_at(1, 0)->child, 2u);
  EXPECT_TRUE(tree.children_of(2).empty());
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
  EXPECT_TRUE(fast == slow);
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
    for (const BkTreeChild& c : tree.children_of(i)) {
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
  bk_tree_link(past_end, 0, 1, 7);
  EXPECT_EQ(find_set(past_end, "abd", 1), (Hits{{0, 1}}));

  BkTree cycle;
  bk_tree_insert(cycle, "abc");
  bk_tree_insert(cycle, "abd");
  bk_tree_link(cycle, 1, 1, 0);  // a cycle 0 -> 1 -> 0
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
  bare.children = built.children;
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

// The children of each node as a plain tree of per-node lists builds them: the order they were
// linked in, whatever stretch moves, in-place growth or packing happened on the way.
using Links = std::vector<std::vector<BkTreeChild>>;

Links plain_links(const std::vector<std::string>& terms) {
  Links links;
  for (std::uint32_t id = 0; id < terms.size(); ++id) {
    links.emplace_back();
    if (id == 0) continue;
    std::size_t at = 0;
    for (;;) {
      const auto d = static_cast<std::uint32_t>(levenshtein_distance(terms[at], terms[id]));
      auto next = std::ranges::find(links[at], d, &BkTreeChild::distance);
      if (next == links[at].end()) {
        links[at].push_back({d, id});
        break;
      }
      at = next->child;
    }
  }
  return links;
}

Links links_of(const BkTree& tree) {
  Links links;
  for (std::size_t node = 0; node < tree.nodes.size(); ++node) {
    links.emplace_back(tree.children_of(node).begin(), tree.children_of(node).end());
  }
  return links;
}

TEST(BkTree, LinkReplacesTheSameKeyAndAppendsANewOne) {
  BkTree tree;
  for (std::uint32_t id = 0; id < 4; ++id) bk_tree_insert(tree, std::string(10 * (id + 1), 'x'));
  ASSERT_EQ(links_of(tree)[0].size(), 3u);
  bk_tree_pack(tree);
  bk_tree_link(tree, 0, 90, 1);  // a packed tree opens to take a new key
  bk_tree_link(tree, 0, 10, 3);
  bk_tree_link(tree, 1, 4, 2);
  EXPECT_EQ(links_of(tree), (Links{{{10, 3}, {20, 2}, {30, 3}, {90, 1}}, {{4, 2}}, {}, {}}));
}

// Texts of many lengths under one root, inserted in turns with their near neighbours, so that
// the root and many inner nodes outgrow their stretches while others are filled between.
std::vector<std::string> spread_terms(std::size_t count) {
  std::mt19937 rng(5);
  std::vector<std::string> terms;
  for (std::size_t i = 0; i < count; ++i) {
    std::string s(1 + rng() % 24, 'a');
    for (char& c : s) c = char('a' + rng() % 4);
    terms.push_back(std::move(s));
  }
  return terms;
}

TEST(BkTree, ChildrenKeepTheirLinkOrderThroughStretchMovesAndPacking) {
  const std::vector<std::string> terms = spread_terms(3000);
  const Links expected = plain_links(terms);
  ASSERT_GT(expected[0].size(), 8u);  // the root outgrew its stretch a few times

  struct FillCase {
    const char* name;
    std::size_t reserved;      // bk_tree_reserve beforehand, 0 for none
    std::size_t packed_after;  // packs once after this many inserts, 0 for never
  };
  const FillCase cases[] = {
      {"grown from empty", 0, 0},
      {"reserved for all", terms.size(), 0},
      {"reserved too small", 10, 0},
      {"packed halfway, then filled on", 0, terms.size() / 2},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    BkTree tree;
    if (c.reserved != 0) bk_tree_reserve(tree, c.reserved, 0);
    for (std::size_t i = 0; i < terms.size(); ++i) {
      if (c.packed_after != 0 && i == c.packed_after) bk_tree_pack(tree);
      EXPECT_EQ(bk_tree_insert(tree, terms[i]), i);
    }
    EXPECT_EQ(links_of(tree), expected);
    const BkTree open = tree;
    bk_tree_pack(tree);
    EXPECT_EQ(tree.children.size(), terms.size() - 1);  // every node but the root, once
    EXPECT_EQ(links_of(tree), expected);
    EXPECT_TRUE(tree == open);
    for (std::size_t q = 0; q < 40; ++q) {
      const std::string& query = terms[q * 71 % terms.size()];
      for (std::uint32_t limit : {0u, 2u, 5u}) {
        EXPECT_EQ(find_set(tree, query, limit), find_set(open, query, limit)) << query;
      }
    }
  }
}

}  // namespace
}  // namespace korrimel::core
