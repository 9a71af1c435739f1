#include "text/agent_nouns.h"

#include <gtest/gtest.h>

#include <string_view>

namespace korrimel::catalog {
namespace {

TEST(AgentNouns, ADoerNamedFromAnOrdinaryWord) {
  // The word, the word with its final e dropped (before "-er" or "-or"), the word with its last
  // letter doubled.
  for (std::string_view word :
       {"polisher", "sprayer", "plasterer", "optimiser", "regulator", "scrubber"})
    EXPECT_TRUE(is_agent_noun_of_english_word(word)) << word;
  // A name on a word too short to tell ('oak'), a word with no such ending, an ending on no word,
  // the ending alone; folded text only.
  for (std::string_view word : {"oaker", "polish", "glazier", "tudor", "er", "", "Polisher"})
    EXPECT_FALSE(is_agent_noun_of_english_word(word)) << word;
}

}  // namespace
}  // namespace korrimel::catalog
