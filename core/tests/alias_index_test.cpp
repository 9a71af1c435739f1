/*
 * Checks that insert_alias folds each alias and files it under one position shared by the term
 * list, the value list, the exact map and the BK-tree, trigram and initialism parts. It also
 * checks that search_alias_index finds aliases by exact text, edit distance or initials, returning
 * one hit per text and value, ordered by value and then text. Further cases cover aliases that
 * only write a number of their value another way and so give no initials, an empty index, and a
 * value list shorter than the term list.
 */
#include "index/alias_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korrimel/core/normalize/fold.h"

namespace korrimel::core {
namespace {

using Hits = std::vector<AliasHit>;

TEST(AliasIndex, FoldsAndFilesAliases) {
  AliasIndex index = new_alias_index();
  insert_alias(index, 3, "!!!");  // folds to nothing: no position used
  insert_alias(index, 3, "Big Apple");
  EXPECT_EQ(index.terms, (std::vector<std::string>{"big apple"}));
  EXPECT_EQ(index.value_ids, (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(index.exact, (TermIdMap{{"big apple", {0}}}));
  EXPECT_EQ(index.bk_tree.nodes.size(), 1u);
  EXPECT_EQ(index.trigram.terms.size(), 1u);
  EXPECT_EQ(index.initialism.terms.size(), 1u);
  // In these cases the third argument acts as an edit-distance bound: 'big aple' is one deletion
  // away and is found with 2, while 'pig aple' with 0 is not.
  EXPECT_EQ(search_alias_index(index, "big apple", 2, 0.3), (Hits{{"big apple", 3}}));
  EXPECT_EQ(search_alias_index(index, "big aple", 2, 0.99), (Hits{{"big apple", 3}}));
  EXPECT_TRUE(search_alias_index(index, "pig aple", 0, 0.99).empty());
  // The initialism part: 'ba' spells the initials of 'big apple'.
  EXPECT_EQ(search_alias_index(index, "ba", 0, 1.0), (Hits{{"big apple", 3}}));
}

TEST(AliasIndex, OnePairPerTextAndValueOrderedByValueThenText) {
  AliasIndex index = new_alias_index();
  insert_alias(index, 5, "NYC");
  insert_alias(index, 5, "nyc");
  insert_alias(index, 9, "ny");
  insert_alias(index, 7, "ny");
  insert_alias(index, 2, "ny");
  insert_alias(index, 1, "nyx");
  // 'NYC' and 'nyc' fold to the same text, so both positions sit under one key, yet the search
  // reports the pair (nyc, 5) only once.
  EXPECT_EQ(index.exact, (TermIdMap{{"nyc", {0, 1}}, {"ny", {2, 3, 4}}, {"nyx", {5}}}));
  EXPECT_EQ(search_alias_index(index, "nyc", 0, 1.0), (Hits{{"nyc", 5}}));
  // The three values of 'ny', inserted as 9, 7 and 2, come back sorted by value.
  EXPECT_EQ(search_alias_index(index, "ny", 0, 1.0), (Hits{{"ny", 2}, {"ny", 7}, {"ny", 9}}));
  // With bound 1, 'nyx' and 'nyc' join the hits, and the result is ordered by value first: 1, 2,
  // 5, 7, 9.
  EXPECT_EQ(search_alias_index(index, "ny", 1, 1.0),
            (Hits{{"nyx", 1}, {"ny", 2}, {"nyc", 5}, {"ny", 7}, {"ny", 9}}));
}

TEST(AliasIndex, AnAliasWritingANumberOfItsValueAnotherWayIsNoSourceOfInitials) {
  struct Case {
    const char* alias;
    const char* folded_value;
    bool by_initials;  // found by the initials of its words
  };
  // Each case pairs an alias with the folded value it belongs to; 'in' are the initials of
  // 'isgorto never'.
  const Case cases[] = {
      {"Isgorto Never XIII", "isgorto never 13", false},
      {"isgorto never 13", "isgorto never xiii", false},
      {"isgorto never thirteen", "isgorto never 13", false},
      {"Isgorto Never XIII", "", true},                      // no value given
      {"isgorto never xiii", "isgorto never 12", true},      // another number
      {"isgorto nevers xiii", "isgorto never 13", true},     // another word besides
      {"isgorto never xiii", "isgorto never 13 cut", true},  // a word fewer
      {"isgorto never", "isgorto never 13", true},
  };
  for (const Case& c : cases) {
    AliasIndex index = new_alias_index();
    insert_alias(index, 1, c.alias, c.folded_value);
    // Every part keeps one term per position, whatever the initials.
    EXPECT_EQ(index.initialism.terms.size(), 1u) << c.alias;
    EXPECT_EQ(search_alias_index(index, "in", 0, 1.0).size(), c.by_initials ? 1u : 0u)
        << c.alias << " / " << c.folded_value;
    // Whatever the initials, the folded alias itself is found exactly.
    EXPECT_EQ(search_alias_index(index, core::fold(c.alias), 0, 1.0).size(), 1u) << c.alias;
  }
}

TEST(AliasIndex, EmptyIndexFindsNothing) {
  const AliasIndex index = new_alias_index();
  // 4294967295 is the largest 32-bit bound and 0.0 the loosest threshold, so the empty results
  // come from the empty index alone.
  EXPECT_TRUE(search_alias_index(index, "anything", 4294967295u, 0.0).empty());
  EXPECT_TRUE(search_alias_index(index, "", 4294967295u, 0.0).empty());
}

TEST(AliasIndex, PositionsPastTheListsAreSkipped) {
  AliasIndex index = new_alias_index();
  insert_alias(index, 4, "acme");
  insert_alias(index, 6, "acme");
  // Position 1 now has a term but no value, and only position 0 is reported.
  index.value_ids.pop_back();  // as a damaged snapshot could leave it
  EXPECT_EQ(search_alias_index(index, "acme", 0, 1.0), (Hits{{"acme", 4}}));
}

}  // namespace
}  // namespace korrimel::core
