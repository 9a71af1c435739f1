/*
 * Tests `inflect_last_word`, which switches the last word of a value between singular and plural,
 * and `generate_inflection_aliases`, which offers that switched form as an alias only for values
 * that look like named things. The generator cases show the filters applied before inflection:
 * word count, capitalisation pattern, refused last words, edge characters, and clashes with other
 * sampled values.
 */
#include "aliases/generators/inflection_aliases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

TEST(InflectionAliasesTest, LastWordRules) {
  // Pins the size of the exception list, so adding or removing an exception must update this
  // count.
  EXPECT_EQ(INFLECTION_EXCEPTIONS.size(), 7u);
  struct Case {
    const char* word;
    std::optional<std::string> inflected;
  } cases[] = {
      {"Plan", "Plans"},
      {"Batteries", "Battery"},
      {"Pies", "Pie"},
      {"Ties", "Tie"},
      {"Church", "Churches"},
      {"Churches", "Church"},
      {"Brushes", "Brush"},
      {"Boxes", "Box"},
      {"Quizzes", "Quizz"},
      {"Box", "Boxes"},
      {"Waltz", "Waltzes"},
      {"Key", "Keys"},
      {"City", "Cities"},
      {"Dish", "Dishes"},
      {"WIDGET", "WIDGETs"},
      {"CITY", "CITies"},
      {"Glass", std::nullopt},
      {"Bus", std::nullopt},
      {"Axis", std::nullopt},
      {"News", std::nullopt},
      {"ANALYTICS", std::nullopt},
      {"Widget.", "Widgets."},
      {"Widgets!?", "Widget!?"},
      {"Café", "Cafés"},
      {"Cafe\u0301.", "Cafe\u0301s."},
      {"...", std::nullopt},
  };
  // "-ies" becomes "-y", except in short words like "Pies" and "Ties", which just drop the "s".
  // "-es" after ch, sh, x or zz is removed. Other words ending in "s" ("Glass", "Bus", "Axis",
  // "News") give nothing. An added suffix is always lowercase, as in "WIDGETs" and "CITies".
  // Trailing punctuation and combining accents stay after the changed word.
  for (const Case& c : cases) EXPECT_EQ(inflect_last_word(c.word), c.inflected) << c.word;
}

// The values below look like named things (a product noun, title case); shorter title-case names
// such as 'Harlow Widget' read as person names and are never inflected.
TEST(InflectionAliasesTest, Generator) {
  // Two-word title-case values, single words, and values ending in "Group" are not treated as
  // named things. Six words is still accepted. A value whose inflected form equals another sampled
  // value is skipped in both directions, and values that fold alike yield one alias, from the
  // first value.
  GeneratorCase cases[] = {
      {"singular and plural",
       {"Premium Support Plan", "Harlow Support Batteries", "Harlow Support Church",
        "Harlow Support City", "Harlow Support Key", "Harlow Support Boxes"},
       {{"Harlow Support Batteries", "Harlow Support Battery", 1},
        {"Harlow Support Boxes", "Harlow Support Box", 1},
        {"Harlow Support Church", "Harlow Support Churches", 1},
        {"Harlow Support City", "Harlow Support Cities", 1},
        {"Harlow Support Key", "Harlow Support Keys", 1},
        {"Premium Support Plan", "Premium Support Plans", 1}}},
      {"refused last words",
       {"Harlow Support Analytics", "Harlow Support Glass", "Harlow Support Bus",
        "Harlow Support Spa", "Harlow Support Tier", "Harlow Support VII", "Harlow Support 2",
        "Harlow Support Go"},
       {}},
      {"not a named thing", {"Harlow Widget", "Support", "Harlow Support Group"}, {}},
      {"six words",
       {"Harlow Support Blue Red Green Widget"},
       {{"Harlow Support Blue Red Green Widget", "Harlow Support Blue Red Green Widgets", 1}}},
      {"capitals",
       {"HARLOW SUPPORT WIDGET"},
       {{"HARLOW SUPPORT WIDGET", "HARLOW SUPPORT WIDGETs", 1}}},
      {"edge characters go, the full stop stays",
       {"Harlow (Support) Widget", "Premium Support Widget.", "\"Harlow\" Support Gadget"},
       {{"\"Harlow\" Support Gadget", "Harlow Support Gadgets", 1},
        {"Harlow (Support) Widget", "Harlow Support Widgets", 1},
        {"Premium Support Widget.", "Premium Support Widgets.", 1}}},
      {"each the other's value", {"Harlow Support Widget", "Harlow Support Widgets"}, {}},
      {"one fold, first value",
       {"Harlow Support Widget", "harlow support widget"},
       {{"Harlow Support Widget", "Harlow Support Widgets", 1}}},
  };
  // Each alias carries count 1, and the expected lists are ordered by value.
  for (const GeneratorCase& c : cases)
    EXPECT_EQ(generate_inflection_aliases(sampled(c.values)), c.expected) << c.name;
}

}  // namespace
}  // namespace korrimel::catalog
