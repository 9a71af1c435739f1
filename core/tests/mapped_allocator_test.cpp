#include "storage/mapped_allocator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <numeric>
#include <thread>
#include <type_traits>

namespace korrimel::core {
namespace {

constexpr std::size_t LARGE_IDS = MAPPED_BLOCK_BYTES / sizeof(std::uint32_t);

// A list that grows from heap blocks into mapped ones, is cut back below the threshold and
// grown again keeps its contents at every step.
TEST(MappedAllocator, ListKeepsItsContentsAcrossTheThreshold) {
  MappedVector<std::uint32_t> ids;
  for (std::uint32_t i = 0; i < 3 * LARGE_IDS; ++i) ids.push_back(i);
  ASSERT_EQ(ids.size(), 3 * LARGE_IDS);
  for (std::uint32_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], i);

  ids.resize(10);
  ids.shrink_to_fit();
  EXPECT_EQ(ids, (MappedVector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  MappedVector<std::uint32_t> copy(LARGE_IDS + 1, 5);
  copy = ids;  // a mapped block replaced by a heap one
  EXPECT_EQ(copy, ids);
  MappedVector<std::uint32_t> moved(std::move(copy));
  EXPECT_EQ(moved, ids);
}

TEST(MappedAllocator, TextOfEverySizeRoundTrips) {
  for (const std::size_t size :
       {std::size_t(0), std::size_t(15), std::size_t(16), MAPPED_BLOCK_BYTES - 1,
        MAPPED_BLOCK_BYTES, 3 * MAPPED_BLOCK_BYTES}) {
    MappedString text(size, 'x');
    text.append("end");
    ASSERT_EQ(text.size(), size + 3);
    EXPECT_EQ(std::string_view(text).substr(size), "end");
    text.shrink_to_fit();
    EXPECT_EQ(text.size(), size + 3);
  }
}

// A build fills lists on worker threads and frees them on the calling one.
TEST(MappedAllocator, BlockFreedOnAnotherThread) {
  MappedVector<std::uint64_t> filled;
  std::thread worker([&] {
    filled.resize(LARGE_IDS);
    std::iota(filled.begin(), filled.end(), std::uint64_t(1));
  });
  worker.join();
  EXPECT_EQ(filled.back(), LARGE_IDS);
  filled = MappedVector<std::uint64_t>();
  EXPECT_EQ(filled.capacity(), 0U);
}

TEST(MappedAllocator, BlockBytesCountWholePagesOnlyForMappedBlocks) {
  auto heap = [](std::size_t bytes) { return bytes + 16; };
  EXPECT_EQ(mapped_block_bytes(100, heap), 116U);
  EXPECT_EQ(mapped_block_bytes(MAPPED_BLOCK_BYTES - 1, heap), MAPPED_BLOCK_BYTES + 15);
  EXPECT_EQ(mapped_block_bytes(MAPPED_BLOCK_BYTES, heap), MAPPED_BLOCK_BYTES);
  EXPECT_EQ(mapped_block_bytes(MAPPED_BLOCK_BYTES + 1, heap), MAPPED_BLOCK_BYTES + page_bytes());
  EXPECT_TRUE(std::has_single_bit(page_bytes()));
}

// Containers that rebind the allocator (a string's or a list's nodes) keep its fill.
static_assert(
    std::is_same_v<std::allocator_traits<MappedAllocator<char, Fill::Default>>::rebind_alloc<int>,
                   MappedAllocator<int, Fill::Default>>);

// An array whose resize leaves new elements unwritten still keeps what it held and writes every
// value it is given, in heap blocks and mapped ones alike.
TEST(MappedAllocator, UnwrittenFillKeepsContentsAndGivenValues) {
  UninitializedVector<std::uint32_t> ids(10, 7);
  EXPECT_EQ(ids, (UninitializedVector<std::uint32_t>(10, 7)));
  ids.resize(3 * LARGE_IDS);
  std::iota(ids.begin() + 10, ids.end(), std::uint32_t(10));
  for (std::uint32_t i = 0; i < 10; ++i) ASSERT_EQ(ids[i], 7u);
  for (std::uint32_t i = 10; i < ids.size(); ++i) ASSERT_EQ(ids[i], i);
  ids.resize(4 * LARGE_IDS, 9);
  EXPECT_EQ(ids.back(), 9u);
  ids.resize(5);
  ids.shrink_to_fit();
  EXPECT_EQ(ids, (UninitializedVector<std::uint32_t>(5, 7)));
}

}  // namespace
}  // namespace korrimel::core
