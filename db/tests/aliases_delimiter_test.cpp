/*
 * Tests the splitting of values into delimited parts and the two alias generators built on that
 * split. `next_delimited_part` works as a cursor: it advances a caller-held position and returns
 * parts until it yields an empty optional. `generate_delimiter_aliases` offers each part of a
 * sampled value as an alias of that value, subject to the refusals the cases spell out.
 * `generate_list_element_aliases` instead splits on a caller-given separator over a `SampledFolds`
 * view. Expected lists run alphabetically by alias, with case and edge punctuation set aside, not
 * in input order.
 */
#include "aliases/generators/delimiter_aliases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

// Drives the cursor from position 0 until it yields no part; each call moves `position` past the
// part it returned.
std::vector<std::string_view> parts_of(std::string_view value) {
  std::vector<std::string_view> parts;
  std::size_t position = 0;
  while (auto part = next_delimited_part(value, position)) parts.push_back(*part);
  return parts;
}

TEST(DelimitedPartsTest, Parts) {
  using Parts = std::vector<std::string_view>;
  EXPECT_EQ(parts_of("Harlow Mill/Grey Yard"), (Parts{"Harlow Mill", "Grey Yard"}));
  // Leading, trailing and repeated delimiters (slash, semicolon, bar) produce no empty parts.
  EXPECT_EQ(parts_of("/;|a||b/"), (Parts{"a", "b"}));
  // Quotes and brackets directly around a part are stripped, as is the full stop after "[Grey]".
  EXPECT_EQ(parts_of("\"Harlow\";[Grey].|'North'"), (Parts{"Harlow", "Grey", "North"}));
  EXPECT_EQ(parts_of("Harlow / (Grey Yard)"), (Parts{"Harlow", "(Grey Yard"}));
  // When white space sits inside the brackets, the brackets stay and only the outer spaces go.
  EXPECT_EQ(parts_of("Harlow / ( Grey Yard ) "), (Parts{"Harlow", "( Grey Yard )"}));
  // Commas, hyphens and newlines are not delimiters here, so the whole value comes back as one
  // part.
  EXPECT_EQ(parts_of("Harlow, Grey - North\nSouth"), (Parts{"Harlow, Grey - North\nSouth"}));
  EXPECT_EQ(parts_of(""), Parts{});
  // Pieces made only of punctuation or spaces give no parts at all.
  EXPECT_EQ(parts_of("/.,/ "), Parts{});
}

TEST(DelimiterAliasesTest, Generator) {
  // Each alias carries count 1. The cases set the limits: at most eight parts; a value left with
  // fewer than two usable parts offers nothing; parts that fold alike count once. A single-word
  // part that is a word of another value, or a part that begins another value, is dropped. A part
  // shared by two values, or equal to another value, is never offered.
  GeneratorCase cases[] = {
      {"no separator", {"Harlow Mill, Grey Yard - North"}, {}},
      {"two names, case kept, spaces gone",
       {"Harlow Mill/Grey Yard", "North Dock | South Quay"},
       {{"Harlow Mill/Grey Yard", "Grey Yard", 1},
        {"Harlow Mill/Grey Yard", "Harlow Mill", 1},
        {"North Dock | South Quay", "North Dock", 1},
        {"North Dock | South Quay", "South Quay", 1}}},
      {"eight parts",
       {"Ash/Birch/Cedar/Dogwood/Elm/Fir/Grove/Hazel"},
       {{"Ash/Birch/Cedar/Dogwood/Elm/Fir/Grove/Hazel", "Ash", 1},
        {"Ash/Birch/Cedar/Dogwood/Elm/Fir/Grove/Hazel", "Birch", 1},
        {"Ash/Birch/Cedar/Dogwood/Elm/Fir/Grove/Hazel", "Cedar", 1},
        {"Ash/Birch/Cedar/Dogwood/Elm/Fir/Grove/Hazel", "Dogwood", 1},
        {"Ash/Birch/Cedar/Dogwood/Elm/Fir/Grove/Hazel", "Elm", 1},
        {"Ash/Birch/Cedar/Dogwood/Elm/Fir/Grove/Hazel", "Fir", 1},
        {"Ash/Birch/Cedar/Dogwood/Elm/Fir/Grove/Hazel", "Grove", 1},
        {"Ash/Birch/Cedar/Dogwood/Elm/Fir/Grove/Hazel", "Hazel", 1}}},
      {"nine parts", {"Ash/Birch/Cedar/Dogwood/Elm/Fir/Grove/Hazel/Ivy"}, {}},
      {"one usable part beside a number, date, boolean, code or generic word",
       {"Harlow Mill / 2024", "Harlow Mill / 12.5%", "Harlow Mill / 2024-01-31",
        "Harlow Mill / Yes", "Harlow Mill / NY", "Harlow Mill / Services", "Harlow Mill / IV"},
       {}},
      {"parts folding alike count once", {"Harlow Mill / HARLOW-MILL."}, {}},
      {"a single part", {"Harlow Mill/"}, {}},
      {"empty pieces are no parts",
       {"Harlow Mill;;  ;Grey Yard;"},
       {{"Harlow Mill;;  ;Grey Yard;", "Grey Yard", 1},
        {"Harlow Mill;;  ;Grey Yard;", "Harlow Mill", 1}}},
      {"brackets: stripped when direct, kept behind white space",
       {"\"Harlow Mill\"/[Grey Yard]", "North Dock / (South Quay)", "West Pier / ( East Pier ) "},
       {{"West Pier / ( East Pier ) ", "( East Pier )", 1},
        {"\"Harlow Mill\"/[Grey Yard]", "Grey Yard", 1},
        {"\"Harlow Mill\"/[Grey Yard]", "Harlow Mill", 1},
        {"North Dock / (South Quay)", "North Dock", 1},
        {"North Dock / (South Quay)", "(South Quay", 1},
        {"West Pier / ( East Pier ) ", "West Pier", 1}}},
      {"word and prefix conflicts drop single parts",
       {"Mill / Grey Yard / North Dock", "Old Mill Road", "Grey Yard Works"},
       {{"Mill / Grey Yard / North Dock", "North Dock", 1}}},
      {"a part of two values or equal to another value is never offered",
       {"Harlow Mill / Grey Yard", "Harlow Mill / North Dock", "North Dock"},
       {{"Harlow Mill / Grey Yard", "Grey Yard", 1}}},
  };
  // `sampled` turns the case's strings into `ValueCount` rows for the generator.
  for (const GeneratorCase& c : cases)
    EXPECT_EQ(generate_delimiter_aliases(sampled(c.values)), c.expected) << c.name;
}

