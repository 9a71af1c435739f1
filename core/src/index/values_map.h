// ValuesMap: folded value -> every canonical value (the text as the builder received it) that
// folds to it, in input order; a text given twice is listed twice. A ValuesMapBuilder fills one
// and packs it (values_map_builder.h); once packed the map's content does not change.
//
// A vocabulary lists about one canonical value per folded value, so the map is flat rather than
// node-based: an OpenIndex of entry numbers, and the canonical values in one TextArena, each
// entry's after one another. The folded values are the texts the BK-tree numbers,
// so once `share_keys` has met that list an entry names its folded value by term id rather than
// holding a copy; a folded value the list lacks (only a snapshot can list one) keeps its own.
// Lookups hand out views into the map, valid while it lives unchanged. Reading from any number of
// threads is safe; `share_keys` is for one thread, while the owner is built or read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "index/numbered_iterator.h"
#include "index/term_texts.h"
#include "storage/mapped_allocator.h"
#include "storage/open_index.h"
#include "storage/text_arena.h"

namespace korrimel::core {

class ValuesMap;
class ValuesMapBuilder;

// The canonical values listed under one folded value, as views into its map.
class CanonicalTexts {
 public:
  CanonicalTexts() = default;
  CanonicalTexts(const ValuesMap& map, std::uint32_t first, std::uint32_t count)
      : map_(&map), first_(first), count_(count) {}

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](std::size_t at) const { return text(at); }
  // The text at `at` of the list (operator[] by name, for the iterator).
  std::string_view text(std::size_t at) const;
  using Iterator = NumberedIterator<CanonicalTexts, std::string_view, &CanonicalTexts::text>;
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  // Equal texts in the same order.
  friend bool operator==(const CanonicalTexts& a, const CanonicalTexts& b);
  friend bool operator==(const CanonicalTexts& a, const std::vector<std::string>& b);

 private:
  const ValuesMap* map_ = nullptr;
  std::uint32_t first_ = 0;  // the number of its first text in the map
  std::uint32_t count_ = 0;
};

class ValuesMap {
 public:
  // One folded value with its canonical values, as iteration hands them out.
  struct Entry {
    std::string_view folded;
    CanonicalTexts canonicals;
  };

  ValuesMap() = default;
  // Entries in order, a repeated folded value keeping the later list; for fixtures.
  ValuesMap(std::initializer_list<std::pair<std::string_view, std::vector<std::string>>> entries);

  // Names every folded value found in `terms` by its (first) term id there, dropping the map's
  // own copy; the map keeps a share of the list.
  void share_keys(const TermTexts& terms);
  // The list the folded values are named in (empty before share_keys).
  const TermTexts& key_texts() const { return terms_; }

  // The canonical values of `folded`, or nothing when it is not listed (a folded value read from
  // a snapshot may list none).
  std::optional<CanonicalTexts> find(std::string_view folded) const;
  bool contains(std::string_view folded) const { return number_of(folded) != size(); }
  // The same given `hash`, hash_bytes(folded): a fold looked up in many maps is hashed once.
  std::optional<CanonicalTexts> find(std::string_view folded, std::uint64_t hash) const;
  bool contains(std::string_view folded, std::uint64_t hash) const {
    return number_of(folded, hash) != size();
  }
  // The entry number of `folded`, or size() when it is not listed.
  std::size_t number_of(std::string_view folded) const;

  // Folded values, in the order they were first filed.
  std::size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  Entry entry(std::size_t number) const;

  using Iterator = NumberedIterator<ValuesMap, Entry, &ValuesMap::entry>;
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  // The canonical value numbered `number` (CanonicalTexts reads through it).
  std::string_view text(std::uint32_t number) const { return texts_[number]; }

  // The heap bytes the map holds, each block counted by `block` (request -> allocated bytes); the
  // list of `key_texts` is not counted (its owner counts it).
  template <typename Block>
  std::uint64_t heap_bytes(Block block) const {
    auto list = [&](const auto& v) -> std::uint64_t {
      return v.empty() ? 0 : mapped_block_bytes(sizeof(v[0]) * v.capacity(), block);
    };
    return table_.heap_bytes(block) + list(keys_) + own_keys_.heap_bytes(block) +
           texts_.heap_bytes(block) + list(list_ends_);
  }

  // Equal folded values with equal lists, whatever order they were filed in.
  friend bool operator==(const ValuesMap& a, const ValuesMap& b);
  friend std::ostream& operator<<(std::ostream& out, const ValuesMap& map);

 private:
  friend class ValuesMapBuilder;  // fills the parts below, then hands the map over packed
  static constexpr std::uint32_t OWN_KEY = 1u << 31;  // a key held in `own_keys_`, not a term id

  // Offsets are 32-bit: past that many bytes or values the map is out of room, like an
  // allocation (std::length_error).
  static std::uint32_t offset(std::size_t value,
                              std::size_t limit = std::numeric_limits<std::uint32_t>::max());
  // Adds `key` to `own_keys` and returns how `keys_` names it.
  static std::uint32_t own_key(TextArena& own_keys, std::string_view key);

  std::string_view key_of(std::size_t number) const;
  std::size_t number_of(std::string_view key, std::uint64_t hash) const;

  OpenIndex table_;
  MappedVector<std::uint32_t> keys_;  // per entry: a term id in `terms_`, or OWN_KEY | own number
  TermTexts terms_;
  TextArena own_keys_;                     // the keys not named by term id
  TextArena texts_;                        // every canonical value, entry after entry
  MappedVector<std::uint32_t> list_ends_;  // per entry the end of its texts in `texts_`
};

inline std::string_view CanonicalTexts::text(std::size_t at) const {
  return map_->text(static_cast<std::uint32_t>(first_ + at));
}

}  // namespace korrimel::core
