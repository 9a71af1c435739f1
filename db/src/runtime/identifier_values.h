// IdentifierValues: the values of a catalog's identifier columns, looked up by their key. Such a
// column (ticket and order numbers, ISBNs, card numbers) gets no resolver: an id is found only
// when a text writes it whole, as it folds, never by a near spelling, so an exact table is all it
// needs. The key is the fold with a word of letters joined to the word of digits after it
// (identifier_lookup_key): 'ISO 9001', 'iso-9001' and 'ISO9001' are one id as people write it.
//
// Built at assembly from what the catalog profile already holds of each column, its sampled
// values: a column with more distinct values than its sample limit is only partly looked up. Left
// out are the columns declared as integers (row numbers and references to them, never found as
// values) and the values that fold to fewer than IDENTIFIER_LEAST_CHARACTERS characters besides
// spaces, which a text writes as quantities.
//
// Views the profile it was built from, which must neither move nor change while it lives; its own
// keys live in a heap block that stays in place when the lookup moves, so moving it keeps every
// entry valid. Not copyable: a copy's entries would point into the original. Read-only after
// construction; any thread may read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

inline constexpr std::size_t IDENTIFIER_LEAST_CHARACTERS = 5;

class IdentifierValues {
 public:
  // One value of one column, under its key.
  struct Entry {
    const char* key_text = nullptr;  // the value's own text when it is its own key
    std::uint32_t key_size = 0;
    std::uint32_t field = 0;  // into fields()
    const ValueCount* value = nullptr;

    std::string_view key() const { return {key_text, key_size}; }
  };

  IdentifierValues() = default;
  explicit IdentifierValues(const CatalogProfile& catalog);
  IdentifierValues(IdentifierValues&&) noexcept = default;
  IdentifierValues& operator=(IdentifierValues&&) noexcept = default;
  IdentifierValues(const IdentifierValues&) = delete;
  IdentifierValues& operator=(const IdentifierValues&) = delete;

  // The identifier columns that hold a value looked up, in catalog order.
  const std::vector<const FieldProfile*>& fields() const { return fields_; }
  // The values whose key is that of the folded text `folded`, by column in catalog order, then in
  // sample order.
  std::span<const Entry> find(std::string_view folded) const;
  // The most words a text writes a looked-up value in.
  std::size_t longest_key_words() const { return longest_key_words_; }
  std::size_t size() const { return entries_.size(); }
  // The bytes it holds besides itself: the keys that differ from their values, the entries and
  // the column list.
  std::uint64_t estimated_memory_bytes() const;

 private:
  std::vector<const FieldProfile*> fields_;
  // The keys that differ from their values, back to back. A block of its own rather than a
  // string: a short string would hold them inside the object, where a move leaves them behind.
  std::unique_ptr<char[]> keys_;
  std::size_t key_bytes_ = 0;
  std::vector<Entry> entries_;  // sorted by key, then field, then sample order
  std::size_t longest_key_words_ = 0;
};

// The key of a folded text: its words, each word of letters joined to a word of digits right after
// it ('iso 9001' and 'iso9001' give 'iso9001', 'b 1998 12' gives 'b1998 12'). Other pairs of words
// stay apart.
std::string identifier_lookup_key(std::string_view folded);

// Whether the column's values are looked up: an Identifier column not declared as an integer.
bool has_identifier_values(const FieldProfile& field);

}  // namespace korrimel::catalog
