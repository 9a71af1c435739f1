#include "text/english_compounds.h"

#include <gtest/gtest.h>

#include <string_view>

namespace korrimel::catalog {
namespace {

TEST(EnglishCompounds, TwoOrdinaryWordsRunTogether) {
  // Compounds the word list lacks, and one it holds, which still splits.
  for (std::string_view word : {"carpool", "dropship", "checkbox", "offline", "paperwork"})
    EXPECT_TRUE(joins_two_english_words(word)) << word;
  // Names that hold no two words; pieces shorter than three letters ('a' 'boat', 'be' 'hind');
  // a second piece that is a function word ('germ' 'any', 'zeal' 'and'); folded text only.
  for (std::string_view word : {"boston", "datia", "aboat", "behind", "germany", "zealand", "car",
                                "carpo", "Carpool", "car pool", ""})
    EXPECT_FALSE(joins_two_english_words(word)) << word;
}

TEST(EnglishCompounds, AWordAndADoingRunTogether) {
  // The "-ing" of a word as it is, with its final e dropped, or with its last consonant doubled.
  for (std::string_view word : {"tankscrubbing", "lawnraking", "boatpainting", "roofmopping"})
    EXPECT_TRUE(joins_a_word_and_a_doing(word)) << word;
  // Two words whose second only ends in "-ing" ('some' 'thing', 'red' 'ding', 'well' 'spring'), two
  // words with no doing ('fair' 'field'), a doing alone, a piece shorter than three letters.
  for (std::string_view word :
       {"something", "redding", "wellspring", "earring", "offspring", "seaking", "fairfield",
        "washing", "aswimming", "Tankscrubbing", ""})
    EXPECT_FALSE(joins_a_word_and_a_doing(word)) << word;
}

}  // namespace
}  // namespace korrimel::catalog
