/*
 * FieldSetTable is built from two open-addressed tables: slots_ maps each key to a set number, and
 * numbers_ finds a set by set_hash so that equal sets are stored once in sets_. Every filing goes
 * through slot_filed, which inserts a new key with no set and doubles the table past half full.
 * file grows a key's set one field at a time, remembering the grown set per source set in
 * with_field_, while file_set unions whole sets, remembering each pair in unions_. finish
 * renumbers only the sets that keys still use and drops the filing state, after which slot_of, add
 * and fields_at only read.
 */
#include "resolve/field_set_table.h"

#include <algorithm>
#include <utility>

namespace korrimel::catalog {
namespace {

// Zero marks an empty slot, so key 0 is stored as 1; slot_of applies the same mapping, so keys 0
// and 1 share one slot and one set.
std::uint64_t slot_key(std::uint64_t key) { return key == 0 ? 1 : key; }

// Mixes each word in by xor, multiply and a right-shift fold, then folds the high half into the
// low half so the low bits used for a slot depend on the whole set.
std::uint64_t set_hash(const FieldSetTable::Fields& set) {
  std::uint64_t hash = 0;
  for (const std::uint64_t word : set) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 29;
  }
  return hash ^ (hash >> 32);
}

}  // namespace

// One bit per field, rounded up to whole words: 65 fields need (65 + 63) / 64 = 2 words. Both
// tables start at 16 slots, a power of two, which the masks in place and slot_of need; numbers_
// starts empty and is sized by the first number_of.
FieldSetTable::FieldSetTable(std::size_t field_count)
    : words_((field_count + 63) / 64), slots_(16, 0), set_of_slot_(16, 0) {}

// Linear probing from the key's low bits returns either the key's slot or the first empty slot
// where it would go. This needs an empty slot somewhere, which the half-full limit in slot_filed
// keeps.
std::size_t FieldSetTable::place(std::uint64_t key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = key & mask;
  while (slots_[slot] != 0 && slots_[slot] != key) slot = (slot + 1) & mask;
  return slot;
}

// The swaps come first because place probes the new, empty slots_. filings_ stays empty until
// file_set starts it, and from then on it keeps each key's count through growth.
void FieldSetTable::grow() {
  std::vector<std::uint64_t> keys(slots_.size() * 2, 0);
  std::vector<std::uint32_t> sets(keys.size(), 0);
  std::vector<std::uint8_t> filings(filings_.empty() ? 0 : keys.size(), 0);
  std::swap(keys, slots_);
  std::swap(sets, set_of_slot_);
  std::swap(filings, filings_);
  for (std::size_t old = 0; old < keys.size(); ++old) {
    if (keys[old] == 0) continue;
    const std::size_t slot = place(keys[old]);
    slots_[slot] = keys[old];
    set_of_slot_[slot] = sets[old];
    if (!filings_.empty()) filings_[slot] = filings[old];
  }
}

// Growing before probing keeps numbers_ at most half full, so the probe always reaches an empty
// slot. It returns the number of an equal set already held, or appends the set under the next
// number.
std::uint32_t FieldSetTable::number_of(Fields set) {
  if (2 * (sets_.size() + 1) > numbers_.size()) grow_numbers();
  const std::size_t mask = numbers_.size() - 1;
  std::size_t slot = set_hash(set) & mask;
  for (; numbers_[slot] != NONE; slot = (slot + 1) & mask)
    if (sets_[numbers_[slot]] == set) return numbers_[slot];
  numbers_[slot] = static_cast<std::uint32_t>(sets_.size());
  sets_.push_back(std::move(set));
  return numbers_[slot];
}

// Rebuilds the index at double size, with at least 16 slots. The held sets are all distinct, so
// each is placed at the first empty slot with no equality test.
void FieldSetTable::grow_numbers() {
  numbers_.assign(std::max<std::size_t>(16, numbers_.size() * 2), NONE);
  const std::size_t mask = numbers_.size() - 1;
  for (std::uint32_t number = 0; number < sets_.size(); ++number) {
    std::size_t slot = set_hash(sets_[number]) & mask;
    while (numbers_[slot] != NONE) slot = (slot + 1) & mask;
    numbers_[slot] = number;
  }
}

// The memo of "this set plus the current field" holds for one field only, so every entry is reset
// to NONE.
void FieldSetTable::begin_field() { with_field_.assign(sets_.size(), NONE); }

std::size_t FieldSetTable::slot_filed(std::uint64_t key) {
  // Keys are filed one at a time into the table, which doubles as it fills past half, so the
  // filing holds no list of every (key, field) pair.
  std::size_t slot = place(key);
  // A key already present keeps its slot and set.
  if (slots_[slot] != 0) return slot;
  // The growth check runs only for a new key, and the key is placed again because the slot found
  // before growing no longer applies.
  if (2 * (key_count_ + 1) > slots_.size()) {
    grow();
    slot = place(key);
  }
  ++key_count_;
  slots_[slot] = key;
  set_of_slot_[slot] = NONE;
  return slot;
}

