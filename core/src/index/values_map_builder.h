// ValuesMapBuilder: fills a ValuesMap, one folded value and canonical value at a time (a build)
// or one whole list at a time (a snapshot reader), then packs it.
//
// While filled, the texts lie in the order they came. Lists filed whole, each folded value once
// (as a reader files them), already lie entry after entry, which is the packed form; the first
// text added to an earlier list, or a list filed again, turns the builder to a list entry per
// text, and packing then lays each entry's texts out together. Writing is for one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "index/values_map.h"
#include "storage/mapped_allocator.h"

namespace korrimel::core {

class ValuesMapBuilder {
 public:
  // Lists `canonical` last under `folded`, filing the folded value when it is new.
  void add(std::string_view folded, std::string_view canonical);
  // Replaces the list of `folded` by `canonicals` (a snapshot reader lets a later entry win).
  void assign(std::string_view folded, std::span<const std::string> canonicals);
  // Room for `values` canonical values of `bytes` bytes in all.
  void reserve(std::size_t values, std::size_t bytes);
  // The map, each entry's texts together and no spare room in any part.
  ValuesMap pack() &&;

 private:
  // The entry number of `key`, filed new when absent; turns the builder to an entry per text.
  std::size_t file_key(std::string_view key);
  // Files a key known to be absent, as the map's own text, without a list.
  void add_key(std::string_view key, std::uint64_t hash);
  // From texts entry after entry to an entry per text.
  void list_per_text();
  // Stores `canonical` at the end of the text store, under entry `number`.
  void store(std::string_view canonical, std::size_t number);
  // Lays each entry's kept texts out together, in the order they came.
  void lay_out_by_entry();

  ValuesMap map_;  // keys and texts as filed; its list ends while `by_entry_`
  // While not by entry: per text its entry, texts in the order they came; per entry the first
  // text of its current list, so that an assign drops the texts of the entry that came before.
  MappedVector<std::uint32_t> text_entries_;
  MappedVector<std::uint32_t> list_starts_;
  bool by_entry_ = true;
};

}  // namespace korrimel::core
