#include "index/term_id_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korrimel::core {
namespace {

using Ids = std::vector<std::uint32_t>;

Ids listed(const TermIdMap& map, std::string_view key) {
  const TermIdMap::Ids ids = map.ids_of(key);
  return Ids(ids.begin(), ids.end());
}

// Many keys, with prefixes of one another and an empty one, so that the table grows several times
// and probes pass over keys sharing bytes with the one looked up.
TermIdMap many_keys(int count) {
  TermIdMap map;
  map.append("", 7);
  for (int i = 0; i < count; ++i) {
    const std::string key = "k" + std::to_string(i);
    map.append(key, static_cast<std::uint32_t>(i));
    map.append(key.substr(0, 2), static_cast<std::uint32_t>(i));
  }
  return map;
}

void expect_many_keys(const TermIdMap& map, int count) {
  ASSERT_EQ(map.size(), static_cast<std::size_t>(count) + 1);
  EXPECT_EQ(listed(map, ""), Ids{7});
  for (int i = 10; i < count; ++i) {
    const std::string key = "k" + std::to_string(i);
    ASSERT_EQ(listed(map, key), Ids{static_cast<std::uint32_t>(i)}) << key;
  }
  // "k1" was filed twice as a key of its own, then under each longer key starting "k1".
  EXPECT_EQ(listed(map, "k1").front(), 1u);
  EXPECT_EQ(listed(map, "k1").size(), 112u);
  EXPECT_FALSE(map.find("k").has_value());
  EXPECT_FALSE(map.find(std::to_string(count)).has_value());
}

TEST(TermIdMap, FindsEveryKeyBeforeAndAfterPacking) {
  TermIdMap map = many_keys(1000);
  expect_many_keys(map, 1000);
  TermIdMap packed = map;
  packed.pack();
  expect_many_keys(packed, 1000);
  EXPECT_EQ(packed, map);
  // Filing into a packed map works on as before.
  packed.append("k999", 99);
  packed.append("new", 1);
  EXPECT_EQ(listed(packed, "k999"), (Ids{999, 99}));
  EXPECT_EQ(listed(packed, "new"), Ids{1});
  EXPECT_EQ(listed(packed, "k998"), Ids{998});
  EXPECT_NE(packed, map);
}

TEST(TermIdMap, KeepsFilingOrderAndLetsALaterListWin) {
  TermIdMap map;
  map.append("b", 3);
  map.append("a", 1);
  map.append("b", 2);
  map.assign("c", Ids{});
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map.entry(0).key, "b");
  EXPECT_EQ(listed(map, "b"), (Ids{3, 2}));
  // A key with an empty list is present, unlike a key never filed.
  EXPECT_TRUE(map.contains("c"));
  EXPECT_TRUE(map.ids_of("c").empty());
  EXPECT_FALSE(map.contains("d"));
  map.assign("b", Ids{9});
  map.pack();
  EXPECT_EQ(map, (TermIdMap{{"a", {1}}, {"c", {}}, {"b", {9}}}));
  // Equal entries filed in another order are equal maps; a differing list or key is not.
  EXPECT_NE(map, (TermIdMap{{"a", {1}}, {"c", {}}, {"b", {9, 9}}}));
  EXPECT_NE(map, (TermIdMap{{"a", {1}}, {"d", {}}, {"b", {9}}}));
  EXPECT_NE(map, (TermIdMap{{"a", {1}}, {"b", {9}}}));
}

// Lists filed in id order stay known as ascending through packing and copying; one id filed
// below the last of its list, or one list assigned out of order, makes the map not ascending.
TEST(TermIdMap, KnowsWhetherEveryListAscends) {
  TermIdMap map;
  map.append("a", 1);
  map.append("a", 1);
  map.append("b", 0);
  map.append("a", 4);
  map.assign("c", Ids{2, 3, 3});
  EXPECT_TRUE(map.ascending());
  map.pack();
  EXPECT_TRUE(TermIdMap(map).ascending());
  TermIdMap appended = map;
  appended.append("b", 5);
  EXPECT_TRUE(appended.ascending());
  appended.append("a", 3);
  EXPECT_FALSE(appended.ascending());
  TermIdMap assigned = map;
  assigned.assign("d", Ids{7, 6});
  EXPECT_FALSE(assigned.ascending());
  EXPECT_FALSE((TermIdMap{{"a", {1, 2}}, {"b", {2, 1}}}).ascending());
}

}  // namespace
}  // namespace korrimel::core
