/*
 * Merges aliases into a field's value_aliases, where each entry holds one sampled value and its
 * alias records. Records agreeing in folded alias, source and both validity years merge by summing
 * their counts. FieldAliasWriter keeps indexes over one field so repeated adds avoid rescanning:
 * sampled values by fold, entries by fold and by exact text, and a merge-key map per long alias
 * list. Those indexes hold positions into value_aliases, so the list must not be reordered or
 * edited elsewhere while a writer lives. record_catalog_alias does the same steps with indexes the
 * caller owns.
 */
#include "aliases/mining/field_aliases.h"

#include <utility>

#include "korrimel/core/normalize/fold.h"

namespace korrimel::catalog {
namespace {

// The first record that matches on source, both years and folded alias gets the count added.
// Otherwise a record with the raw alias text is appended, so the first spelling seen is the one
// kept.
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
    // Folds each stored alias on every visit, so the cost grows with the list.
    // FieldAliasWriter::merge switches to a key map for long lists.
    if (core::fold(record.alias) != folded_alias) continue;
    record.count = saturating_count_add(record.count, count);
    return;
  }
  entry.aliases.push_back(FieldAlias{std::string(alias), std::string(source_field), count,
                                     valid_from_year, valid_to_year});
}

// Below this many records a list is scanned; from it on, it gets a lookup by merge key.
constexpr std::size_t LONG_ALIAS_LIST = 16;

// The merge key of an alias record as one string: the folded alias, the source and the years,
// each part length-prefixed or fixed-width so that no two keys run together.
std::string alias_merge_key(std::string_view folded_alias, std::string_view source_field,
                            std::optional<std::int32_t> valid_from_year,
                            std::optional<std::int32_t> valid_to_year) {
  std::string key;
  // Extra room for the size prefixes and years beyond the two texts; a longer key simply
  // reallocates.
  key.reserve(folded_alias.size() + source_field.size() + 28);
  const auto put_size = [&](std::size_t n) { key.append(std::to_string(n)).push_back(':'); };
  const auto put_year = [&](std::optional<std::int32_t> year) {
    key.push_back(year ? '+' : '-');
    if (year) key.append(std::to_string(*year)).push_back(';');
  };
  // For example, folded "nyc", source "embedded" and no years give "3:nyc8:embedded--". Years 1990
  // to 2000 would end it with "+1990;+2000;" instead.
  put_size(folded_alias.size());
  key.append(folded_alias);
  put_size(source_field.size());
  key.append(source_field);
  put_year(valid_from_year);
  put_year(valid_to_year);
  return key;
}

FieldValueAliases new_entry(std::string_view value, std::string_view alias,
                            std::string_view source_field, std::uint64_t count,
                            std::optional<std::int32_t> valid_from_year,
                            std::optional<std::int32_t> valid_to_year) {
  FieldValueAliases entry{std::string(value), {}};
  entry.aliases.push_back(FieldAlias{std::string(alias), std::string(source_field), count,
                                     valid_from_year, valid_to_year});
  return entry;
}

// The steps of record_catalog_alias: finds the sampled text of the value and the entry of its
// fold, then hands the usable alias to `merge(position, alias)` or to
// `append(sampled text, folded value, alias)`; drops it silently otherwise.
template <typename Merge, typename Append>
void record_by_fold(const SampledValueIndex& sampled_values, const ValueAliasIndex& entries,
                    std::string_view value, std::string_view alias, Merge&& merge,
                    Append&& append) {
  const std::string folded_value = core::fold(value);
  const auto sampled = sampled_values.find(folded_value);
  if (sampled == sampled_values.end()) return;
  auto usable = usable_alias(alias, folded_value);
  if (!usable) return;
  // An existing entry for the fold is merged into. A new entry takes the sampled text, not the
  // caller's spelling of the value.
  if (const auto entry = entries.find(folded_value); entry != entries.end()) {
    merge(entry->second, *usable);
  } else {
    append(sampled->second, folded_value, *usable);
  }
}

}  // namespace

// Folds the alias once, then merges by a linear scan of this one entry.
void merge_field_alias(FieldValueAliases& entry, std::string_view alias,
                       std::string_view source_field, std::uint64_t count,
                       std::optional<std::int32_t> valid_from_year,
                       std::optional<std::int32_t> valid_to_year) {
  merge_folded_alias(entry, alias, core::fold(alias), source_field, count, valid_from_year,
                     valid_to_year);
}

// Builds a full writer, indexing all of the field's values and entries, for a single add.
// FieldAliasWriter keeps those indexes across many adds.
void add_field_alias(FieldProfile& field, std::string_view value, std::string_view alias,
                     std::string_view source_field, std::uint64_t count,
                     std::optional<std::int32_t> valid_from_year,
                     std::optional<std::int32_t> valid_to_year) {
  FieldAliasWriter(field).add(value, alias, source_field, count, valid_from_year, valid_to_year);
}

// Aliases recorded here carry the kind as their source and no validity years.
void record_catalog_alias(FieldProfile& field, const SampledValueIndex& sampled_values,
                          ValueAliasIndex& value_aliases, std::string_view value,
                          std::string_view alias, std::string_view kind, std::uint64_t count) {
  record_by_fold(
      sampled_values, value_aliases, value, alias,
      [&](std::size_t position, const UsableAlias& usable) {
        merge_folded_alias(field.value_aliases[position], usable.text, usable.folded, kind, count,
                           std::nullopt, std::nullopt);
      },
      [&](const std::string& text, const std::string& folded_value, const UsableAlias& usable) {
        field.value_aliases.push_back(
            new_entry(text, usable.text, kind, count, std::nullopt, std::nullopt));
        // Registers the new entry's position under its fold, so the next alias for the same value
        // merges into it instead of opening a second entry.
        value_aliases.emplace(folded_value, field.value_aliases.size() - 1);
      });
}

