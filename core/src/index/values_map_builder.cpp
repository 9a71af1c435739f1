/*
 * Fills a ValuesMap in one of two layouts, then packs it. While `by_entry_` holds, texts lie entry
 * after entry and map_.list_ends_ marks where each list ends, which is already the packed form;
 * assign of a new folded value appends there. The first add, or an assign of a folded value
 * already filed, switches to a per-text layout: text_entries_ gives each text's entry,
 * list_starts_ each entry's current list start, and texts stay in arrival order. pack then
 * regroups them by entry, dropping texts that a later assign replaced.
 */
#include "index/values_map_builder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "korrimel/core/hash.h"

namespace korrimel::core {

void ValuesMapBuilder::list_per_text() {
  if (!by_entry_) return;
  text_entries_.resize(map_.texts_.size());
  list_starts_.resize(map_.size());
  for (std::size_t number = 0; number < map_.size(); ++number) {
    // Entry 0's list starts at text 0 and every later list where the one before ends, so ends
    // [2,3] give starts [0,2].
    const std::uint32_t begin = number == 0 ? 0 : map_.list_ends_[number - 1];
    list_starts_[number] = begin;
    std::fill(text_entries_.begin() + begin, text_entries_.begin() + map_.list_ends_[number],
              static_cast<std::uint32_t>(number));
  }
  // The ends are rebuilt by lay_out_by_entry; until then lists are read from text_entries_ and
  // list_starts_.
  map_.list_ends_ = MappedVector<std::uint32_t>();
  by_entry_ = false;
}

std::size_t ValuesMapBuilder::file_key(std::string_view key) {
  list_per_text();
  const std::uint64_t hash = hash_bytes(key);
  if (const std::size_t number = map_.number_of(key, hash); number != map_.size()) return number;
  add_key(key, hash);
  // A new entry's list starts at the current text count, so no earlier text is kept under it.
  list_starts_.push_back(ValuesMap::offset(map_.texts_.size()));
  return map_.size() - 1;
}

void ValuesMapBuilder::add_key(std::string_view key, std::uint64_t hash) {
  // offset(size + 1) - 1 is the new entry's number, checked to fit 32 bits; the lambda hashes a
  // filed entry's key from its number.
  map_.table_.insert(ValuesMap::offset(map_.size() + 1) - 1, hash,
                     [this](std::size_t number) { return hash_bytes(map_.key_of(number)); });
  map_.keys_.push_back(ValuesMap::own_key(map_.own_keys_, key));
}

void ValuesMapBuilder::store(std::string_view canonical, std::size_t number) {
  // The byte total is checked before anything is added, so a length_error leaves the builder
  // unchanged.
  ValuesMap::offset(map_.texts_.byte_count() + canonical.size());
  map_.texts_.add(canonical);
  text_entries_.push_back(static_cast<std::uint32_t>(number));
}

void ValuesMapBuilder::add(std::string_view folded, std::string_view canonical) {
  store(canonical, file_key(folded));
}

void ValuesMapBuilder::assign(std::string_view folded, std::span<const std::string> canonicals) {
  const std::uint64_t hash = hash_bytes(folded);
  if (by_entry_ && map_.number_of(folded, hash) == map_.size()) {
    // A new folded value while the texts lie entry after entry (as a reader files them) goes
    // straight to the packed lists: no copy of the texts is laid out again.
    add_key(folded, hash);
    for (const std::string& canonical : canonicals) {
      ValuesMap::offset(map_.texts_.byte_count() + canonical.size());
      map_.texts_.add(canonical);
    }
    map_.list_ends_.push_back(ValuesMap::offset(map_.texts_.size()));
    return;
  }
  const std::size_t number = file_key(folded);
  // Moving the start to the current end drops the entry's earlier texts when packing: texts 0 and
  // 2 under an entry, then an assign at text 5, keep only texts from 5 on.
  list_starts_[number] = ValuesMap::offset(map_.texts_.size());
  for (const std::string& canonical : canonicals) store(canonical, number);
}

void ValuesMapBuilder::reserve(std::size_t values, std::size_t bytes) {
  map_.texts_.reserve(values, bytes);
  text_entries_.reserve(values);
}

void ValuesMapBuilder::lay_out_by_entry() {
  // Each entry's texts together, in the order they came: a stable counting sort by entry.
  auto kept = [&](std::size_t text) { return text >= list_starts_[text_entries_[text]]; };
  MappedVector<std::uint32_t>& ends = map_.list_ends_;
  ends.assign(map_.size(), 0);
  for (std::size_t text = 0; text < text_entries_.size(); ++text) {
    if (kept(text)) ++ends[text_entries_[text]];
  }
  std::vector<std::uint32_t> next(map_.size());
  std::uint32_t end = 0;
  // Prefix sums: next[] becomes each entry's first slot and ends[] its end; counts A=2, B=1 give
  // next [0,2] and ends [2,3].
  for (std::size_t number = 0; number < map_.size(); ++number) {
    next[number] = end;
    end += ends[number];
    ends[number] = end;
  }
  std::vector<std::uint32_t> order(end);
  // Texts t0 A, t1 B, t2 A go to slots 0, 2 and 1, giving order [t0,t2,t1].
  for (std::size_t text = 0; text < text_entries_.size(); ++text) {
    if (kept(text)) order[next[text_entries_[text]]++] = static_cast<std::uint32_t>(text);
  }
  TextArena texts;
  std::size_t bytes = 0;
  for (const std::uint32_t text : order) bytes += map_.text(text).size();
  texts.reserve(order.size(), bytes);
  for (const std::uint32_t text : order) texts.add(map_.text(text));
  map_.texts_ = std::move(texts);
  text_entries_ = MappedVector<std::uint32_t>();
  list_starts_ = MappedVector<std::uint32_t>();
  by_entry_ = true;
}

ValuesMap ValuesMapBuilder::pack() && {
  if (!by_entry_) lay_out_by_entry();
  map_.table_.shrink_to_fit();
  map_.keys_.shrink_to_fit();
  map_.own_keys_.shrink_to_fit();
  map_.texts_.shrink_to_fit();
  map_.list_ends_.shrink_to_fit();
  return std::move(map_);
}

}  // namespace korrimel::core
