/*
 * Checks the initialism index: inserts return sequential term ids and file each term under its
 * initialism variants, and a search returns the ids of terms with a variant the query spells.
 */
#include "index/initialism_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::core {
namespace {

using Ids = std::vector<std::uint32_t>;

TEST(InitialismIndex, FilesTextsUnderTheirVariants) {
  InitialismIndex index = new_initialism_index();
  EXPECT_EQ(insert_initialism_term(index, "green valley farms"), 0u);
  EXPECT_EQ(insert_initialism_term(index, "the acme holdings inc"), 1u);
  EXPECT_EQ(insert_initialism_term(index, "bank of commerce"), 2u);
  // "the acme holdings inc" files no variant but still takes id 1 and a slot in `terms`.
  EXPECT_EQ(index.variants, (TermIdMap{{"gv", {0}}, {"gvf", {0}}, {"bo", {2}}, {"boc", {2}}}));
  EXPECT_EQ(index.terms.size(), 3u);
}

TEST(InitialismIndex, QueriesSpellAPrefixOfTheInitials) {
  InitialismIndex index = new_initialism_index();
  insert_initialism_term(index, "green valley farms");
  insert_initialism_term(index, "the acme holdings inc");
  insert_initialism_term(index, "bank of commerce");
  insert_initialism_term(index, "golden view foods");
  struct Case {
    const char* query;
    Ids ids;
  };
  // "bc" misses because "of" stays in the variants ("bo", "boc"), and the full name finds what
  // "gvf" finds.
  const Case cases[] = {
      {"gvf", {0, 3}},
      {"gv", {0, 3}},
      {"g v f", {0, 3}},
      {"GVF", {0, 3}},
      {"vf", {}},
      {"gvfx", {}},
      {"bc", {}},
      {"boc", {2}},
      {"a", {}},
      {"", {}},
      {"green valley farms", {0, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(search_initialism_index(index, c.query), c.ids) << c.query;
}

}  // namespace
}  // namespace korrimel::core