void FieldSetTable::file(std::uint64_t key, std::size_t field) {
  const std::size_t slot = slot_filed(slot_key(key));
  // A new key gets the one-field set, which is shared with any key that already has it through
  // number_of.
  if (set_of_slot_[slot] == NONE) {
    Fields set = no_fields();
    FieldSetTable::set(set, field);
    set_of_slot_[slot] = number_of(std::move(set));
    return;
  }
  const std::uint32_t from = set_of_slot_[slot];
  // The field is already in the key's set, as when one field files the same key twice.
  if (holds(sets_[from], field)) return;
  // number_of may have appended sets after begin_field sized with_field_, so a newer source set
  // can lie past its end.
  if (with_field_.size() <= from) with_field_.resize(sets_.size(), NONE);
  // Every key with set `from` moves to the same larger set, which is built only once per source
  // set per field.
  if (with_field_[from] == NONE) {
    Fields set = sets_[from];
    FieldSetTable::set(set, field);
    with_field_[from] = number_of(std::move(set));
  }
  set_of_slot_[slot] = with_field_[from];
}

void FieldSetTable::file_set(std::uint64_t key, const Fields& fields) {
  // The sets filed come in runs of one set (all the keys of one word): its number is kept.
  if (last_filed_ == NONE || sets_[last_filed_] != fields) last_filed_ = number_of(fields);
  // filings_ is made at the first file_set with the current slot count; grow keeps it aligned from
  // then on.
  if (filings_.empty()) filings_.assign(slots_.size(), 0);
  const std::size_t slot = slot_filed(slot_key(key));
  // The count stops at 255 instead of wrapping.
  if (filings_[slot] < UINT8_MAX) ++filings_[slot];
  const std::uint32_t from = set_of_slot_[slot];
  if (from == NONE) {
    set_of_slot_[slot] = last_filed_;
    return;
  }
  if (from == last_filed_) return;
  // The old set's number fills the high 32 bits and the filed set's number the low 32, so each
  // ordered pair is unioned once and then reused.
  const auto [at, fresh] = unions_.try_emplace(std::uint64_t(from) << 32 | last_filed_, NONE);
  if (fresh) {
    Fields both = sets_[from];
    for (std::size_t w = 0; w < both.size(); ++w) both[w] |= fields[w];
    at->second = number_of(std::move(both));
  }
  set_of_slot_[slot] = at->second;
}

void FieldSetTable::finish() {
  // Only the sets some key ends in are kept.
  std::vector<std::uint32_t> kept(sets_.size(), NONE);
  std::vector<Fields> sets;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot] == 0) continue;
    // kept maps each old set number to its new one, numbered in the order slots first use them.
    std::uint32_t& number = kept[set_of_slot_[slot]];
    if (number == NONE) {
      number = static_cast<std::uint32_t>(sets.size());
      // Each old set is moved out only once, the first time kept records its number, so no
      // moved-from set is read again.
      sets.push_back(std::move(sets_[set_of_slot_[slot]]));
    }
    set_of_slot_[slot] = number;
  }
  sets_ = std::move(sets);
  // The index, the memo and the union cache all refer to old set numbers, so they are dropped.
  numbers_ = {};
  with_field_ = {};
  unions_ = {};
  last_filed_ = NONE;
}

std::size_t FieldSetTable::slot_of(std::uint64_t key) const {
  key = slot_key(key);
  const std::size_t mask = slots_.size() - 1;
  // The probe stops at an empty slot, so a key never filed gives SIZE_MAX.
  for (std::size_t slot = key & mask; slots_[slot] != 0; slot = (slot + 1) & mask)
    if (slots_[slot] == key) return slot;
  return SIZE_MAX;
}

void FieldSetTable::add(std::uint64_t key, Fields& fields) const {
  const std::size_t slot = slot_of(key);
  // A missing key adds nothing. Otherwise the key's set is ORed in word by word, so `fields` must
  // have as many words as no_fields().
  if (slot == SIZE_MAX) return;
  const Fields& set = fields_at(slot);
  for (std::size_t w = 0; w < fields.size(); ++w) fields[w] |= set[w];
}

// Counts the capacity of the slot table, the set numbers and every held set; the filing-time
// structures are not counted.
std::uint64_t FieldSetTable::heap_bytes() const {
  std::uint64_t bytes = slots_.capacity() * sizeof(std::uint64_t) +
                        set_of_slot_.capacity() * sizeof(std::uint32_t) +
                        sets_.capacity() * sizeof(Fields);
  for (const Fields& set : sets_) bytes += set.capacity() * sizeof(std::uint64_t);
  return bytes;
}

}  // namespace korrimel::catalog
