/*
 * Builds the catalog-side aliases of one table's resolvable fields. It opens a FieldAliasWriter
 * per resolvable field and feeds it, in this order, embedded variants and gated generator output,
 * the caller's entries, and the location exonyms and state or province forms. The writers are
 * destroyed before schema words are dropped, since they hold positions into value_aliases. Then
 * each field, resolvable or not, has its collisions counted: a folded alias that names more than
 * one folded value. Each field that has any is flagged with a reason.
 */
#include "aliases/mining/catalog_alias_assembly.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aliases/alias_kinds.h"
#include "aliases/mining/field_aliases.h"
#include "aliases/mining/gated_alias_generators.h"
#include "aliases/schema_word_aliases.h"
#include "aliases/vocabulary/country_vocabulary.h"
#include "aliases/vocabulary/state_province_forms.h"
#include "korrimel/core/hash.h"
#include "korrimel/core/normalize/embedded_alias.h"
#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"

namespace korrimel::catalog {
namespace {

// Appended to eligibility.reasons at most once per field, even when a field is measured again.
constexpr std::string_view REASON_ALIAS_COLLISIONS = "alias_collisions";

// Raises a zero sampled count to one, so embedded and location aliases never carry a weight of
// zero.
std::uint64_t at_least_one(std::uint64_t count) { return std::max<std::uint64_t>(count, 1); }

// The writer silently drops values the field never sampled and aliases it finds unusable, so both
// loops can offer everything.
void record_kinds(FieldProfile& field, FieldAliasWriter& writer) {
  if (!field.value_counts.empty()) {
    for (const ValueCount& entry : field.value_counts) {
      for (const std::string& variant : core::embedded_alias_variants(entry.value)) {
        writer.record(entry.value, variant, alias_kind::EMBEDDED, at_least_one(entry.count));
      }
    }
  }
  // Each callback brings one kind and its batch. These keep the generators' own counts, which are
  // not raised to one.
  run_gated_alias_generators(field, field.value_counts, GeneratedKindOrder::CatalogSide,
                             [&](std::string_view kind, std::vector<GeneratedAlias> aliases) {
                               for (const GeneratedAlias& item : aliases) {
                                 writer.record(item.value, item.alias, kind, item.count);
                               }
                             });
}

// The caller's entries go to the first resolvable field whose table and name normalize like the
// entry's; the fields' normalized names are computed once, not per entry.
void add_caller_entries(std::span<FieldProfile> fields,
                        std::span<std::unique_ptr<FieldAliasWriter>> writers,
                        std::span<const CatalogAliasEntry> entries) {
  if (entries.empty()) return;
  // When two resolvable fields normalize alike, try_emplace keeps the first, so the later one
  // never receives caller entries.
  std::map<std::pair<std::string, std::string>, std::size_t> field_by_name;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!fields[i].eligibility.resolvable) continue;
    field_by_name.try_emplace(
        {core::normalize_identifier(fields[i].table), core::normalize_identifier(fields[i].name)},
        i);
  }
  for (const CatalogAliasEntry& entry : entries) {
    const auto found = field_by_name.find(
        {core::normalize_identifier(entry.table), core::normalize_identifier(entry.column)});
    // An entry whose table and column match no resolvable field is skipped without a trace.
    if (found == field_by_name.end()) continue;
    for (const std::string& alias : entry.aliases) {
      // Uses add rather than record, so the validity years survive. Add also lets a blank
      // canonical value reach the field's first blank sample. Each caller alias counts 1.
      writers[found->second]->add(entry.canonical, alias, alias_kind::CALLER_ENTRY, 1,
                                  entry.valid_from_year, entry.valid_to_year);
    }
  }
}

void record_location_tail(FieldProfile& field, FieldAliasWriter& writer) {
  // Only Location fields with sampled values gain exonyms and state or province forms.
  if (field.semantic_type != SemanticType::Location || field.value_counts.empty()) return;
  for (const ValueCount& entry : field.value_counts) {
    const std::uint64_t count = at_least_one(entry.count);
    for (std::string_view exonym : country_exonyms(entry.value)) {
      writer.record(entry.value, exonym, alias_kind::LOCATION_EXONYM, count);
    }
    for (std::string_view form : state_province_forms(entry.value)) {
      writer.record(entry.value, form, alias_kind::LOCATION_ABBREVIATION, count);
    }
  }
}

}  // namespace

