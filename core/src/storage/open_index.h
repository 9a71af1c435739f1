// OpenIndex: an open-addressing index of numbered entries (0, 1, 2, ... in the order they are
// filed), each under a 64-bit hash, in a power of two of slots of which at most three in four are
// taken, so that probes stay short. The owner keeps the entries themselves: a lookup asks it
// whether an entry is the one sought, and a growing index asks it for the hash of each entry it
// files again. A slot is 4 bytes, whatever the entries hold. Reading from any number of threads
// is safe; writing is for one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "storage/mapped_allocator.h"

namespace korrimel::core {

class OpenIndex {
 public:
  // The first entry on `hash`'s probe path for which `is(number)` holds, or `none`.
  template <typename Is>
  std::size_t find(std::uint64_t hash, std::size_t none, Is is) const {
    if (slots_.empty()) return none;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t held = slots_[slot];
      if (held == FREE) return none;
      if (is(std::size_t(held - 1))) return held - 1;
    }
  }

  // Files entry `number`, the count of entries filed before it, under `hash`; an index that would
  // grow too full first doubles, filing entries 0 to number - 1 again under `hash_of(entry)`.
  template <typename HashOf>
  void insert(std::uint32_t number, std::uint64_t hash, HashOf hash_of) {
    if ((std::size_t(number) + 1) * 4 > slots_.size() * 3) {
      grow(slots_.empty() ? MIN_SLOTS : slots_.size() * 2, number, hash_of);
    }
    place(slots_, hash, number);
  }

  // Room for `count` entries without growing, `filed` of them filed already (hashes as insert).
  template <typename HashOf>
  void reserve(std::size_t count, std::size_t filed, HashOf hash_of) {
    std::size_t size = MIN_SLOTS;
    while (count * 4 > size * 3) size *= 2;
    if (size > slots_.size()) grow(size, filed, hash_of);
  }

  void shrink_to_fit() { slots_.shrink_to_fit(); }
  void clear() { slots_ = MappedVector<std::uint32_t>(); }

  // The heap bytes of the index, its block counted by `block` (request -> allocated bytes).
  template <typename Block>
  std::uint64_t heap_bytes(Block block) const {
    return slots_.empty() ? 0
                          : mapped_block_bytes(sizeof(std::uint32_t) * slots_.capacity(), block);
  }

 private:
  static constexpr std::uint32_t FREE = 0;  // slots hold entry number + 1
  static constexpr std::size_t MIN_SLOTS = 8;

  template <typename HashOf>
  void grow(std::size_t size, std::size_t filed, HashOf hash_of) {
    MappedVector<std::uint32_t> slots(size, FREE);
    for (std::size_t number = 0; number < filed; ++number) {
      place(slots, hash_of(number), static_cast<std::uint32_t>(number));
    }
    slots_ = std::move(slots);
  }

  static void place(MappedVector<std::uint32_t>& slots, std::uint64_t hash, std::uint32_t number) {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = hash & mask;
    while (slots[slot] != FREE) slot = (slot + 1) & mask;
    slots[slot] = number + 1;
  }

  MappedVector<std::uint32_t> slots_;
};

}  // namespace korrimel::core
