/*
 * Builds lookup tables from a list of schema tables and answers name and field queries against
 * them. The constructor takes the tables over and registers each table and field name with the
 * exact field index. It maps every normalized table name, and each suffix-stem variant that
 * exactly one table produces, to a table position, and it lists each sample value whose fold is
 * not empty. Table names then resolve through the look-alike map, the name index and a
 * case-insensitive scan, in that order. Coverage is attached by the position that exact names
 * find, and resolver records are only checked, never kept.
 */
#include "runtime/schema_recognizer.h"

#include <algorithm>

#include "korrimel/core/normalize/fold.h"
#include "korrimel/core/normalize/identifier.h"
#include "korrimel/core/unicode.h"

namespace korrimel::catalog {
namespace {

bool is_table_suffix_word(std::string_view word) {
  return std::ranges::find(TABLE_SUFFIX_WORDS, word) != std::end(TABLE_SUFFIX_WORDS);
}

// Only reached for a stem that does not end in 's': "category" gives "categories", and "order"
// gives "orders".
std::string plural_of(std::string_view stem) {
  std::string out(stem);
  if (out.back() == 'y') {
    out.pop_back();
    out += "ies";
  } else {
    out += 's';
  }
  return out;
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  // Only A to Z are lowered, so every other byte, including each byte of a multibyte UTF-8
  // character, must match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

std::string field_message(std::string_view lead, std::string_view table, std::string_view field,
                          std::string_view tail) {
  return std::string(lead) + std::string(table) + "." + std::string(field) + std::string(tail);
}

}  // namespace

std::vector<std::string> table_name_variants(std::string_view normalized_name) {
  std::vector<std::string_view> words = core::split_white_space(normalized_name);
  // A one-word name, or one whose last word is not a suffix word, has no variants; "order detail"
  // gives the stem "order", and "sales order header" gives "sales order".
  if (words.size() < 2 || !is_table_suffix_word(words.back())) return {};
  std::string stem;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (i != 0) stem += ' ';
    stem += words[i];
  }
  std::vector<std::string> variants;
  std::string folded_stem = core::fold(stem);
  if (folded_stem.empty()) return variants;
  variants.push_back(folded_stem);
  // Only a single-word stem gets a plural, so "order detail" also yields the fold of "orders",
  // while "sales order header" yields one variant.
  if (words.size() == 2 && stem.back() != 's') {
    std::string plural = core::fold(plural_of(stem));
    if (!plural.empty()) variants.push_back(std::move(plural));
  }
  return variants;
}

SchemaRecognizer::SchemaRecognizer(std::vector<SchemaTable> tables) : tables_(std::move(tables)) {
  constexpr std::uint64_t SHARED = UINT64_MAX;  // a variant produced by two or more tables
  // Keeps variants in first-seen order, each with the one table that produced it or SHARED;
  // tally_position finds a variant's slot without scanning.
  std::vector<std::pair<std::string, std::uint64_t>> variant_tally;
  core::HashMap<std::string, std::size_t> tally_position;
  for (std::uint64_t i = 0; i < tables_.size(); ++i) {
    const SchemaTable& table = tables_[i];
    exact_fields_.add_table(table.name);
    for (const SchemaField& field : table.fields) exact_fields_.add_field(field.name);
    // When two tables normalize alike, both exact names go into look_alike_tables_ so each still
    // resolves to itself; a third adds only itself, since the earlier names are already there.
    if (auto [at, new_key] = table_name_index_.try_emplace(table.normalized_name, i); !new_key) {
      look_alike_tables_.try_emplace(tables_[at->second].name, at->second);
      look_alike_tables_.try_emplace(table.name, i);
      at->second = i;  // by key, the later of the look-alikes
    }
    for (std::string& variant : table_name_variants(table.normalized_name)) {
      auto [it, inserted] = tally_position.try_emplace(variant, variant_tally.size());
      if (inserted) {
        variant_tally.emplace_back(std::move(variant), i);
      } else if (variant_tally[it->second].second != i) {
        variant_tally[it->second].second = SHARED;
      }
    }
    for (std::uint64_t j = 0; j < table.fields.size(); ++j) {
      const std::vector<std::string>& values = table.fields[j].sample_values;
      for (std::uint64_t k = 0; k < values.size(); ++k)
        if (!core::fold(values[k]).empty()) indexed_values_.push_back({i, j, k});
    }
  }
  // Runs after every normalized name is indexed, so try_emplace never lets a variant replace a
  // normalized name; shared variants are dropped.
  for (auto& [variant, owner] : variant_tally)
    if (owner != SHARED) table_name_index_.try_emplace(std::move(variant), owner);
}

const SchemaTable* SchemaRecognizer::find_table_by_key(std::string_view key) const {
  auto it = table_name_index_.find(key);
  return it == table_name_index_.end() ? nullptr : &tables_[it->second];
}

std::optional<std::string_view> SchemaRecognizer::resolve_table_name(std::string_view name) const {
  // Checked first so that tables whose names normalize alike resolve by exact name rather than to
  // the later one.
  if (auto it = look_alike_tables_.find(name); it != look_alike_tables_.end())
    return tables_[it->second].name;
  if (const SchemaTable* table = find_table_by_key(core::normalize_identifier(name)))
    return table->name;
  // A linear scan reached only when neither map knows the name; the first match in table order
  // wins.
  for (const SchemaTable& table : tables_)
    if (equal_ignoring_ascii_case(table.name, name)) return table.name;
  return std::nullopt;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> SchemaRecognizer::find_field_exact(
    std::string_view table, std::string_view field) const {
  return exact_fields_.find(table, field);
}

core::CoreResult<void> SchemaRecognizer::attach_sample_coverage(std::string_view table,
                                                                std::string_view field,
                                                                ValueSampleCoverage coverage) {
  auto position = find_field_exact(table, field);
  if (!position)
    return std::unexpected(core::CoreError::pipeline(
        field_message("sample coverage field ", table, field, " is not present in schema")));
  field_coverage_.insert_or_assign(*position, coverage);
  return {};
}

const ValueSampleCoverage* SchemaRecognizer::sample_coverage(std::uint64_t table_index,
                                                             std::uint64_t field_index) const {
  auto it = field_coverage_.find({table_index, field_index});
  return it == field_coverage_.end() ? nullptr : &it->second;
}

core::CoreResult<void> SchemaRecognizer::register_field_pipeline(
    const FieldResolverRecord& record) const {
  if (!record.table)
    return std::unexpected(
        core::CoreError::pipeline("mapping pipeline snapshot is missing table metadata"));
  if (!record.field)
    return std::unexpected(
        core::CoreError::pipeline("mapping pipeline snapshot is missing column metadata"));
  // Both names must match stored names byte for byte; nothing of the record is stored.
  if (!find_field_exact(*record.table, *record.field))
    return std::unexpected(
        core::CoreError::pipeline(field_message("mapping pipeline snapshot field ", *record.table,
                                                *record.field, " is not present in schema")));
  return {};
}

}  // namespace korrimel::catalog
