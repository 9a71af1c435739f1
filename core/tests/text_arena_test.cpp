#include "storage/text_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace korrimel::core {
namespace {

using namespace std::string_view_literals;

template <typename Arena>
class TextArenaTest : public testing::Test {};
using Arenas = testing::Types<TextArena, WideTextArena>;
TYPED_TEST_SUITE(TextArenaTest, Arenas);

// Empty texts, embedded zero bytes and texts longer than a short string's room all come back
// whole, under the numbers add gave them.
TYPED_TEST(TextArenaTest, TextsComeBackByNumber) {
  const std::vector<std::string_view> texts = {
      "acme", "", "nul\0inside"sv, "", std::string_view(), "a text well past fifteen bytes", "z"};
  TypeParam arena;
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(arena.add(texts[i]), i);
  ASSERT_EQ(arena.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(arena[i], texts[i]) << i;
  arena.shrink_to_fit();
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(arena[i], texts[i]) << i;
}

// Pieces placed by several threads into a resized arena make the arena that adding the texts in
// order makes.
TYPED_TEST(TextArenaTest, PiecesPlacedByThreadsMatchTextsAdded) {
  constexpr std::size_t PIECES = 4;
  constexpr std::size_t PER_PIECE = 500;
  TypeParam added;
  struct Piece {
    std::string bytes;
    std::vector<std::uint32_t> ends;
  };
  std::vector<Piece> pieces(PIECES);
  for (std::size_t p = 0; p < PIECES; ++p) {
    for (std::size_t i = 0; i < PER_PIECE; ++i) {
      const std::string text(i % 7, char('a' + (p + i) % 26));
      added.add(text);
      pieces[p].bytes += text;
      pieces[p].ends.push_back(static_cast<std::uint32_t>(pieces[p].bytes.size()));
    }
  }
  TypeParam placed;
  placed.resize(PIECES * PER_PIECE, added.byte_count());
  std::vector<std::thread> threads;
  std::size_t at = 0;
  for (std::size_t p = 0; p < PIECES; ++p) {
    threads.emplace_back(
        [&, p, at] { placed.place(p * PER_PIECE, at, pieces[p].bytes, pieces[p].ends); });
    at += pieces[p].bytes.size();
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(placed == added);
}

// A swap hands over the blocks: an arena that held a large text and takes a short one holds no
// more than a fresh arena of that text once cut to size.
TYPED_TEST(TextArenaTest, SwapLeavesNoOldBlockBehind) {
  const auto block = [](std::size_t bytes) -> std::size_t { return bytes; };
  TypeParam short_one;
  short_one.add("ab");
  const std::uint64_t fresh = short_one.heap_bytes(block);

  TypeParam arena;
  arena.add(std::string(1000, 'x'));
  TypeParam other;
  other.add("ab");
  arena.swap(other);
  arena.shrink_to_fit();
  EXPECT_EQ(arena[0], "ab");
  EXPECT_EQ(arena.heap_bytes(block), fresh);
  EXPECT_EQ(other[0], std::string(1000, 'x'));
}

// Blocks as the flat maps' memory figures count them: a string keeps up to 15 bytes in place and
// one more than its room in a block; the ends are one block of 4 bytes each.
TEST(TextArena, HeapBytesCountWhatTheBlocksHold) {
  const auto block = [](std::size_t bytes) -> std::size_t { return bytes + 100; };
  TextArena arena;
  EXPECT_EQ(arena.heap_bytes(block), 0u);
  arena.add("fifteen bytes!!");
  arena.shrink_to_fit();
  EXPECT_EQ(arena.heap_bytes(block), block(4 * arena.ends().capacity()));
  arena.add("x");
  arena.shrink_to_fit();
  EXPECT_EQ(arena.heap_bytes(block), block(4 * arena.ends().capacity()) + block(17));
}

}  // namespace
}  // namespace korrimel::core
