/*
 * Tests the American/British spelling table and its two-way lookup. It also tests
 * generate_spelling_variant_aliases, which builds folded variants of a value by swapping table
 * words, and by swapping Roman numerals and digits in names. Variants that are another sampled
 * value, begin another value, or are a word of another value are expected to be dropped. When a
 * list separator is given, cells containing it get spelling swaps but no number swaps.
 */
#include "aliases/generators/spelling_variants.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

TEST(SpellingVariantsTest, TableAndLookup) {
  // With 49 pairs giving 98 distinct forms, no word appears in two pairs or on both sides, so each
  // lookup has a single answer.
  EXPECT_EQ(US_UK_SPELLING_PAIRS.size(), 49u);
  std::set<std::string_view> forms;
  for (const SpellingPair& pair : US_UK_SPELLING_PAIRS) {
    forms.insert(pair.american);
    forms.insert(pair.british);
    EXPECT_EQ(other_spelling(pair.american), pair.british);
    EXPECT_EQ(other_spelling(pair.british), pair.american);
  }
  EXPECT_EQ(forms.size(), 98u);
  // "analyses" is checked apart from the pair loop as a pinned lookup result.
  EXPECT_EQ(other_spelling("analyses"), "analyzes");
  // Lookup matches whole lowercase words exactly: a capital, a trailing space, a prefix or a
  // longer word all give nothing.
  for (auto word : {"", "Gray", "grayish", "centers ", "colo"})
    EXPECT_EQ(other_spelling(word), std::nullopt) << word;
}

TEST(SpellingVariantsTest, Generator) {
  // Each of these four table words can take either spelling, so there are 2^4 = 16 combinations;
  // leaving out the value's own gives the 15 variants checked below. Likewise, two words give 2^2
  // - 1 = 3.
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
  // Output is expected in sorted alias order, and each variant is built from the folded text, so
  // it is lowercase with punctuation turned into spaces.
  for (const GeneratorCase& c : cases)
    EXPECT_EQ(generate_spelling_variant_aliases(sampled(c.values)), c.expected) << c.name;

  auto variants = generate_spelling_variant_aliases(sampled({four}));
  EXPECT_EQ(variants.size(), 15u);
}

// Roman numerals in capitals map to digits and digits map to lowercase numerals. This is refused
// for a one-letter numeral inside a name, the first word, small-letter numerals, a word after a
// qualifier or a number, values beyond twenty, leading zeros, and code-like joins to capitals.
TEST(SpellingVariantsTest, NumbersInNamesWrittenTheOtherWay) {
  GeneratorCase cases[] = {
      {"a Roman numeral in capitals gives its digits",
       {"Moonfall Part II"},
       {{"Moonfall Part II", "moonfall part 2", 1}}},
      {"digits give the Roman numeral",
       {"Glass Rivers Book 3"},
       {{"Glass Rivers Book 3", "glass rivers book iii", 1}}},
      {"inside a name as well", {"Orbit XII Deluxe"}, {{"Orbit XII Deluxe", "orbit 12 deluxe", 1}}},
      {"a one-letter numeral as the last word", {"Saturn V"}, {{"Saturn V", "saturn 5", 1}}},
      {"five as the last word", {"Ariane 5"}, {{"Ariane 5", "ariane v", 1}}},
      {"a one-letter numeral inside a name is a letter",
       {"Plan X Ranch", "Did I Say", "Ariane 5 Heavy"},
       {}},
      {"one is never the pronoun", {"Chapter 1"}, {}},
      {"a numeral in small letters is a word", {"Camp vi", "Mix iv"}, {}},
      {"the first word is no number in a name", {"III Corps", "12 Oaks"}, {}},
      {"after a qualifier word the resolver reads it already", {"Type II", "Stage 3 Plan"}, {}},
      {"after a word without a letter", {"4 7 Plaza"}, {}},
      {"beyond twenty, and leading zeros", {"Route 66", "Bay 07"}, {}},
      {"with a spelling swapped too",
       {"Color Wars II"},
       {{"Color Wars II", "color wars 2", 1},
        {"Color Wars II", "colour wars 2", 1},
        {"Color Wars II", "colour wars ii", 1}}},
      {"a variant that another value is, is dropped", {"Titan II", "Titan 2"}, {}},
      {"a number joined to capitals alone is a piece of a code",
       {"Quajun QUA-14", "Velder Plan A.3", "Ostrel BEL_7", "Marrow Unit-XII"},
       {}},
      {"a number joined to a word of a name",
       {"Corvel-3 Max"},
       {{"Corvel-3 Max", "corvel iii max", 1}}},
      {"a number of its own between brackets", {"Rocky (2)"}, {{"Rocky (2)", "rocky ii", 1}}},
  };
  // The Titan case shows that a variant equal to another sampled value removes it for both values.
  for (const GeneratorCase& c : cases)
    EXPECT_EQ(generate_spelling_variant_aliases(sampled(c.values)), c.expected) << c.name;
}

TEST(SpellingVariantsTest, AListCellHasNoNumberSwapped) {
  struct Case {
    const char* name;
    std::vector<std::string> values;
    std::optional<std::string_view> separator;
    std::vector<GeneratedAlias> expected;
  };
  // The same two cells swap numbers only when no separator is set. A list column value that does
  // not contain the separator is treated as one name and still gets its number swap.
  const Case cases[] = {
      {"a cell listing names at the column's separator",
       {"Quajun; Quajun 14", "Velder II; Velder Max"},
       ";",
       {}},
      {"the same cells in a column of no lists",
       {"Quajun; Quajun 14", "Velder II; Velder Max"},
       std::nullopt,
       {{"Quajun; Quajun 14", "quajun quajun xiv", 1},
        {"Velder II; Velder Max", "velder 2 velder max", 1}}},
      {"a value of a list column that lists nothing",
       {"Quajun 14", "Velder; Velder Max"},
       ";",
       {{"Quajun 14", "quajun xiv", 1}}},
      {"spellings are still swapped in a cell",
       {"Gray Mill; Fenby"},
       ";",
       {{"Gray Mill; Fenby", "grey mill fenby", 1}}},
  };
  // The separator is optional; passing nullopt treats every value as a single name.
  for (const Case& c : cases)
    EXPECT_EQ(generate_spelling_variant_aliases(sampled(c.values), c.separator), c.expected)
        << c.name;
}

}  // namespace
}  // namespace korrimel::catalog
