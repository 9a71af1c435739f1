#include "korrimel/core/hash.h"

#include <gtest/gtest.h>

#include <string>

namespace korrimel::core {
namespace {

TEST(SeededHash, EqualTextsHashAlikeWhateverTheirType) {
  const std::string owned = "green valley farms";
  EXPECT_EQ(SeededHash{}(owned), SeededHash{}(std::string_view(owned)));
  EXPECT_EQ(hash_bytes(owned), hash_bytes(std::string(owned)));
  EXPECT_NE(hash_bytes("abc"), hash_bytes("abd"));
  // The length enters the final word, so a text and its zero-padded form differ.
  EXPECT_NE(hash_bytes(std::string_view("a\0", 2)), hash_bytes("a"));
  EXPECT_NE(hash_bytes(""), hash_bytes(std::string_view("\0", 1)));
}

TEST(SeededHash, MapsFindStringKeysByView) {
  HashMap<std::string, int> map;
  map.emplace("nyc", 5);
  auto found = map.find(std::string_view("nyc"));
  ASSERT_NE(found, map.end());
  EXPECT_EQ(found->second, 5);
  EXPECT_EQ(map.find(std::string_view("ny")), map.end());
}

TEST(SeededHash, SpreadsSequentialIntegers) {
  HashSet<std::uint64_t> low_bits;
  for (std::uint64_t i = 0; i < 4096; ++i) low_bits.insert(hash_u64(i << 20) & 0xfff);
  // A plain identity hash would put all of these in one bucket of a 4096-bucket table.
  EXPECT_GT(low_bits.size(), 2000u);
}

}  // namespace
}  // namespace korrimel::core
