#include "storage/open_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korrimel::core {
namespace {

// Keys filed with a chosen hash each, found through the index as an owner would.
struct Owner {
  std::vector<std::string> keys;
  std::vector<std::uint64_t> hashes;
  OpenIndex index;
  int probes = 0;

  void file(std::string key, std::uint64_t hash) {
    index.insert(static_cast<std::uint32_t>(keys.size()), hash,
                 [this](std::size_t number) { return hashes[number]; });
    keys.push_back(std::move(key));
    hashes.push_back(hash);
  }
  std::size_t find(const std::string& key, std::uint64_t hash) {
    return index.find(hash, keys.size(), [&](std::size_t number) {
      ++probes;
      return keys[number] == key;
    });
  }
};

// Hashes that collide (all equal, few distinct, spread) leave every key findable across the
// doublings, and an absent key found nowhere.
TEST(OpenIndex, FindsEveryEntryWhateverItsHashes) {
  const std::function<std::uint64_t(std::size_t)> hashings[] = {
      [](std::size_t) { return std::uint64_t(42); },
      [](std::size_t i) { return std::uint64_t(i % 3); },
      [](std::size_t i) { return std::uint64_t(i) * 0x9e3779b97f4a7c15ULL; },
      [](std::size_t i) { return std::uint64_t(i) << 40; },  // low bits all zero
  };
  for (std::size_t h = 0; h < std::size(hashings); ++h) {
    SCOPED_TRACE(h);
    Owner owner;
    const std::size_t count = h == 0 ? 300 : 5000;
    for (std::size_t i = 0; i < count; ++i) owner.file("key " + std::to_string(i), hashings[h](i));
    for (std::size_t i = 0; i < count; ++i) {
      ASSERT_EQ(owner.find("key " + std::to_string(i), hashings[h](i)), i);
    }
    EXPECT_EQ(owner.find("absent", hashings[h](7)), count);
  }
}

TEST(OpenIndex, EmptyIndexAsksNothing) {
  Owner owner;
  EXPECT_EQ(owner.find("any", 1), 0u);
  EXPECT_EQ(owner.probes, 0);
  EXPECT_EQ(owner.index.heap_bytes([](std::size_t bytes) { return bytes; }), 0u);
}

// Room reserved for n entries, some of them filed already, takes the n entries without another
// block, and keeps those filed before it.
TEST(OpenIndex, ReservedRoomTakesItsEntriesWithoutGrowing) {
  const auto block = [](std::size_t bytes) -> std::size_t { return bytes; };
  Owner owner;
  for (std::size_t i = 0; i < 10; ++i) owner.file(std::to_string(i), i * 7919);
  owner.index.reserve(1000, owner.keys.size(),
                      [&](std::size_t number) { return owner.hashes[number]; });
  const std::uint64_t reserved = owner.index.heap_bytes(block);
  EXPECT_GE(reserved, 4u * 1000 * 4 / 3);
  for (std::size_t i = 10; i < 1000; ++i) owner.file(std::to_string(i), i * 7919);
  EXPECT_EQ(owner.index.heap_bytes(block), reserved);
  for (std::size_t i = 0; i < 1000; ++i) ASSERT_EQ(owner.find(std::to_string(i), i * 7919), i);
}

// A full probe path ends at a free slot: at most three slots in four are ever taken.
TEST(OpenIndex, KeepsAFreeSlotOnEveryPath) {
  const auto block = [](std::size_t bytes) -> std::size_t { return bytes; };
  Owner owner;
  for (std::size_t i = 0; i < 97; ++i) {
    owner.file(std::to_string(i), 5);
    EXPECT_LE(4 * owner.keys.size(), 3 * owner.index.heap_bytes(block) / 4) << i;
  }
  owner.probes = 0;
  EXPECT_EQ(owner.find("absent", 5), 97u);
  EXPECT_EQ(owner.probes, 97);
}

}  // namespace
}  // namespace korrimel::core
