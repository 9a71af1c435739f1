/*
 * Attaches aliases to the sampled values of a field profile, with one FieldValueAliases entry per
 * value. Each entry holds alias records keyed by source field, validity years and folded alias
 * text. A value gets aliases only when its folded text matches a sampled value and usable_alias
 * accepts the alias, and a repeat of an existing record adds to its count instead of appending.
 * FieldAliasWriter builds its lookup maps once from the field and updates them as it appends
 * entries, so repeated add or record calls do not rescan. add_field_alias builds a fresh writer
 * for each single call.
 */
#include "korrimel/catalog/build/field_aliases.h"

#include <utility>

#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {
namespace {

// Records are equal when source field, both years and folded alias text all match; the stored
// record keeps the first spelling it saw. For example, adding "ACME" after "Acme" with the same
// source and years, when both fold alike, raises the Acme record's count by the new count.
void merge_folded_alias(FieldValueAliases& entry, std::string_view alias,
                        std::string_view folded_alias, std::string_view source_field,
                        std::uint64_t count, std::optional<std::int32_t> valid_from_year,
                        std::optional<std::int32_t> valid_to_year) {
  for (FieldAlias& record : entry.aliases) {
    // The cheap parts of the key first: most records differ in source or years.
    if (record.source_field != source_field || record.valid_from_year != valid_from_year ||
        record.valid_to_year != valid_to_year) {
      continue;
    }
    // The stored alias is folded again on each comparison, since records keep only the raw text.
    if (core::fold(record.alias) != folded_alias) continue;
    record.count = saturating_count_add(record.count, count);
    return;
  }
  // With no match, a new record goes after the existing ones, so records keep first-seen order.
  entry.aliases.push_back(FieldAlias{std::string(alias), std::string(source_field), count,
                                     valid_from_year, valid_to_year});
}

// Starts an entry for a value not yet aliased, holding its single first record.
FieldValueAliases new_entry(std::string_view value, std::string_view alias,
                            std::string_view source_field, std::uint64_t count,
                            std::optional<std::int32_t> valid_from_year,
                            std::optional<std::int32_t> valid_to_year) {
  FieldValueAliases entry{std::string(value), {}};
  entry.aliases.push_back(FieldAlias{std::string(alias), std::string(source_field), count,
                                     valid_from_year, valid_to_year});
  return entry;
}

}  // namespace

void merge_field_alias(FieldValueAliases& entry, std::string_view alias,
                       std::string_view source_field, std::uint64_t count,
                       std::optional<std::int32_t> valid_from_year,
                       std::optional<std::int32_t> valid_to_year) {
  // Folds the alias here so merge_folded_alias gets the folded key that the writer paths hand over
  // precomputed.
  merge_folded_alias(entry, alias, core::fold(alias), source_field, count, valid_from_year,
                     valid_to_year);
}

void add_field_alias(FieldProfile& field, std::string_view value, std::string_view alias,
                     std::string_view source_field, std::uint64_t count,
                     std::optional<std::int32_t> valid_from_year,
                     std::optional<std::int32_t> valid_to_year) {
  // A fresh writer rebuilds all its indexes from the field on every call; one writer reused over
  // many aliases of a field avoids that.
  FieldAliasWriter(field).add(value, alias, source_field, count, valid_from_year, valid_to_year);
}

