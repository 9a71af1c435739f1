/*
 * Tests the organization word tables, the splitting and stripping of words, the shorter forms
 * derived from a single name and the aliases generated across many values. Forms come from
 * removing legal suffixes and generic keywords from the end of the name. Generation keeps a form
 * only when no other value in the list also yields it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aliases/generators/organization_aliases.h"
#include "aliases/generators/organization_words.h"
#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

using Texts = std::vector<std::string>;
using Aliases = std::vector<GeneratedAlias>;

// The table sizes are pinned, so adding or removing a word must update these counts.
TEST(OrganizationWordsTest, TablesAndTests) {
  EXPECT_EQ(LEGAL_SUFFIXES.size(), 39u);
  EXPECT_EQ(ORGANIZATION_KEYWORDS.size(), 18u);
  EXPECT_EQ(ORGANIZATION_CONNECTORS.size(), 15u);
  for (auto w : LEGAL_SUFFIXES) EXPECT_TRUE(is_legal_suffix(w)) << w;
  for (auto w : ORGANIZATION_KEYWORDS) EXPECT_TRUE(is_organization_keyword(w)) << w;
  for (auto w : ORGANIZATION_CONNECTORS) EXPECT_TRUE(is_organization_connector(w)) << w;
  // Lookups match only the exact stored words: capitalised, dotted, padded, partial and empty
  // words all fail both tables.
  for (auto w : {"", "Inc", "inc.", "s.a", "sa ", "holding", "a", "gmb"})
    EXPECT_FALSE(is_legal_suffix(w) || is_organization_keyword(w)) << w;
}

TEST(OrganizationWordsTest, WordsAndStripping) {
  // Splitting drops surrounding punctuation, punctuation-only tokens and the word "and", and keeps
  // a leading "Inc" where it stands.
  EXPECT_EQ(organization_words("  (Inc.), Harlow & Brinkley and \"Co\" ... "),
            (std::vector<std::string_view>{"Inc", "Harlow", "Brinkley", "Co"}));
  struct Case {
    std::vector<std::string_view> words;
    bool also_keywords;
    std::vector<std::string_view> expected;
  } cases[] = {
      {{"Harlow", "Group", "Inc", "S.A"}, false, {"Harlow", "Group"}},
      {{"Harlow", "Group", "Inc", "S.A"}, true, {"Harlow"}},
      {{"Inc", "Ltd"}, true, {"Inc"}},
      {{"Harlow", "Group", "Widget"}, true, {"Harlow", "Group", "Widget"}},
      {{}, true, {}},
  };
  // Without keywords only legal suffixes leave the end; with them "Group" goes too. The first word
  // always stays, so {"Inc", "Ltd"} keeps "Inc".
  for (const Case& c : cases)
    EXPECT_EQ(strip_trailing_legal_words(c.words, c.also_keywords), c.expected);
}

TEST(OrganizationNameFormsTest, Forms) {
  struct Case {
    const char* name;
    Texts forms;
  } cases[] = {
      {"The Harlow Widget Company, Inc.", {"The Harlow Widget", "Harlow Widget", "Widget"}},
      {"Harlow Brinkley Group Inc", {"Harlow Brinkley Group", "Harlow Brinkley", "Brinkley"}},
      {"The Harlow Trust", {"Harlow Trust", "The Harlow", "Harlow"}},
      {"Bank of Harlow Ltd", {"Bank of Harlow"}},
      {"Harlow & Brinkley LLC", {"Harlow Brinkley", "Brinkley"}},
      {"Harlow Holdings", {"Harlow"}},
      {"NHM Corp", {"NHM"}},
      {"nhm corp", {}},
      {"National Bank Holdings", {}},
      {"Harlow S.A.", {"Harlow"}},
      {"Inc Ltd", {"Inc"}},
      {"Harlow", {}},
      {"Harlow Brinkley", {}},                // not entity-like
      {"Harlow 2024 Fund", {"Harlow 2024"}},  // a last word with a digit is no form
      {"Global Capital Group", {}},           // generic words only
  };
  // Forms run longest first and end with the last remaining word alone. A leading "The" gives
  // forms with and without it. All-lowercase names, names of generic words only and names with no
  // suffix or keyword give none.
  for (const Case& c : cases) EXPECT_EQ(organization_name_forms(c.name), c.forms) << c.name;
}

TEST(OrganizationAliasesTest, AmbiguityAcrossValues) {
  struct Case {
    std::vector<ValueCount> values;
    Aliases expected;
  } cases[] = {
      {{}, {}},
      {{{"Harlow Brinkley Group Inc", 5}},
       {{"Harlow Brinkley Group Inc", "Brinkley", 1},
        {"Harlow Brinkley Group Inc", "Harlow Brinkley", 1},
        {"Harlow Brinkley Group Inc", "Harlow Brinkley Group", 1}}},
      {{{"Harlow Brinkley Group Inc", 1}, {"Harlow Brinkley Ltd", 1}},
       {{"Harlow Brinkley Group Inc", "Harlow Brinkley Group", 1}}},
      {{{"Harlow Holdings", 1}, {"Harlow", 1}}, {}},
      {{{"Harlow Brinkley Group Inc", 1}, {"North Brinkley Fund", 1}},
       {{"Harlow Brinkley Group Inc", "Harlow Brinkley", 1},
        {"Harlow Brinkley Group Inc", "Harlow Brinkley Group", 1},
        {"North Brinkley Fund", "North Brinkley", 1}}},
      {{{"The Harlow Widget Company, Inc.", 1}, {"Harlow Widget Services", 1}},
       {{"The Harlow Widget Company, Inc.", "The Harlow Widget", 1}}},
      {{{"--", 1}, {"NHM Corp", 1}, {"nhm corp.", 1}}, {{"NHM Corp", "NHM", 1}}},
  };
  // A form two values share is dropped from both: "Harlow Brinkley" and "Brinkley" come from both
  // names in the third case, so only "Harlow Brinkley Group" survives. A form equal to another
  // value ("Harlow") is dropped as well. Each alias carries 1 whatever the value's count, and "nhm
  // corp." yields nothing that could clash with "NHM".
  for (const Case& c : cases)
    EXPECT_EQ(generate_organization_aliases(c.values), c.expected) << c.values.size();
}

}  // namespace
}  // namespace korrimel::catalog
