// TermIdMap: the map shape shared by the phonetic, initialism and alias indexes, a key text to the
// ids (term ids or alias positions) filed under it, in insertion order.
//
// A vocabulary files about one key per value, so the map is flat rather than node-based: the keys
// in a TextArena, an OpenIndex of entry numbers, and the id lists. While
// the map is filled each list has a stretch of one growing array, moved to its end with room to
// spare when it fills up, so that filling allocates a few large blocks rather than one per key
// (a build's freed small blocks would stay scattered over the heap). `pack` lays the lists end to
// end with no room between them, the form a built or read index keeps; filling a packed map
// unpacks it first. Reading from any number of threads is safe; writing is for one thread, while
// the owner is built.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "index/numbered_iterator.h"
#include "storage/mapped_allocator.h"
#include "storage/open_index.h"
#include "storage/text_arena.h"

namespace korrimel::core {

class TermIdMap {
 public:
  using Ids = std::span<const std::uint32_t>;

  // One key with its ids, as iteration and lookups hand them out.
  struct Entry {
    std::string_view key;
    Ids ids;
  };

  TermIdMap() = default;
  // Entries in order, a repeated key keeping the later list; for fixtures.
  TermIdMap(std::initializer_list<std::pair<std::string_view, std::vector<std::uint32_t>>> entries);

  // Appends `id` to the list of `key`, creating the list when the key is new.
  void append(std::string_view key, std::uint32_t id);
  // Replaces the list of `key` by `ids`, creating the key when it is new (a snapshot reader lets a
  // later entry win).
  void assign(std::string_view key, Ids ids);
  // Moves every list into one array and cuts the spare room of every part.
  void pack();

  // The ids of `key`, or nothing when the key is absent (a key may hold an empty list).
  std::optional<Ids> find(std::string_view key) const;
  // find(key) where `hash` is hash_bytes(key), made once by a caller that looks one key up in
  // many maps.
  std::optional<Ids> find(std::string_view key, std::uint64_t hash) const;
  bool contains(std::string_view key) const { return find(key).has_value(); }
  // The ids of `key`; empty when it is absent.
  Ids ids_of(std::string_view key) const { return find(key).value_or(Ids{}); }
  // The entry number of `key`, or size() when it is absent.
  std::size_t number_of(std::string_view key) const;

  // Whether every list has its ids in non-decreasing order, as filing in id order leaves them;
  // false once any filing broke that order, even if that list was replaced since.
  bool ascending() const { return ascending_; }

  // Keys, in the order they were first filed.
  std::size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  Entry entry(std::size_t number) const { return {key_of(number), ids_at(number)}; }

  using Iterator = NumberedIterator<TermIdMap, Entry, &TermIdMap::entry>;
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  // The heap bytes the map holds, each block counted by `block` (request -> allocated bytes).
  template <typename Block>
  std::uint64_t heap_bytes(Block block) const;

  // Equal keys with equal lists, whatever order the keys were filed in.
  friend bool operator==(const TermIdMap& a, const TermIdMap& b);
  friend std::ostream& operator<<(std::ostream& out, const TermIdMap& map);

 private:
  std::string_view key_of(std::size_t number) const { return keys_[number]; }
  Ids ids_at(std::size_t number) const;
  // The entry number of `key`, or size() when absent.
  std::size_t number_of(std::string_view key, std::uint64_t hash) const;
  // The entry number of `key`, filed new (with an empty list) when absent.
  std::size_t file_key(std::string_view key);
  // Files a key known to be absent, without a list.
  void add_key(std::string_view key, std::uint64_t hash);
  void unpack();
  // Room for one more id at the end of the list of entry `number`.
  void make_room(std::size_t number, std::size_t size);

  TextArena keys_;  // per entry its key
  OpenIndex table_;
  // Packed lists: per entry the end of its ids in `ids_`. Empty while the map is filled.
  MappedVector<std::uint32_t> id_ends_;
  MappedVector<std::uint32_t> ids_;
  // While the map is filled: per entry its stretch of `open_ids_`.
  struct Stretch {
    std::uint32_t begin = 0;
    std::uint32_t size = 0;
    std::uint32_t room = 0;
  };
  MappedVector<Stretch> open_;
  MappedVector<std::uint32_t> open_ids_;
  bool packed_ = false;
  bool ascending_ = true;
};

template <typename Block>
std::uint64_t TermIdMap::heap_bytes(Block block) const {
  auto list = [&](const auto& v) -> std::uint64_t {
    return v.empty() ? 0 : mapped_block_bytes(sizeof(v[0]) * v.capacity(), block);
  };
  return keys_.heap_bytes(block) + table_.heap_bytes(block) + list(id_ends_) + list(ids_) +
         list(open_) + list(open_ids_);
}

// Appends id to the list of key, creating the list when the key is new.
inline void append_term_id(TermIdMap& map, std::string_view key, std::uint32_t id) {
  map.append(key, id);
}

// Appends the ids listed under key, if any, to out.
inline void collect_term_ids(const TermIdMap& map, std::string_view key,
                             std::vector<std::uint32_t>& out) {
  const TermIdMap::Ids ids = map.ids_of(key);
  out.insert(out.end(), ids.begin(), ids.end());
}

// collect_term_ids where `hash` is hash_bytes(key).
inline void collect_term_ids(const TermIdMap& map, std::string_view key, std::uint64_t hash,
                             std::vector<std::uint32_t>& out) {
  if (const std::optional<TermIdMap::Ids> ids = map.find(key, hash))
    out.insert(out.end(), ids->begin(), ids->end());
}

// Sorts ids ascending and removes repeats: the id sets of the searches.
inline void sort_unique_ids(std::vector<std::uint32_t>& ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

}  // namespace korrimel::core
