/*
 * Checks the phonetic index: inserting a text returns its position in terms, and a search returns
 * the positions of stored texts that share a Metaphone primary, Metaphone alternate or Soundex
 * code with any query word, each id once and in ascending order.
 */
#include "index/phonetic_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::core {
namespace {

using Ids = std::vector<std::uint32_t>;

// Inserts the texts in the given order, so each text's id is its place in the list.
PhoneticIndex index_of(std::initializer_list<const char*> texts) {
  PhoneticIndex index = new_phonetic_index();
  for (const char* text : texts) insert_phonetic_term(index, text);
  return index;
}

TEST(PhoneticIndex, InsertReturnsPositions) {
  PhoneticIndex index = new_phonetic_index();
  // Positions count every insert, including texts that give no phonetic code, such as digits or
  // the empty string.
  EXPECT_EQ(insert_phonetic_term(index, "rupert"), 0u);
  EXPECT_EQ(insert_phonetic_term(index, "1234"), 1u);
  EXPECT_EQ(insert_phonetic_term(index, ""), 2u);
  EXPECT_EQ(index.terms, (std::vector<std::string>{"rupert", "1234", ""}));
}

TEST(PhoneticIndex, FindsSoundAlikes) {
  const PhoneticIndex index = index_of({"rupert", "john smith", "paris", "1234"});
  EXPECT_EQ(search_phonetic_index(index, "robert"), Ids{0});
  EXPECT_EQ(search_phonetic_index(index, "smith"), Ids{1});
  EXPECT_EQ(search_phonetic_index(index, "jon smith"), Ids{1});
  // A query of digits or only blanks yields no code to look up, so nothing matches, not even the
  // stored "1234".
  EXPECT_TRUE(search_phonetic_index(index, "1234").empty());
  EXPECT_TRUE(search_phonetic_index(index, "").empty());
  EXPECT_TRUE(search_phonetic_index(index, "   ").empty());
}

TEST(PhoneticIndex, RepeatedWordsAreFiledTwiceButFoundOnce) {
  const PhoneticIndex index = index_of({"smith smith"});
  // Each word files the id under its code, so one text can appear twice in a list; the search
  // still reports it once.
  EXPECT_EQ(index.soundex, (TermIdMap{{"S530", {0, 0}}}));
  EXPECT_EQ(search_phonetic_index(index, "smith"), Ids{0});
}

TEST(PhoneticIndex, EachCodeAloneFindsAText) {
  // 'jose' codes JS with alternate HS, 'hose' codes HS; their Soundex codes differ (J200, H200).
  EXPECT_EQ(search_phonetic_index(index_of({"hose"}), "jose"), Ids{0});  // query alternate
  EXPECT_EQ(search_phonetic_index(index_of({"jose"}), "hose"), Ids{0});  // stored alternate
  EXPECT_TRUE(index_of({"jose"}).metaphone_alternate.contains("HS"));
  // 'sean' and 'shawn' share only their Soundex code S500 (SN against XN).
  EXPECT_EQ(search_phonetic_index(index_of({"shawn"}), "sean"), Ids{0});
}

TEST(PhoneticIndex, IdsAscendWhateverTheQueryOrder) {
  const PhoneticIndex index = index_of({"paris", "london", "lundun", "parris"});
  EXPECT_EQ(search_phonetic_index(index, "london paris"), (Ids{0, 1, 2, 3}));
  EXPECT_EQ(search_phonetic_index(index, "paris london"), (Ids{0, 1, 2, 3}));
}

}  // namespace
}  // namespace korrimel::core
