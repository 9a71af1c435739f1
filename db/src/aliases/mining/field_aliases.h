// The persisted alias lists of a catalog field (FieldProfile::value_aliases) and the three ways
// aliases enter them.
//
// An entry's value is always the text of the first sampled value with the fold of the value the
// caller named; entries stand in the order their values first received an alias. Within one
// entry no two aliases share the folded alias, source field and years: a repeat adds its count
// (saturating) to the first record, which keeps its spelling. An alias is stored trimmed and only
// when its fold is at least two characters long and differs from its value's; anything else, and
// any alias of a value that was not sampled, is dropped without a word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "aliases/mining/alias_evidence.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

// Adds `alias` (already trimmed) to the entry, merging it into the first record with the same
// folded alias, source field and years.
void merge_field_alias(FieldValueAliases& entry, std::string_view alias,
                       std::string_view source_field, std::uint64_t count,
                       std::optional<std::int32_t> valid_from_year,
                       std::optional<std::int32_t> valid_to_year);

// Adds an alias of the sampled value whose fold equals `value`'s, with validity years. This
// serves values whose fold is empty too: they match the first sampled value whose fold is empty.
// One call looks through the whole field; a loop over many aliases uses FieldAliasWriter.
void add_field_alias(FieldProfile& field, std::string_view value, std::string_view alias,
                     std::string_view source_field, std::uint64_t count,
                     std::optional<std::int32_t> valid_from_year,
                     std::optional<std::int32_t> valid_to_year);

// Adds an alias of kind `kind` (its source field) without years through the two indexes of the
// field: `sampled_values` over its value_counts and `value_aliases` over its value_aliases. A new
// entry's position joins `value_aliases`, so later aliases of that value find it.
void record_catalog_alias(FieldProfile& field, const SampledValueIndex& sampled_values,
                          ValueAliasIndex& value_aliases, std::string_view value,
                          std::string_view alias, std::string_view kind, std::uint64_t count);

// Adds many aliases to one field, each with a map lookup instead of a scan of the field: the
// lookups are built once from the field's value_counts and value_aliases, and a value's alias list
// that grows long gets a lookup of its own, so adding many aliases to one value stays linear.
// Borrows the field, which must outlive the writer and must gain entries and aliases only through
// it while it is in use.
class FieldAliasWriter {
 public:
  explicit FieldAliasWriter(FieldProfile& field);
  FieldAliasWriter(const FieldAliasWriter&) = delete;
  FieldAliasWriter& operator=(const FieldAliasWriter&) = delete;

  // What add_field_alias does.
  void add(std::string_view value, std::string_view alias, std::string_view source_field,
           std::uint64_t count, std::optional<std::int32_t> valid_from_year,
           std::optional<std::int32_t> valid_to_year);

  // What record_catalog_alias does.
  void record(std::string_view value, std::string_view alias, std::string_view kind,
              std::uint64_t count);

 private:
  // Merges into entry `position`, or appends to it, as merge_field_alias does.
  void merge(std::size_t position, const UsableAlias& alias, std::string_view source_field,
             std::uint64_t count, std::optional<std::int32_t> valid_from_year,
             std::optional<std::int32_t> valid_to_year);
  void append_entry(const std::string& value, std::string_view folded_value,
                    const UsableAlias& alias, std::string_view source_field, std::uint64_t count,
                    std::optional<std::int32_t> valid_from_year,
                    std::optional<std::int32_t> valid_to_year);

  FieldProfile& field_;
  SampledValueIndex sampled_values_;
  std::optional<std::string> first_blank_value_;  // the first sampled value whose fold is empty
  ValueAliasIndex entry_by_fold_;
  core::HashMap<std::string, std::size_t> entry_by_value_;  // the first entry per text
  // For each entry whose alias list grew long, by position: the first record per merge key.
  core::HashMap<std::size_t, core::HashMap<std::string, std::size_t>> long_alias_lists_;
};

}  // namespace korrimel::catalog
