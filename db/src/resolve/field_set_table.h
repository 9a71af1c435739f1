// FieldSetTable: 64-bit keys, each naming the set of resolver fields filed under it, for the
// tables that tell which fields a span can get anything from (fuzzy_field_reach.h,
// lookup_field_reach.h). Most keys share a few sets, so each set is held once and a key holds its
// number. Two texts whose keys collide share one set: a span then reaches more fields than it
// needs, never fewer.
//
// Filled by one thread, field after field or set by set, then finished; immutable afterwards, so
// any number of threads may read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "korrimel/core/hash.h"

namespace korrimel::catalog {

class FieldSetTable {
 public:
  // A set of resolver fields, bit i for the field at position i.
  using Fields = std::vector<std::uint64_t>;

  explicit FieldSetTable(std::size_t field_count);

  // Files under `key` the field at position `field`. Each field's keys are filed together, the
  // fields in ascending order; begin_field() comes before a field's first key.
  void begin_field();
  void file(std::uint64_t key, std::size_t field);
  // Files under `key` every field of `fields` at once: a table filled set by set, in any order,
  // never calls begin_field() or file().
  void file_set(std::uint64_t key, const Fields& fields);
  // Once finished, per slot, how many times file_set filed its key, up to 255 (more stay 255);
  // handed over once, so that a table laid out by slot can be sized without filing again.
  std::vector<std::uint8_t> take_filings() { return std::move(filings_); }
  // Drops what only the filing needed.
  void finish();

  // Adds to `fields` the fields filed under `key`.
  void add(std::uint64_t key, Fields& fields) const;

  // Once finished, each key stays in its slot: the slot of a key, or none (SIZE_MAX), and the
  // fields of a slot, let other tables be laid out by slot.
  std::size_t slot_count() const { return slots_.size(); }
  std::size_t slot_of(std::uint64_t key) const;
  const Fields& fields_at(std::size_t slot) const { return sets_[set_of_slot_[slot]]; }

  // A set of no field, sized for the table's fields.
  Fields no_fields() const { return Fields(words_, 0); }
  std::uint64_t key_count() const { return key_count_; }
  std::uint64_t heap_bytes() const;

  static bool holds(const Fields& fields, std::size_t field) {
    return (fields[field / 64] >> (field % 64) & 1) != 0;
  }
  static void set(Fields& fields, std::size_t field) {
    fields[field / 64] |= std::uint64_t(1) << (field % 64);
  }

 private:
  static constexpr std::uint32_t NONE = UINT32_MAX;

  std::size_t place(std::uint64_t key) const;
  // The slot of `key` (already a slot key), taken with no set yet (NONE) where the key is new.
  std::size_t slot_filed(std::uint64_t key);
  void grow();
  std::uint32_t number_of(Fields set);
  void grow_numbers();

  std::size_t words_;  // of a set
  // An open-addressed table of keys (0 stands for an empty slot; a key 0 is filed as 1) and,
  // slot by slot, the number of its field set in sets_.
  std::vector<std::uint64_t> slots_;
  std::vector<std::uint32_t> set_of_slot_;
  std::vector<Fields> sets_;
  std::uint64_t key_count_ = 0;
  // While filing: the number of each set, in an open-addressed table placed by a hash of the set
  // (NONE stands for an empty slot), so that each set is held once, in sets_; and per set number
  // that set with the field being filed, so the set with one field more is found from the set it
  // grows from.
  std::vector<std::uint32_t> numbers_;
  std::vector<std::uint32_t> with_field_;
  // While filing sets: the number of the set last filed, and per pair of set numbers that of their
  // union.
  std::uint32_t last_filed_ = NONE;
  core::HashMap<std::uint64_t, std::uint32_t> unions_;
  std::vector<std::uint8_t> filings_;  // per slot, while filing sets and until taken
};

}  // namespace korrimel::catalog