void record_catalog_alias(FieldProfile& field, const SampledValueIndex& sampled_values,
                          ValueAliasIndex& value_aliases, std::string_view value,
                          std::string_view alias, std::string_view kind, std::uint64_t count) {
  const std::string folded_value = core::fold(value);
  const auto sampled = sampled_values.find(folded_value);
  // Only values found among the sampled values take aliases, and a new entry is keyed by the
  // sampled text rather than the caller's spelling, so spellings that fold alike share one entry.
  if (sampled == sampled_values.end()) return;
  // usable_alias also yields the alias's folded form, which is reused below so the merge need not
  // fold it again.
  auto usable = usable_alias(alias, folded_value);
  if (!usable) return;
  // value_aliases maps a folded value to its entry's position in field.value_aliases; a new
  // entry's position is registered after the push_back, so later calls merge into it.
  const auto entry = value_aliases.find(folded_value);
  if (entry != value_aliases.end()) {
    merge_folded_alias(field.value_aliases[entry->second], usable->text, usable->folded, kind,
                       count, std::nullopt, std::nullopt);
    return;
  }
  field.value_aliases.push_back(
      new_entry(sampled->second, usable->text, kind, count, std::nullopt, std::nullopt));
  value_aliases.emplace(folded_value, field.value_aliases.size() - 1);
}

// The writer holds a reference to the field, which must outlive it; changing the field's alias
// entries other than through this writer leaves its position maps stale.
FieldAliasWriter::FieldAliasWriter(FieldProfile& field)
    : field_(field),
      sampled_values_(index_sampled_values(field.value_counts)),
      entry_by_fold_(index_value_aliases(field.value_aliases)) {
  // A value that folds to empty cannot be found by fold, so the first such sampled value stands in
  // for every blank value passed to add.
  for (const ValueCount& entry : field.value_counts) {
    if (core::fold(entry.value).empty()) {
      first_blank_value_ = entry.value;
      break;
    }
  }
  // try_emplace keeps the first position when two entries share the same value text.
  for (std::size_t position = 0; position < field.value_aliases.size(); ++position) {
    entry_by_value_.try_emplace(field.value_aliases[position].value, position);
  }
}

void FieldAliasWriter::add(std::string_view value, std::string_view alias,
                           std::string_view source_field, std::uint64_t count,
                           std::optional<std::int32_t> valid_from_year,
                           std::optional<std::int32_t> valid_to_year) {
  const std::string folded_value = core::fold(value);
  const std::string* sampled_text = nullptr;
  // Blank values map to the first blank sampled value; a field with none takes no aliases for
  // blank values.
  if (folded_value.empty()) {
    if (first_blank_value_) sampled_text = &*first_blank_value_;
  } else if (const auto found = sampled_values_.find(folded_value);
             found != sampled_values_.end()) {
    sampled_text = &found->second;
  }
  if (sampled_text == nullptr) return;
  auto usable = usable_alias(alias, folded_value);
  if (!usable) return;

  // Blank values all share the empty fold, so entries are found here by the exact sampled text
  // instead.
  const auto entry = entry_by_value_.find(*sampled_text);
  if (entry != entry_by_value_.end()) {
    merge_folded_alias(field_.value_aliases[entry->second], usable->text, usable->folded,
                       source_field, count, valid_from_year, valid_to_year);
    return;
  }
  field_.value_aliases.push_back(
      new_entry(*sampled_text, usable->text, source_field, count, valid_from_year, valid_to_year));
  const std::size_t position = field_.value_aliases.size() - 1;
  entry_by_value_.try_emplace(*sampled_text, position);
  // Only a non-empty fold is registered in entry_by_fold_, the map that record looks entries up
  // in.
  if (!folded_value.empty()) entry_by_fold_.try_emplace(folded_value, position);
}

// Delegates to record_catalog_alias with the writer's fold maps. When that appended an entry, it
// is also registered in entry_by_value_ so add finds it. Records from this path carry no validity
// years, and kind serves as their source field.
void FieldAliasWriter::record(std::string_view value, std::string_view alias, std::string_view kind,
                              std::uint64_t count) {
  const std::size_t entries_before = field_.value_aliases.size();
  record_catalog_alias(field_, sampled_values_, entry_by_fold_, value, alias, kind, count);
  if (field_.value_aliases.size() != entries_before) {
    entry_by_value_.try_emplace(field_.value_aliases.back().value, entries_before);
  }
}

}  // namespace korrimel::catalog
