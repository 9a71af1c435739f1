#include "aliases/generators/spelling_variants.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

TEST(SpellingVariantsTest, TableAndLookup) {
  EXPECT_EQ(US_UK_SPELLING_PAIRS.size(), 49u);
  std::set<std::string_view> forms;
  for (const SpellingPair& pair : US_UK_SPELLING_PAIRS) {
    forms.insert(pair.american);
    forms.insert(pair.british);
    EXPECT_EQ(other_spelling(pair.american), pair.british);
    EXPECT_EQ(other_spelling(pair.british), pair.american);
  }
  EXPECT_EQ(forms.size(), 98u);
  EXPECT_EQ(other_spelling("analyses"), "analyzes");
  for (auto word : {"", "Gray", "grayish", "centers ", "colo"})
    EXPECT_EQ(other_spelling(word), std::nullopt) << word;
}

TEST(SpellingVariantsTest, Generator) {
  const char* four = "Color Center Theater Labor";
  GeneratorCase cases[] = {
      {"one word each way", {"GRAY"}, {{"GRAY", "grey", 1}}},
      {"the other way", {"Grey"}, {{"Grey", "gray", 1}}},
      {"both forms sampled", {"Gray", "grey"}, {}},
      {"two table words give three variants",
       {"Color Center"},
       {{"Color Center", "color centre", 1},
        {"Color Center", "colour center", 1},
        {"Color Center", "colour centre", 1}}},
      {"five table words give none", {"Color Center Theater Labor Tumor"}, {}},
      {"eleven words give none", {"a b c d e f g h i j Color"}, {}},
      {"no table word", {"Harlow Mill"}, {}},
      {"variants are built from the fold",
       {"Pédiatric-Center, Ltd."},
       {{"Pédiatric-Center, Ltd.", "paediatric center ltd", 1},
        {"Pédiatric-Center, Ltd.", "paediatric centre ltd", 1},
        {"Pédiatric-Center, Ltd.", "pediatric centre ltd", 1}}},
      {"only whole words are swapped",
       {"Colorful Centers"},
       {{"Colorful Centers", "colorful centres", 1}}},
      {"a variant beginning another value is dropped",
       {"Harlow Theater", "Harlow Theatre Company"},
       {{"Harlow Theatre Company", "harlow theater company", 1}}},
      {"a one-word variant that is a word of another value is dropped",
       {"Gray", "Old Grey Mill"},
       {{"Old Grey Mill", "old gray mill", 1}}},
  };
  for (const GeneratorCase& c : cases)
    EXPECT_EQ(generate_spelling_variant_aliases(sampled(c.values)), c.expected) << c.name;

  auto variants = generate_spelling_variant_aliases(sampled({four}));
  EXPECT_EQ(variants.size(), 15u);
}

}  // namespace
}  // namespace korrimel::catalog