FieldAliasWriter::FieldAliasWriter(FieldProfile& field)
    : field_(field),
      sampled_values_(index_sampled_values(field.value_counts)),
      entry_by_fold_(index_value_aliases(field.value_aliases)) {
  // The first sampled value whose fold is blank. add sends blank-folded values here; record never
  // does.
  for (const ValueCount& entry : field.value_counts) {
    if (core::fold(entry.value).empty()) {
      first_blank_value_ = entry.value;
      break;
    }
  }
  for (std::size_t position = 0; position < field.value_aliases.size(); ++position) {
    // When two entries share one text, try_emplace keeps the first position.
    entry_by_value_.try_emplace(field.value_aliases[position].value, position);
  }
}

void FieldAliasWriter::add(std::string_view value, std::string_view alias,
                           std::string_view source_field, std::uint64_t count,
                           std::optional<std::int32_t> valid_from_year,
                           std::optional<std::int32_t> valid_to_year) {
  const std::string folded_value = core::fold(value);
  const std::string* sampled_text = nullptr;
  // A value that folds blank can only land on the first blank sample. Other values must have been
  // sampled under their fold, or they are dropped.
  if (folded_value.empty()) {
    if (first_blank_value_) sampled_text = &*first_blank_value_;
  } else if (const auto found = sampled_values_.find(folded_value);
             found != sampled_values_.end()) {
    sampled_text = &found->second;
  }
  if (sampled_text == nullptr) return;
  auto usable = usable_alias(alias, folded_value);
  if (!usable) return;

  // add finds entries by exact sampled text, while record finds them by fold. append_entry fills
  // both indexes, so either path sees entries the other made.
  const auto entry = entry_by_value_.find(*sampled_text);
  if (entry != entry_by_value_.end()) {
    merge(entry->second, *usable, source_field, count, valid_from_year, valid_to_year);
    return;
  }
  append_entry(*sampled_text, folded_value, *usable, source_field, count, valid_from_year,
               valid_to_year);
}

void FieldAliasWriter::record(std::string_view value, std::string_view alias, std::string_view kind,
                              std::uint64_t count) {
  record_by_fold(
      sampled_values_, entry_by_fold_, value, alias,
      [&](std::size_t position, const UsableAlias& usable) {
        merge(position, usable, kind, count, std::nullopt, std::nullopt);
      },
      [&](const std::string& text, const std::string& folded_value, const UsableAlias& usable) {
        append_entry(text, folded_value, usable, kind, count, std::nullopt, std::nullopt);
      });
}

void FieldAliasWriter::merge(std::size_t position, const UsableAlias& alias,
                             std::string_view source_field, std::uint64_t count,
                             std::optional<std::int32_t> valid_from_year,
                             std::optional<std::int32_t> valid_to_year) {
  FieldValueAliases& entry = field_.value_aliases[position];
  // Lists below LONG_ALIAS_LIST are scanned. The first merge into a list that has reached it
  // builds a key map from the existing records. That map is kept and updated from then on.
  auto long_list = long_alias_lists_.find(position);
  if (long_list == long_alias_lists_.end()) {
    if (entry.aliases.size() < LONG_ALIAS_LIST) {
      merge_folded_alias(entry, alias.text, alias.folded, source_field, count, valid_from_year,
                         valid_to_year);
      return;
    }
    core::HashMap<std::string, std::size_t> records;
    for (std::size_t i = 0; i < entry.aliases.size(); ++i) {
      const FieldAlias& record = entry.aliases[i];
      // try_emplace keeps the first record for each key, matching the linear scan, which merges
      // into the first match.
      records.try_emplace(alias_merge_key(core::fold(record.alias), record.source_field,
                                          record.valid_from_year, record.valid_to_year),
                          i);
    }
    long_list = long_alias_lists_.emplace(position, std::move(records)).first;
  }
  // The new record's index is aliases.size(), the slot push_back below fills, so the map stays
  // aligned with the list.
  const auto [record, added] = long_list->second.try_emplace(
      alias_merge_key(alias.folded, source_field, valid_from_year, valid_to_year),
      entry.aliases.size());
  if (!added) {
    FieldAlias& merged = entry.aliases[record->second];
    merged.count = saturating_count_add(merged.count, count);
    return;
  }
  entry.aliases.push_back(FieldAlias{std::string(alias.text), std::string(source_field), count,
                                     valid_from_year, valid_to_year});
}

void FieldAliasWriter::append_entry(const std::string& value, std::string_view folded_value,
                                    const UsableAlias& alias, std::string_view source_field,
                                    std::uint64_t count,
                                    std::optional<std::int32_t> valid_from_year,
                                    std::optional<std::int32_t> valid_to_year) {
  // The size before push_back is the index the new entry will hold.
  const std::size_t position = field_.value_aliases.size();
  field_.value_aliases.push_back(
      new_entry(value, alias.text, source_field, count, valid_from_year, valid_to_year));
  entry_by_value_.try_emplace(value, position);
  // Blank folds stay out of entry_by_fold_; such entries are reachable through their text only.
  if (!folded_value.empty()) entry_by_fold_.try_emplace(std::string(folded_value), position);
}

}  // namespace korrimel::catalog
