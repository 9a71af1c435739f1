/*
 * Table tests of split_alias_text and clean_alias_list: splitting on a separator, an empty
 * separator meaning no split, trimming, and dropping empty pieces and repeats.
 */
#include "korrimel/catalog/input/alias_text.h"

#include <gtest/gtest.h>

namespace korrimel::catalog {
namespace {

using Strings = std::vector<std::string>;

TEST(SplitAliasTextTest, Table) {
  struct Case {
    const char* text;
    const char* separator;
    Strings expected;
  } cases[] = {
      {"a| b ||c ", "|", {"a", "b", "c"}},
      {"a|b", "", {"a|b"}},
      {"   ", "|", {}},
      {"", "", {}},
      {" a ", "", {"a"}},
      {"x; y;z; w", "; ", {"x", "y;z", "w"}},
      {"|||", "|", {}},
      {"aXXXb", "XX", {"a", "Xb"}},  // non-overlapping, left to right
      {"\xC2\xA0"
       "Paname\xE3\x80\x80",
       "",
       {"Paname"}},
  };
  // Streams the text so that a failing case names itself.
  for (const auto& c : cases)
    EXPECT_EQ(split_alias_text(c.text, c.separator), c.expected) << c.text;
}

TEST(CleanAliasListTest, TrimsDropsEmptiesAndRepeatsKeepingCase) {
  // " a" trims to a repeat of "a" and goes; "A" stays because repeats are compared with case kept.
  EXPECT_EQ(clean_alias_list({" a", "a", "A", "", "  "}), (Strings{"a", "A"}));
  EXPECT_EQ(clean_alias_list({"  x  ", "", "7"}), (Strings{"x", "7"}));
  EXPECT_EQ(clean_alias_list({}), Strings{});
}

}  // namespace
}  // namespace korrimel::catalog
