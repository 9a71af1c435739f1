/*
 * Checks the fixed word lists used in value profiling, and the predicates that test membership in
 * them. It pins each list's size, checks the shape of the first names, and checks that every entry
 * passes its own predicate. A case table shows that matching is exact and case-sensitive and that
 * empty input never matches. The location-like terms get the same checks: each term is already
 * folded, is 2 to 52 characters long and matches only as a whole string.
 */
#include "profile/value_word_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "korrimel/core/normalize/fold.h"
#include "profile/location_terms.h"

namespace korrimel::catalog {
namespace {

// The sizes are pinned, so adding or removing any entry fails here until the matching count is
// changed.
TEST(ValueWordListsTest, ListSizesAndShapes) {
  EXPECT_EQ(HONORIFICS.size(), 8u);
  EXPECT_EQ(ROMAN_NUMERAL_TOKENS.size(), 10u);
  EXPECT_EQ(CONJUNCTION_WORDS.size(), 8u);
  EXPECT_EQ(MODEL_WORDS.size(), 3u);
  EXPECT_EQ(ORGANIZATION_TOKENS.size(), 40u);
  EXPECT_EQ(BUSINESS_WORDS.size(), 23u);
  EXPECT_EQ(PRODUCT_NOUNS.size(), 58u);
  EXPECT_EQ(PRODUCT_PHRASE_PAIRS.size(), 5u);
  ASSERT_EQ(COMMON_FIRST_NAMES.size(), 20u);
  // Each first name must be 3 to 8 lowercase ASCII letters, so a capitalised lookup such as
  // "James" cannot match.
  for (auto name : COMMON_FIRST_NAMES) {
    EXPECT_GE(name.size(), 3u) << name;
    EXPECT_LE(name.size(), 8u) << name;
    for (char c : name) EXPECT_TRUE(c >= 'a' && c <= 'z') << name;
    EXPECT_TRUE(is_common_first_name(name)) << name;
  }
}

// A list entry that its own predicate rejected would mean the predicate and the list disagree;
// each entry's text is printed on failure.
TEST(ValueWordListsTest, EveryEntryIsAMember) {
  for (auto w : HONORIFICS) EXPECT_TRUE(is_honorific(w)) << w;
  for (auto w : ROMAN_NUMERAL_TOKENS) EXPECT_TRUE(is_numeric_or_roman_token(w)) << w;
  for (auto w : CONJUNCTION_WORDS) EXPECT_TRUE(is_conjunction(w)) << w;
  for (auto w : ORGANIZATION_TOKENS) EXPECT_TRUE(is_organization_token(w)) << w;
  for (auto w : BUSINESS_WORDS) EXPECT_TRUE(is_business_word(w)) << w;
  for (auto w : PRODUCT_NOUNS) EXPECT_TRUE(is_product_noun(w)) << w;
}

// The outcomes to note: "iv" is accepted but "xi", "xii" and "IV" are not; "a1", "2nd" and "2024"
// pass but "two" does not; "holdings" matches but "holding" and "inc." do not; "services" is both
// a business word and a product noun; "nor" is not a conjunction.
TEST(ValueWordListsTest, WordTests) {
  struct Case {
    const char* word;
    bool (*test)(std::string_view);
    bool expected;
  } cases[] = {
      {"xi", is_numeric_or_roman_token, false},
      {"xii", is_numeric_or_roman_token, false},
      {"IV", is_numeric_or_roman_token, false},
      {"iv", is_numeric_or_roman_token, true},
      {"a1", is_numeric_or_roman_token, true},
      {"b2", is_numeric_or_roman_token, true},
      {"2nd", is_numeric_or_roman_token, true},
      {"2024", is_numeric_or_roman_token, true},
      {"two", is_numeric_or_roman_token, false},
      {"", is_numeric_or_roman_token, false},
      {"holding", is_organization_token, false},
      {"holdings", is_organization_token, true},
      {"co", is_organization_token, true},
      {"Co", is_organization_token, false},
      {"", is_organization_token, false},
      {"inc.", is_organization_token, false},
      {"mrs", is_honorific, true},
      {"Dr", is_honorific, false},
      {"", is_honorific, false},
      {"services", is_business_word, true},
      {"services", is_product_noun, true},
      {"analytics", is_business_word, true},
      {"human", is_product_noun, false},
      {"widget", is_product_noun, true},
      {"widgets", is_product_noun, false},
      {"because", is_conjunction, true},
      {"nor", is_conjunction, false},
      {"", is_common_first_name, false},
      {"James", is_common_first_name, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.test(c.word), c.expected) << c.word;
}

TEST(LocationLikeTermsTest, SizeAndFoldedForm) {
  EXPECT_EQ(LOCATION_LIKE_TERMS.size(), 213u);
  for (auto term : LOCATION_LIKE_TERMS) {
    EXPECT_GE(term.size(), 2u) << term;
    EXPECT_LE(term.size(), 52u) << term;
    // fold must leave each term unchanged, so the list already holds terms in the form fold
    // produces.
    EXPECT_EQ(core::fold(term), term) << term;
    EXPECT_TRUE(is_location_like_term(term)) << term;
  }
}

// Only the whole string counts: "new york" matches but "york" and "new york city" do not, and "New
// York" does not because case matters. Short words such as "in", "or" and "me" are members too.
TEST(LocationLikeTermsTest, WholeMatchesOnly) {
  struct Case {
    const char* text;
    bool member;
  } cases[] = {
      {"new york", true},
      {"new york city", false},
      {"york", false},
      {"in", true},
      {"or", true},
      {"me", true},
      {"ok", true},
      {"on", true},
      {"pa", true},
      {"washington", true},
      {"washington dc", true},
      {"washington d c", true},
      {"d c", true},
      {"dc", true},
      {"deutschland", true},
      {"bundesrepublik deutschland", false},
      {"New York", false},
      {"", false},
      {"viet nam", true},
      {"n y", false},
      {"united kingdom of great britain and northern ireland", true},
  };
  for (const auto& c : cases) EXPECT_EQ(is_location_like_term(c.text), c.member) << c.text;
}

}  // namespace
}  // namespace korrimel::catalog
