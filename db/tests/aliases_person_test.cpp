#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aliases/generators/nickname_aliases.h"
#include "aliases/generators/person_aliases.h"
#include "aliases_test_support.h"

namespace korrimel::catalog {
namespace {

using Values = std::vector<ValueCount>;
using Aliases = std::vector<GeneratedAlias>;
using Texts = std::vector<std::string>;

Values values(std::initializer_list<const char*> texts) {
  Values out;
  for (const char* text : texts) out.push_back({text, 1});
  return out;
}

// {value, alias, 1} pairs in the order given.
Aliases aliases(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  Aliases out;
  for (const auto& [value, alias] : pairs) out.push_back({value, alias, 1});
  return out;
}

TEST(PersonAliasesTest, Generator) {
  struct Case {
    Values values;
    Aliases expected;
  } cases[] = {
      {values({"Ada Lovelace"}),
       aliases({{"Ada Lovelace", "A. Lovelace"}, {"Ada Lovelace", "Lovelace"}})},
      {values({"Lovelace, Ada"}), aliases({{"Lovelace, Ada", "A. Lovelace"},
                                           {"Lovelace, Ada", "Ada Lovelace"},
                                           {"Lovelace, Ada", "Lovelace"}})},
      // Values of one fold share their forms; the first text is reported.
      {values({"Ada Lovelace", "ADA LOVELACE"}),
       aliases({{"Ada Lovelace", "A. Lovelace"}, {"Ada Lovelace", "Lovelace"}})},
      // A surname shared by two people names neither.
      {values({"Ada Lovelace", "Byron Lovelace"}),
       aliases({{"Ada Lovelace", "A. Lovelace"}, {"Byron Lovelace", "B. Lovelace"}})},
      // A form that is another sampled value is never output, and blocks that name for all.
      {values({"Ada Lovelace", "Lovelace"}), aliases({{"Ada Lovelace", "A. Lovelace"}})},
      {values({"Ada Lovelace", "Lovelace, Ada"}), {}},
      {values({"Acme Holdings Inc", "Sales Department", ""}), {}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(generate_person_aliases(c.values), c.expected) << c.values.size();
}

TEST(NicknameAliasesTest, NicknamesOfAGivenName) {
  struct Case {
    const char* name;
    std::vector<std::string_view> nicknames;
  } cases[] = {
      {"william", {"will", "bill", "billy"}},
      {"bill", {"william", "will", "billy"}},
      {"kate", {"katherine", "kathy", "catherine", "cathy"}},
      {"steve", {"steven", "stephen"}},
      {"jeff", {"jeffrey", "geoffrey"}},
      {"kit", {"christopher", "chris"}},
      {"ada", {}},
      {"William", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(nicknames_of(c.name), c.nicknames) << c.name;
}

TEST(NicknameAliasesTest, FormsOfParts) {
  struct Case {
    Texts parts;
    Texts forms;
  } cases[] = {
      {{"William", "Hale"}, {"will hale", "bill hale", "billy hale"}},
      {{"William", "James", "Hale"},
       {"will james hale", "will hale", "bill james hale", "bill hale", "billy james hale",
        "billy hale"}},
      {{"Andrew", "J", "K", "O'Hale"}, {"andy j k o hale", "andy o hale"}},
      {{"Ada", "Hale"}, {}},
      {{"Al", "Hale"}, {}},
      {{"\u0412\u0438\u043b\u043b", "Hale"}, {}},
      {{"William"}, {}},
      {{"William", "-"}, {}},
  };
  for (const Case& c : cases) {
    AliasFormList list;
    nickname_forms(list, "william hale", c.parts);
    EXPECT_EQ(list.forms, c.forms) << c.parts[0];
  }
}

TEST(NicknameAliasesTest, Generator) {
  struct Case {
    Values values;
    Aliases expected;
  } cases[] = {
      {values({"William Hale"}), aliases({{"William Hale", "bill hale"},
                                          {"William Hale", "billy hale"},
                                          {"William Hale", "will hale"}})},
      {values({"Bill Hale"}), aliases({{"Bill Hale", "billy hale"},
                                       {"Bill Hale", "will hale"},
                                       {"Bill Hale", "william hale"}})},
      {values({"Hale, Kate"}), aliases({{"Hale, Kate", "catherine hale"},
                                        {"Hale, Kate", "cathy hale"},
                                        {"Hale, Kate", "katherine hale"},
                                        {"Hale, Kate", "kathy hale"}})},
      {values({"Andrew Quinn Hale"}),
       aliases({{"Andrew Quinn Hale", "andy hale"}, {"Andrew Quinn Hale", "andy quinn hale"}})},
      {values({"William Hale", "WILLIAM HALE"}), aliases({{"William Hale", "bill hale"},
                                                          {"William Hale", "billy hale"},
                                                          {"William Hale", "will hale"}})},
      // One person written with two names of one group: every form is the other value or is
      // offered by both.
      {values({"William Hale", "Bill Hale"}), {}},
      // "bob hale" is the reading-order form of "Hale, Bob", and "robert hale" the first-and-last
      // form of "Robert Quinn Hale": neither is offered for the other value.
      {values({"Robert Quinn Hale", "Hale, Bob"}),
       aliases({{"Robert Quinn Hale", "bob quinn hale"},
                {"Robert Quinn Hale", "bobby quinn hale"},
                {"Robert Quinn Hale", "rob quinn hale"}})},
      // A value that is no person offers no person forms to block with.
      {values({"Robert Hale", "Bob Hale Inc"}), aliases({{"Robert Hale", "bob hale"},
                                                         {"Robert Hale", "bobby hale"},
                                                         {"Robert Hale", "rob hale"}})},
      {values({"Ada Lovelace", "Al Hale", "Acme Holdings Inc", ""}), {}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(generate_person_nickname_aliases(c.values), c.expected) << c.values.size();
}

}  // namespace
}  // namespace korrimel::catalog
