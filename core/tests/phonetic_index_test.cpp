#include "korrimel/core/index/phonetic_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::core {
namespace {

using Ids = std::vector<std::uint32_t>;

PhoneticIndex index_of(std::initializer_list<const char*> texts) {
  PhoneticIndex index = new_phonetic_index();
  for (const char* text : texts) insert_phonetic_term(index, text);
  return index;
}

TEST(PhoneticIndex, InsertReturnsPositions) {
  PhoneticIndex index = new_phonetic_index();
  EXPECT_EQ(insert_phonetic_term(index, "rupert"), 0u);
  EXPECT_EQ(insert_phonetic_term(index, "1234"), 1u);
  EXPECT_EQ(insert_phonetic_term(index, ""), 2u);
  EXPECT_EQ(index.terms, (std::vector<std::string>{"rupert", "1234", ""}));
}

TEST(PhoneticIndex, FindsSoundAlikes) {
  const PhoneticIndex index = index_of({"rupert", "john smith", "paris", "1234"});
  EXPECT_EQ(search_soundex_codes(index, "robert"), Ids{0});
  EXPECT_EQ(search_phonetic_index(index, "robert"), Ids{0});
  EXPECT_EQ(search_phonetic_index(index, "smith"), Ids{1});
  EXPECT_EQ(search_phonetic_index(index, "jon smith"), Ids{1});
  EXPECT_TRUE(search_phonetic_index(index, "1234").empty());
  EXPECT_TRUE(search_phonetic_index(index, "").empty());
  EXPECT_TRUE(search_phonetic_index(index, "   ").empty());
}

TEST(PhoneticIndex, RepeatedWordsAreFiledTwiceButFoundOnce) {
  const PhoneticIndex index = index_of({"smith smith"});
  EXPECT_EQ(index.soundex.at("S530"), (Ids{0, 0}));
  EXPECT_EQ(search_phonetic_index(index, "smith"), Ids{0});
}

TEST(PhoneticIndex, AlternateCodesMeetPrimaryCodes) {
  // 'schmidt' codes XMT with alternate SMT; 'smith' codes SM0 with alternate XMT.
  const PhoneticIndex index = index_of({"schmidt"});
  EXPECT_FALSE(search_metaphone_codes(index, "smith").empty());
  EXPECT_TRUE(index.metaphone_alternate.count("SMT") == 1);
}

TEST(PhoneticIndex, IdsAscendWhateverTheQueryOrder) {
  const PhoneticIndex index = index_of({"paris", "london", "lundun", "parris"});
  EXPECT_EQ(search_phonetic_index(index, "london paris"), (Ids{0, 1, 2, 3}));
  EXPECT_EQ(search_phonetic_index(index, "paris london"), (Ids{0, 1, 2, 3}));
}

}  // namespace
}  // namespace korrimel::core
