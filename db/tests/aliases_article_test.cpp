/*
 * Tests the word splitter and the generator of article aliases, which drop one leading article
 * from a value when the shortened text has enough words and no other sampled value folds like it
 * or begins with it.
 */
#include "aliases/generators/article_aliases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

TEST(ArticleAliasesTest, WordSplitter) {
  std::vector<std::string_view> words;
  std::string_view text = " (The) 'Grand'\u00A0Hotel,  -- ... x-y {z} ";
  std::size_t position = 0;
  while (auto word = next_word_trimmed(text, position)) words.push_back(*word);
  EXPECT_EQ(words, (std::vector<std::string_view>{"The", "Grand", "Hotel", "--", "x-y", "{z}"}));
  // Three articles, matching The, An and A in the generator cases.
  EXPECT_EQ(LEADING_ARTICLES.size(), 3u);
}

TEST(ArticleAliasesTest, Generator) {
  // Expected triples are value, alias and count; the first case lists them by alias, not in input
  // order, and its upper-case copy adds nothing new.
  GeneratorCase cases[] = {
      {"articles",
       {"The Grand Hotel", "An Open Door", "A Better Way", "THE GRAND HOTEL"},
       {{"A Better Way", "Better Way", 1},
        {"The Grand Hotel", "Grand Hotel", 1},
        {"An Open Door", "Open Door", 1}}},
      {"edge characters and spacing",
       {"(The) Grand  Hotel"},
       {{"(The) Grand  Hotel", "Grand Hotel", 1}}},
      {"quoted words", {"The 'Grand' Hotel,"}, {{"The 'Grand' Hotel,", "Grand Hotel", 1}}},
      {"the first word must be an article", {"Theater Royal", "Hotel The Grand"}, {}},
      {"one article goes", {"The A Team"}, {{"The A Team", "A Team", 1}}},
      {"word counts", {"The", "The a b c d e f g Grand"}, {}},
      {"eight words",
       {"The Harlow Grand Hotel of North East Yard"},
       {{"The Harlow Grand Hotel of North East Yard", "Harlow Grand Hotel of North East Yard", 1}}},
      {"too short or only stopwords", {"The Who", "The Best", "The Other One"}, {}},
      {"another value folds like the candidate", {"The Grand Hotel", "Grand Hotel"}, {}},
      {"a one-word candidate inside another value", {"The Grand", "Grand Hotel Paris"}, {}},
      {"a candidate beginning another value", {"The Grand Hotel", "Grand Hotel Paris"}, {}},
  };
  for (const GeneratorCase& c : cases)
    EXPECT_EQ(generate_article_aliases(sampled(c.values)), c.expected) << c.name;
}

}  // namespace
}  // namespace korrimel::catalog
