/*
 * Tests `upper_case_initialism`, which builds an uppercase initial string from a value's words,
 * and `generate_initialism_aliases`, which offers it as an alias only when no other distinct value
 * shares it.
 */
#include "aliases/generators/initialism_aliases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

TEST(InitialismAliasesTest, Initialisms) {
  struct Case {
    const char* value;
    std::optional<std::string> initialism;
  } cases[] = {
      {"Northern Harbor Mills", "NHM"},
      {"Harlow Brinkley Widget Works", "HBWW"},
      {"Harlow 2 Widget", "H2W"},
      {"Harlow Widget", std::nullopt},
      {"The Harlow Widget Company Inc", std::nullopt},  // two letters without "the" and legal words
      {"b c d e f g h i j k l m", "BCDEFGHIJKLM"},
      {"b c d e f g h i j k l m n", std::nullopt},
      {"Élan Harlow Widget", "éHW"},
      {"", std::nullopt},
  };
  // Digits are kept as they are ("H2W"). "The" and legal words are skipped, and a result of only
  // two letters is refused. Twelve letters is the most allowed. An accented first letter such as
  // "É" stays lowercase ("éHW").
  for (const Case& c : cases) EXPECT_EQ(upper_case_initialism(c.value), c.initialism) << c.value;
}

TEST(InitialismAliasesTest, Generator) {
  GeneratorCase cases[] = {
      {"one per value",
       {"Northern Harbor Mills", "Harlow Widget"},
       {{"Northern Harbor Mills", "NHM", 1}}},
      {"shared by two values", {"Harlow Brinkley Widgets", "Hollow Bay Works"}, {}},
      {"shared by one fold",
       {"Harlow Brinkley Widgets", "harlow brinkley widgets"},
       {{"Harlow Brinkley Widgets", "HBW", 1}}},
      {"not compared with the sampled values",
       {"NHM", "Northern Harbor Mills"},
       {{"Northern Harbor Mills", "NHM", 1}}},
      {"a value that is its own initialism", {"A B C"}, {}},
  };
  // An initialism shared by two distinct values goes to neither, but values that fold alike count
  // as one. A sampled value equal to an initialism does not block it, and a value that is its own
  // initialism gets nothing.
  for (const GeneratorCase& c : cases)
    EXPECT_EQ(generate_initialism_aliases(sampled(c.values)), c.expected) << c.name;
}

}  // namespace
}  // namespace korrimel::catalog