void assemble_catalog_aliases(std::span<FieldProfile> fields, const CatalogBuildConfig& config,
                              const SchemaWords& words) {
  // Every step records only into resolvable fields, each through one writer kept for the table.
  std::vector<std::unique_ptr<FieldAliasWriter>> writers(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].eligibility.resolvable) {
      writers[i] = std::make_unique<FieldAliasWriter>(fields[i]);
    }
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (writers[i]) record_kinds(fields[i], *writers[i]);
  }
  // Only resolvable indices are keyed in add_caller_entries, so the writer it dereferences there
  // is never null.
  add_caller_entries(fields, writers, config.alias_entries);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (writers[i]) record_location_tail(fields[i], *writers[i]);
  }
  // The writers index the alias lists, which the drop reorders: they end first.
  writers.clear();
  // Runs over every field, not only resolvable ones, so any alias list present gets the
  // schema-word drop and fresh collision figures.
  for (FieldProfile& field : fields) {
    drop_schema_word_aliases(field, words);
    measure_alias_collisions(field);
  }
}

void measure_alias_collisions(FieldProfile& field) {
  // Number the distinct folded values, then visit the entries value by value, so an alias counts
  // a value once however many entries and kinds name it.
  core::HashMap<std::string, std::uint32_t> value_ids;
  std::vector<std::pair<std::uint32_t, std::size_t>> entries_by_value;
  for (std::size_t i = 0; i < field.value_aliases.size(); ++i) {
    std::string folded_value = core::fold(field.value_aliases[i].value);
    if (folded_value.empty()) continue;
    // The id is the map's size before insertion. A value whose fold was seen before gets its
    // earlier id back from try_emplace, so entries that fold alike share one id.
    const auto id = static_cast<std::uint32_t>(value_ids.size());
    entries_by_value.emplace_back(value_ids.try_emplace(std::move(folded_value), id).first->second,
                                  i);
  }
  // Sorting puts all entries of one value id next to each other, which the last_value check below
  // relies on.
  std::ranges::sort(entries_by_value);

  struct AliasTally {
    // No issued id reaches UINT32_MAX unless that many distinct values exist, so the first visit
    // always counts.
    std::uint32_t last_value = UINT32_MAX;
    std::uint64_t values = 0;
  };
  core::HashMap<std::string, AliasTally> tallies;
  std::string folded_value;
  for (const auto& [value_id, entry_index] : entries_by_value) {
    const FieldValueAliases& entry = field.value_aliases[entry_index];
    folded_value = core::fold(entry.value);
    for (const FieldAlias& alias : entry.aliases) {
      std::string folded_alias = core::fold(alias.alias);
      // A blank alias, or one that folds to its own value, names nothing else and is not tallied.
      if (folded_alias.empty() || folded_alias == folded_value) continue;
      AliasTally& tally = tallies[std::move(folded_alias)];
      // Repeats for one value arrive consecutively. For example, alias "nyc" under three entries
      // of value id 4 and one of id 7 ends with values = 2.
      if (tally.last_value == value_id) continue;
      tally.last_value = value_id;
      ++tally.values;
    }
  }

  std::uint64_t collisions = 0;
  std::uint64_t colliding_values = 0;
  std::uint64_t largest = 0;
  for (const auto& [alias, tally] : tallies) {
    // For example, tallies a:1, b:3, c:2 give collisions 2, colliding_values 5 and largest 3.
    if (tally.values < 2) continue;
    ++collisions;
    colliding_values += tally.values;
    largest = std::max(largest, tally.values);
  }
  field.stats.alias_collision_count = collisions;
  field.stats.alias_collision_value_count = colliding_values;
  field.stats.max_alias_collision_size = largest;
  auto& reasons = field.eligibility.reasons;
  // The figures are overwritten on each call; the reason is only appended when it is not already
  // there.
  if (collisions > 0 && std::ranges::find(reasons, REASON_ALIAS_COLLISIONS) == reasons.end()) {
    reasons.emplace_back(REASON_ALIAS_COLLISIONS);
  }
}

}  // namespace korrimel::catalog
