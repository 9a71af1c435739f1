/*
 * Tests the qualifier alias generator, which offers a value with one trailing qualifier removed as
 * its alias. The qualifier is a bracketed tail, a tail after " - " or ":", or a trailing version.
 * A region tail such as a state name is removed only when the field is typed as a location. Each
 * value is fed through generate_qualifier_aliases with a row count of 1. Names that clash with
 * other sampled values are expected to be dropped.
 */
#include "aliases/generators/qualifier_aliases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

// Pins the word list sizes, so adding or removing a qualifier or revision word must update these
// counts.
TEST(QualifierAliasesTest, WordLists) {
  EXPECT_EQ(RELEASE_QUALIFIER_WORDS.size(), 31u);
  EXPECT_EQ(LEADING_REVISION_WORDS.size(), 5u);
  EXPECT_EQ(TRAILING_REVISION_WORDS.size(), 4u);
}

// The alias one value gets alone in its field, or "" for none.
std::string alias_of(const std::string& value, SemanticType type) {
  // The value is sampled alone, so no other value can block its alias; cross-value blocking is
  // tested separately below.
  auto aliases = generate_qualifier_aliases(sampled({value}), type);
  if (aliases.empty()) return "";
  // A lone value should yield at most one alias; if it yields more, the test fails but still
  // returns the first one.
  EXPECT_EQ(aliases.size(), 1u) << value;
  return aliases.front().alias;
}

// The cases show that only the last qualifier is removed ("Widget [a] [b]" keeps "Widget [a]").
// The word after the separator decides the result: "Widget - Beta" gives "Widget", but "Widget -
// Alpha" gives nothing. A separator needs a space or colon, so "Widget-beta" and "Widget -beta"
// give nothing.
TEST(QualifierAliasesTest, TailRules) {
  struct Case {
    const char* value;
    const char* alias;
  } cases[] = {
      // bracketed
      {"Widget [Beta]", "Widget"},
      {"Widget [anything at all]", "Widget"},
      {"Widget []", ""},
      {"Widget [ ]", ""},
      {"Widget [beta] 2", ""},
      {"Widget [a] [b]", "Widget [a]"},
      {"[beta]", ""},
      {"Widget - [beta]", "Widget"},
      {"Widget [ ] - beta", "Widget [ ]"},
      // after " - " or ":"
      {"Widget - Beta", "Widget"},
      {"Widget: beta 2", "Widget"},
      {"Widget - Production Test", "Widget"},
      {"Widget - v3", "Widget"},
      {"Widget / - beta", "Widget"},
      {"Widget - Alpha", ""},
      {"Widget - qa prod test draft", ""},
      {"Widget:beta", "Widget"},
      {"Widget-beta", ""},
      {"Widget -beta", ""},
      {"Foo Bar: Baz - beta", "Foo Bar: Baz"},
      {"Foo Bar - Baz: beta", "Foo Bar - Baz"},
      {": beta", ""},
      // trailing version
      {"Widget v2", "Widget"},
      {"Widget (v2.1)", "Widget"},
      {"Widget, v2", "Widget"},
      {"Widget 2", ""},
      {"Widget Version 2", "Widget"},
      {"Widget Rev. 3", "Widget"},
      {"Widget Edition II", "Widget"},
      {"Widget Release 2024-01", "Widget"},
      {"Widget 2nd Edition", "Widget"},
      {"Widget 3 Release", "Widget"},
      {"Widget 3 Version", ""},
      {"Widget Version 12345", ""},
      {"v2", ""},
      {"- v2", ""},
      // a refused name ends the search
      {"Test [beta]", ""},
      {"Test Draft - beta", ""},
      {"Widget\u00A0v2\u2003", "Widget"},
      {"Harlow's Widget, Mk-2 [Beta]", "Harlow's Widget, Mk-2"},
  };
  // Unknown keeps the region rule off, so only tail rules act here.
  for (const Case& c : cases)
    EXPECT_EQ(alias_of(c.value, SemanticType::Unknown), c.alias) << c.value;
}

// Each value is run as Location and as EntityName; only Location turns on region stripping. For
// example, "Springfield, Illinois" gives "Springfield" only with the flag, while the version tail
// in "Springfield v2" works either way.
TEST(QualifierAliasesTest, RegionRuleWithTheLocationFlag) {
  struct Case {
    const char* value;
    const char* with_flag;
    const char* without_flag;
  } cases[] = {
      {"Springfield, Illinois", "Springfield", ""},
      {"Portland, Oregon, USA", "Portland, Oregon", ""},
      {"Springfield, Harlow", "", ""},
      {"Springfield, United States of America Now", "", ""},
      {", Illinois", "", ""},
      {"Springfield v2", "Springfield", "Springfield"},
  };
  // Both types are checked on the same value so a difference can come only from the type.
  for (const Case& c : cases) {
    EXPECT_EQ(alias_of(c.value, SemanticType::Location), c.with_flag) << c.value;
    EXPECT_EQ(alias_of(c.value, SemanticType::EntityName), c.without_flag) << c.value;
  }
  // The tail rule and the region rule may name the same text; it counts once.
  EXPECT_EQ(generate_qualifier_aliases(sampled({"Harlow Mill, [Texas]"}), SemanticType::Location),
            (std::vector<GeneratedAlias>{{"Harlow Mill, [Texas]", "Harlow Mill", 1}}));
}

// Each case pairs two values. "Widget v2" alone would give "Widget", but a second value that
// equals, contains as a word, or begins with that name removes the alias.
TEST(QualifierAliasesTest, AmbiguityAcrossValues) {
  GeneratorCase cases[] = {
      {"a name that is another value", {"Widget v2", "Widget"}, {}},
      {"a one-word name inside another value", {"Widget v2", "Harlow Widget Works"}, {}},
      {"a name beginning another value", {"Harlow Widget v2", "Harlow Widget Works"}, {}},
      {"one name of two values", {"Widget v2", "Widget [beta]"}, {}},
      {"one fold, first text",
       {"Harlow Widget v2", "HARLOW-WIDGET V2"},
       {{"Harlow Widget v2", "Harlow Widget", 1}}},
  };
  // Unknown type, so only the tail rules and cross-value checks decide the output.
  for (const GeneratorCase& c : cases)
    EXPECT_EQ(generate_qualifier_aliases(sampled(c.values), SemanticType::Unknown), c.expected)
        << c.name;
}

}  // namespace
}  // namespace korrimel::catalog
