// EntryTable: the open-addressing table of the flat maps (TermIdMap, ValuesMap): their entry
// numbers, hashed by the key text of each, in a power of two of slots of which at most three in
// four are taken, so that probes stay short. The map keeps the keys; the table reads an entry's key
// through the `key_of` function it is given. Reading from any number of threads is safe; writing
// is for one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "korrimel/core/hash.h"
#include "memory/mapped_allocator.h"

namespace korrimel::core {

class EntryTable {
 public:
  // The entry whose key_of(number) equals `key` (`hash` is hash_bytes(key)), or `none`.
  template <typename KeyOf>
  std::size_t find(std::string_view key, std::uint64_t hash, std::size_t none, KeyOf key_of) const {
    if (slots_.empty()) return none;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t held = slots_[slot];
      if (held == FREE) return none;
      if (key_of(held - 1) == key) return held - 1;
    }
  }

  // Files entry `number`, the count of entries filed before it, under `hash`; a table that would
  // grow too full first doubles, filing entries 0 to number - 1 again by their keys.
  template <typename KeyOf>
  void insert(std::uint32_t number, std::uint64_t hash, KeyOf key_of) {
    if ((std::size_t(number) + 1) * 4 > slots_.size() * 3) {
      MappedVector<std::uint32_t> slots(slots_.empty() ? 8 : slots_.size() * 2, FREE);
      for (std::uint32_t filed = 0; filed < number; ++filed) {
        place(slots, hash_bytes(key_of(filed)), filed);
      }
      slots_ = std::move(slots);
    }
    place(slots_, hash, number);
  }

  void shrink_to_fit() { slots_.shrink_to_fit(); }

  // The heap bytes of the table, its block counted by `block` (request -> allocated bytes).
  template <typename Block>
  std::uint64_t heap_bytes(Block block) const {
    return slots_.empty() ? 0
                          : mapped_block_bytes(sizeof(std::uint32_t) * slots_.capacity(), block);
  }

 private:
  static constexpr std::uint32_t FREE = 0;  // slots hold entry number + 1

  static void place(MappedVector<std::uint32_t>& slots, std::uint64_t hash, std::uint32_t number) {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = hash & mask;
    while (slots[slot] != FREE) slot = (slot + 1) & mask;
    slots[slot] = number + 1;
  }

  MappedVector<std::uint32_t> slots_;
};

}  // namespace korrimel::core
