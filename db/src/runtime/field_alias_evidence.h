// FieldAliasEvidence: the aliases a resolver-backed field knows for its values, keyed by
// (folded value, folded alias), each key holding its entries sorted by count descending, then
// source_field and alias ascending (bytewise), ties in input order.
//
// It is compact because a loaded catalog holds one per field for its whole life: the folded keys
// share one text buffer, and the entries view the texts of the records they were made from (the
// stored resolver record's evidence or the field profile's value aliases), which must outlive it
// and never move. Built once, then only read; any number of threads may read it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrimel/catalog/models/records.h"
#include "korrimel/core/snapshot/pipeline_snapshot.h"

namespace korrimel::catalog {

// One alias of one value, shaped like a FieldAlias; the two texts are the source record's own.
class AliasEvidenceEntry {
 public:
  using Year = std::optional<std::int32_t>;

  AliasEvidenceEntry(const std::string& alias, const std::string& source_field, std::uint64_t count,
                     Year valid_from_year, Year valid_to_year)
      : alias_(&alias),
        source_field_(&source_field),
        count_(count),
        valid_from_year_(valid_from_year),
        valid_to_year_(valid_to_year) {}
  // The entry borrows both texts, so a temporary text would leave it dangling.
  AliasEvidenceEntry(std::string&&, const std::string&, std::uint64_t, Year, Year) = delete;
  AliasEvidenceEntry(const std::string&, std::string&&, std::uint64_t, Year, Year) = delete;

  std::string_view alias() const { return *alias_; }  // unfolded, as stored
  std::string_view source_field() const { return *source_field_; }
  std::uint64_t count() const { return count_; }
  std::optional<std::int32_t> valid_from_year() const { return valid_from_year_; }
  std::optional<std::int32_t> valid_to_year() const { return valid_to_year_; }

  // Equal texts and figures, wherever the texts live.
  friend bool operator==(const AliasEvidenceEntry& a, const AliasEvidenceEntry& b) {
    return a.alias() == b.alias() && a.source_field() == b.source_field() && a.count_ == b.count_ &&
           a.valid_from_year_ == b.valid_from_year_ && a.valid_to_year_ == b.valid_to_year_;
  }

 private:
  // Pointers rather than views: a loaded catalog holds one entry per stored alias.
  const std::string* alias_;
  const std::string* source_field_;
  std::uint64_t count_;
  std::optional<std::int32_t> valid_from_year_;
  std::optional<std::int32_t> valid_to_year_;
};

class FieldAliasEvidence {
 public:
  FieldAliasEvidence() = default;

  // From a resolver record's evidence; items whose value or alias folds to nothing are left out.
  static FieldAliasEvidence from_evidence(std::span<const core::AliasEvidence> evidence);
  // From a field profile's value aliases, with the same rule.
  static FieldAliasEvidence from_value_aliases(std::span<const FieldValueAliases> groups);

  // The entries under the key, in their order; empty when the key is absent.
  std::span<const AliasEvidenceEntry> find(std::string_view folded_value,
                                           std::string_view folded_alias) const;

  std::size_t key_count() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }

  // Folded aliases keyed with two or more folded values: how many, their values summed, the
  // largest number of values of one alias.
  struct Collisions {
    std::uint64_t count = 0;
    std::uint64_t value_count = 0;
    std::uint64_t max_size = 0;
  };
  Collisions alias_collisions() const;

 private:
  // 32-bit offsets keep a key at 24 bytes; a field whose folded texts pass 4 GiB is refused with
  // std::length_error.
  struct TextRef {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  struct Key {
    TextRef value;
    TextRef alias;
    std::uint32_t first = 0;  // into entries_
    std::uint32_t count = 0;
  };
  struct Row;  // one entry with its key while building

  static FieldAliasEvidence from_rows(std::string folded, std::vector<Row> rows);
  std::string_view text(TextRef ref) const {
    return std::string_view(folded_).substr(ref.offset, ref.length);
  }

  std::string folded_;     // every folded value and alias, back to back
  std::vector<Key> keys_;  // sorted by (value, alias)
  std::vector<AliasEvidenceEntry> entries_;
};

}  // namespace korrimel::catalog
