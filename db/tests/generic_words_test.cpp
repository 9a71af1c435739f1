/*
 * Tests the fixed word lists and the predicates that look words up in them. It checks each list's
 * size, checks that every entry passes its own predicate, and runs a table of words against all
 * five predicates. Matching is exact: case and trailing spaces count.
 */
#include "profile/generic_words.h"

#include <gtest/gtest.h>

namespace korrimel::catalog {
namespace {

TEST(GenericWordsTest, ListSizes) {
  // The sizes pin each list, so adding or removing a word fails here until these counts change
  // too.
  EXPECT_EQ(STOPWORDS.size(), 17u);
  EXPECT_EQ(GENERIC_CATEGORY_WORDS.size(), 18u);
  EXPECT_EQ(GENERIC_ORGANIZATION_WORDS.size(), 31u);
  EXPECT_EQ(GENERIC_PLACEHOLDER_WORDS.size(), 17u);
  EXPECT_EQ(STATUS_QUALIFIER_WORDS.size(), 13u);
}

TEST(GenericWordsTest, EveryEntryIsAMemberOfItsOwnTest) {
  for (auto w : STOPWORDS) EXPECT_TRUE(is_stopword(w)) << w;
  for (auto w : GENERIC_CATEGORY_WORDS) EXPECT_TRUE(is_generic_category_word(w)) << w;
  for (auto w : GENERIC_ORGANIZATION_WORDS) EXPECT_TRUE(is_generic_organization_word(w)) << w;
  // Placeholder words are checked through is_generic_word, which the table below shows also
  // accepts category and organization words.
  for (auto w : GENERIC_PLACEHOLDER_WORDS) EXPECT_TRUE(is_generic_word(w)) << w;
  for (auto w : STATUS_QUALIFIER_WORDS) EXPECT_TRUE(is_generic_or_qualifier_word(w)) << w;
}

// In this table, "the" is both a stopword and an organization word. "The" and "the " pass nothing.
// "services" and "holding" count as organization words but "service" does not. "old" and
// "deprecated" pass only the qualifier test.
TEST(GenericWordsTest, MembershipAcrossLists) {
  struct Case {
    const char* word;
    bool stop, category, organization, generic, generic_or_qualifier;
  } cases[] = {
      {"", false, false, false, false, false},
      {"the", true, false, true, true, true},
      {"The", false, false, false, false, false},
      {"services", false, false, true, true, true},
      {"category", false, true, false, true, true},
      {"public", false, true, true, true, true},
      {"test", false, false, false, true, true},
      {"old", false, false, false, false, true},
      {"service", false, false, false, true, true},
      {"holding", false, false, true, true, true},
      {"holdings", false, false, true, true, true},
      {"categoryx", false, false, false, false, false},
      {"newer", false, false, false, false, false},
      {"new", false, false, true, true, true},
      {"miscellaneous", false, false, false, true, true},
      {"deprecated", false, false, false, false, true},
      {"international", false, false, true, true, true},
      {"the ", false, false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_stopword(c.word), c.stop) << c.word;
    EXPECT_EQ(is_generic_category_word(c.word), c.category) << c.word;
    EXPECT_EQ(is_generic_organization_word(c.word), c.organization) << c.word;
    EXPECT_EQ(is_generic_word(c.word), c.generic) << c.word;
    EXPECT_EQ(is_generic_or_qualifier_word(c.word), c.generic_or_qualifier) << c.word;
  }
}

TEST(GenericWordsTest, SchemaNounsAreSingularOnly) {
  for (auto w : GENERIC_SCHEMA_NOUNS) EXPECT_TRUE(is_generic_schema_noun(w)) << w;
  EXPECT_TRUE(is_generic_schema_noun("organization"));
  // A plural "types" and a capitalised "Type" are both rejected, so only the exact singular
  // lowercase form counts.
  EXPECT_FALSE(is_generic_schema_noun("types"));
  EXPECT_FALSE(is_generic_schema_noun("Type"));
}

}  // namespace
}  // namespace korrimel::catalog