// The separator alone decides where a cell splits, so a slash inside a comma list stays, and " / "
// splits only a spaced slash. An element held by several cells is treated as a tag and offered for
// none of them, and a cell with a single element offers nothing.
TEST(ListElementAliasesTest, EachElementOfACellNamesIt) {
  struct Case {
    const char* name;
    std::vector<std::string> values;
    std::string_view separator;
    std::vector<GeneratedAlias> expected;
  };
  const Case cases[] = {
      {"semicolon lists",
       {"Quorvex; quorvexa; QVX", "Zentrol; Zentrolin"},
       ";",
       {{"Quorvex; quorvexa; QVX", "Quorvex", 1},
        {"Quorvex; quorvexa; QVX", "quorvexa", 1},
        {"Quorvex; quorvexa; QVX", "QVX", 1},
        {"Zentrol; Zentrolin", "Zentrol", 1},
        {"Zentrol; Zentrolin", "Zentrolin", 1}}},
      // A comma separates in a comma list; a slash inside an element stays.
      {"comma lists",
       {"Old Harbor, The Port/Dock", "Fern Hollow, Ferny"},
       ",",
       {{"Fern Hollow, Ferny", "Fern Hollow", 1},
        {"Fern Hollow, Ferny", "Ferny", 1},
        {"Old Harbor, The Port/Dock", "Old Harbor", 1},
        {"Old Harbor, The Port/Dock", "The Port/Dock", 1}}},
      {"a spaced slash, an unspaced one kept",
       {"Harlow Mill / Grey/Yard"},
       " / ",
       {{"Harlow Mill / Grey/Yard", "Grey/Yard", 1},
        {"Harlow Mill / Grey/Yard", "Harlow Mill", 1}}},
      // An element several cells hold (a tag) names none of them.
      {"an element of several cells",
       {"alpine, coastal", "alpine, delta"},
       ",",
       {{"alpine, coastal", "coastal", 1}, {"alpine, delta", "delta", 1}}},
      {"a cell of one element offers nothing",
       {"Miralt", "Dovanex; Dovana"},
       ";",
       {{"Dovanex; Dovana", "Dovana", 1}, {"Dovanex; Dovana", "Dovanex", 1}}},
  };
  for (const Case& c : cases) {
    const std::vector<ValueCount> values = sampled(c.values);
    // `SampledFolds` is built over the named `values` local, and the separator is passed through
    // unchanged.
    EXPECT_EQ(generate_list_element_aliases(SampledFolds(values), c.separator), c.expected)
        << c.name;
  }
}

}  // namespace
}  // namespace korrimel::catalog
