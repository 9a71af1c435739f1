// ValuesMap: folded value -> every canonical value (the text as the builder received it) that
// folds to it, in input order; a text given twice is listed twice.
//
// A vocabulary lists about one canonical value per folded value, so the map is flat rather than
// node-based: a TermIdMap from each folded value to the numbers of its canonical values, and the
// canonical values back to back in one string. Lookups hand out views into the map, valid while
// it lives unchanged. Reading from any number of threads is safe; writing is for one thread, while
// the owner is built or read.
#pragma once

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

#include "korrimel/core/index/numbered_iterator.h"
#include "korrimel/core/index/term_id_map.h"

namespace korrimel::core {

class ValuesMap;

// The canonical values listed under one folded value, as views into its map.
class CanonicalTexts {
 public:
  CanonicalTexts() = default;
  CanonicalTexts(const ValuesMap& map, TermIdMap::Ids numbers) : map_(&map), numbers_(numbers) {}

  std::size_t size() const { return numbers_.size(); }
  bool empty() const { return numbers_.empty(); }
  std::string_view operator[](std::size_t at) const;
  using Iterator = NumberedIterator<CanonicalTexts, std::string_view, &CanonicalTexts::operator[]>;
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  // Equal texts in the same order.
  friend bool operator==(const CanonicalTexts& a, const CanonicalTexts& b);
  friend bool operator==(const CanonicalTexts& a, const std::vector<std::string>& b);

 private:
  const ValuesMap* map_ = nullptr;
  TermIdMap::Ids numbers_;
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

  // Lists `canonical` last under `folded`, filing the folded value when it is new.
  void add(std::string_view folded, std::string_view canonical);
  // Replaces the list of `folded` by `canonicals` (a snapshot reader lets a later entry win).
  void assign(std::string_view folded, std::span<const std::string> canonicals);
  // Room for `values` canonical values of `bytes` bytes in all.
  void reserve(std::size_t values, std::size_t bytes);
  // Cuts the spare room of every part; the form a built or read pipeline keeps.
  void pack();

  // The canonical values of `folded`, or nothing when it is not listed (a folded value read from
  // a snapshot may list none).
  std::optional<CanonicalTexts> find(std::string_view folded) const;
  bool contains(std::string_view folded) const { return lists_.contains(folded); }
  // The entry number of `folded`, or size() when it is not listed.
  std::size_t number_of(std::string_view folded) const { return lists_.number_of(folded); }

  // Folded values, in the order they were first filed.
  std::size_t size() const { return lists_.size(); }
  bool empty() const { return lists_.empty(); }
  Entry entry(std::size_t number) const {
    const TermIdMap::Entry listed = lists_.entry(number);
    return {listed.key, CanonicalTexts(*this, listed.ids)};
  }

  using Iterator = NumberedIterator<ValuesMap, Entry, &ValuesMap::entry>;
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  // The canonical value numbered `number` (CanonicalTexts reads through it).
  std::string_view text(std::uint32_t number) const {
    const std::size_t begin = number == 0 ? 0 : text_ends_[number - 1];
    return std::string_view(texts_).substr(begin, text_ends_[number] - begin);
  }

  // The heap bytes the map holds, each block counted by `block` (request -> allocated bytes).
  template <typename Block>
  std::uint64_t heap_bytes(Block block) const {
    const std::uint64_t texts = texts_.capacity() > 15 ? block(texts_.capacity() + 1) : 0;
    const std::uint64_t ends =
        text_ends_.empty() ? 0 : block(sizeof(std::uint32_t) * text_ends_.capacity());
    return lists_.heap_bytes(block) + texts + ends;
  }

  // Equal folded values with equal lists, whatever order they were filed in.
  friend bool operator==(const ValuesMap& a, const ValuesMap& b);
  friend std::ostream& operator<<(std::ostream& out, const ValuesMap& map);

 private:
  // Stores `canonical` at the end of the text store and returns its number.
  std::uint32_t store(std::string_view canonical);

  TermIdMap lists_;                       // folded value -> numbers of its canonical values
  std::string texts_;                     // every canonical value, back to back
  std::vector<std::uint32_t> text_ends_;  // per number, where its text ends in `texts_`
};

inline std::string_view CanonicalTexts::operator[](std::size_t at) const {
  return map_->text(numbers_[at]);
}

}  // namespace korrimel::core
